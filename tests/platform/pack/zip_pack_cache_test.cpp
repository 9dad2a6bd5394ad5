/*
 * Tests a cache that downloads zip packs and keeps them on disk, with archives built by Python and
 * served by the instant client. Each load goes through a new cache on the same folder, so whatever
 * is remembered must be in the files.
 */
#include "platform/pack/zip_pack_cache.h"

#include <gmock/gmock.h>

#include "platform/files/atomic_file.h"
#include "platform/http/instant_client.h"
#include "tests/platform/scratch.h"

namespace zv {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// A zip of one entry, made by another program than ours. `contents` is a Python expression.
std::string Zip(const std::string& entry, const std::string& contents, const std::string& method = "ZIP_DEFLATED") {
  const scratch::Folder folder;
  const std::string command = "python3 -c \"from zipfile import *; z = ZipFile('" + (folder / "zip").string() +
                              "', 'w', " + method + "); z.mkdir('data'); z.writestr('" + entry + "', " + contents +
                              "); z.close()\"";
  EXPECT_EQ(std::system(command.c_str()), 0);
  // The archive is returned as bytes because the folder goes away with this scope.
  return ReadFile(folder / "zip").value_or("");
}

std::string WithOneLetterChanged(std::string zip) {
  // Needs an entry stored without compression, where the text can be found. The changed letter no
  // longer matches the entry's checksum.
  zip[zip.find("fish")] = 'd';
  return zip;
}

class ZipPackCache : public testing::Test {
 protected:
  std::shared_ptr<AssetPack> Load(int version, const char* url = "https://a.vn/pack") {
    const auto request = MakeZipPackCache(*m_http, m_folder / "cache")->LoadOrDownload(url, version);
    // One poll is enough, as the instant client has its answer ready.
    EXPECT_TRUE(request->Poll());
    EXPECT_EQ(request->Error().empty(), request->Pack() != nullptr);
    return request->Pack();
  }

  const scratch::Folder m_folder;
  std::optional<std::string> m_served;
  // Looks at m_served on each request, so a test can change the download between two loads.
  const std::unique_ptr<HttpClient> m_http = MakeInstantClient([this](const std::string&) { return m_served; });
};

TEST_F(ZipPackCache, DownloadsOnceForEachVersionAndKeepsOnlyTheLast) {
  m_served = Zip("data/a.txt", "'one'");
  const auto first = Load(1);
  ASSERT_TRUE(first);
  m_served = Zip("data/a.txt", "'two'");
  // The server already offers "two", so "one" can only come from the kept copy; the next line
  // shows that another port does not matter.
  EXPECT_EQ(Load(1)->Read("data/a.txt"), "one");
  EXPECT_EQ(Load(1, "https://a.vn:8443/pack")->Read("data/a.txt"), "one");
  EXPECT_EQ(Load(2)->Read("data/a.txt"), "two");
  EXPECT_THAT(m_folder.Files(), SizeIs(1));
  // Version 1 from another host must be downloaded, not taken from the earlier pack.
  EXPECT_EQ(Load(1, "https://b.vn/pack")->Read("data/a.txt"), "two");
  EXPECT_FALSE(Load(2, "http://a.vn/pack"));

  // A pack that is already open stays readable after its file has been replaced.
  EXPECT_EQ(first->Read("data/a.txt"), "one");
  // The last path would lead to an existing entry if its dots were resolved, but yields nothing.
  for (const char* path : {"absent", "data", "data/../data/a.txt"}) EXPECT_EQ(first->Read(path), std::nullopt) << path;
}

TEST_F(ZipPackCache, BadDownloadIsAnErrorAndLeavesNothing) {
  const std::string good = Zip("a.txt", "'fish'", "ZIP_STORED");
  // In order: no answer, nothing, a web page, a cut archive, a wrong checksum, an entry that leads
  // out of the folder, and one that unpacks to 17 << 20 = 17,825,792 bytes from a small download.
  const std::optional<std::string> downloads[]{
      std::nullopt,
      "",
      "<html>Please sign in to this network</html>",
      good.substr(0, good.size() - 10),
      WithOneLetterChanged(good),
      Zip("../../outside.txt", "'x'"),
      Zip("bomb", "bytes(17 << 20)"),
  };
  for (const auto& download : downloads) {
    m_served = download;
    EXPECT_FALSE(Load(1)) << "download " << &download - downloads;
    EXPECT_THAT(m_folder.Files(), IsEmpty());
  }
}

TEST_F(ZipPackCache, DamagedCopyIsFetchedAgain) {
  m_served = Zip("a.txt", "'fish'", "ZIP_STORED");
  ASSERT_TRUE(Load(1));
  const auto copy = m_folder.Files().at(0);
  WriteFileAtomically(copy, WithOneLetterChanged(*m_served));
  EXPECT_EQ(Load(1)->Read("a.txt"), "fish");
  // The fresh download has also replaced the damaged file.
  EXPECT_EQ(ReadFile(copy), m_served);
}

}  // namespace
}  // namespace zv
