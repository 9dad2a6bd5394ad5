/*
 * Answers a request from the cache folder if a sound copy of that version lies there, and
 * otherwise starts a download. The request finishes the work itself: its Poll checks the
 * downloaded zip, opens it and writes it to the cache. It holds the file's path rather than the
 * cache object, and so does not depend on the cache's lifetime.
 */
#include "platform/pack/zip_pack_cache.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/files/atomic_file.h"
#include "platform/http/url.h"
#include "platform/pack/zip_pack.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

constexpr int kDownloadSeconds = 300;

// The port is left out because the local server takes a new one at each start.
std::string FolderNameFor(std::string url) {
  // Needs a "://" in the address, which the https check in LoadOrDownload comes first to ensure.
  const size_t host = url.find("://") + 3;
  const size_t hostEnd = std::min(url.find('/', host), url.size());
  const size_t colon = url.find_last_not_of("0123456789", hostEnd - 1);
  if (url[colon] == ':') url.erase(colon, hostEnd - colon);

  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(url.data()), url.size(), digest.data());
  // Two hex digits for each of the 32 bytes, so the name is valid as a folder whatever the address
  // holds.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

class ZipPackRequest final : public PackRequest {
 public:
  // With no download to wait for, the first Poll answers true.
  explicit ZipPackRequest(std::shared_ptr<AssetPack> cached) : m_pack(std::move(cached)) {}
  explicit ZipPackRequest(std::string error) : m_error(std::move(error)) {}
  ZipPackRequest(std::shared_ptr<Download> download, fs::path cacheFile)
      : m_download(std::move(download)), m_cacheFile(std::move(cacheFile)) {}

  bool Poll() override {
    // The exchange clears m_download, so Accept runs once, yet keeps the download alive until
    // Accept returns.
    if (m_download && m_download->Done()) Accept(*std::exchange(m_download, nullptr));
    return !m_download;
  }

  float Progress() const override { return m_download ? m_download->Progress() : 1.0f; }
  std::shared_ptr<AssetPack> Pack() const override { return m_pack; }
  const std::string& Error() const override { return m_error; }

 private:
  void Accept(const Download& download) {
    m_error = download.Error();
    if (!m_error.empty()) return;
    m_pack = OpenZipPack(download.Body());
    if (!m_pack) {
      m_error = "the pack is damaged";
      return;
    }
    // A cache that cannot be written, or is cut short, only costs another download.
    std::error_code ignored;
    // Drops the other versions from the same address. It follows the check, so a damaged download
    // leaves them in place, and precedes the write, or it would take the new file too.
    fs::remove_all(m_cacheFile.parent_path(), ignored);
    WriteFileAtomically(m_cacheFile, download.Body(), DiskFlush::kLater);
  }

  std::shared_ptr<Download> m_download;
  fs::path m_cacheFile;
  std::shared_ptr<AssetPack> m_pack;
  std::string m_error;
};

class ZipPackCache final : public PackCache {
 public:
  ZipPackCache(HttpClient& http, fs::path cacheDir) : m_http(http), m_cacheDir(std::move(cacheDir)) {}

  std::shared_ptr<PackRequest> LoadOrDownload(std::string_view url, int version) override {
    if (!IsHttpsUrl(url)) return std::make_shared<ZipPackRequest>("not an https address");
    const fs::path file = m_cacheDir / FolderNameFor(std::string(url)) / fmt::format("{}.zip", version);
    // A copy that cannot be read or does not open falls through to the download.
    if (auto zip = ReadFile(file)) {
      if (auto pack = OpenZipPack(std::move(*zip))) return std::make_shared<ZipPackRequest>(std::move(pack));
    }
    const HttpRequest request{
        .url = std::string(url), .httpsOnly = true, .maxBytes = kMaxPackBytes, .timeoutSeconds = kDownloadSeconds};
    return std::make_shared<ZipPackRequest>(m_http.Get(request), file);
  }

 private:
  // Must outlive the cache, which only refers to it.
  HttpClient& m_http;
  fs::path m_cacheDir;
};

}  // namespace

std::unique_ptr<PackCache> MakeZipPackCache(HttpClient& http, const fs::path& cacheDir) {
  return std::make_unique<ZipPackCache>(http, cacheDir);
}

}  // namespace zv
