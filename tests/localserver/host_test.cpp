/*
 * Starts hosts on scratch data folders to check that the key file is readable and writable by its
 * owner alone and is reused until it is damaged, and that a port held by a running host makes a
 * second one throw.
 */
#include "localserver/host.h"

#include <gmock/gmock.h>

#include "localserver/files.h"
#include "tests/platform/scratch.h"

namespace zv::server {
namespace {

namespace fs = std::filesystem;

TEST(Host, KeepsItsKeyPrivateAndReplacesItOnlyWhenDamaged) {
  const scratch::Folder folder;
  const auto start = [&] { return ReadFile(Host({.dataDir = folder / "server"}).CertificateFile()).value(); };
  const fs::path key = folder / "server/key.pem";

  const std::string certificate = start();
  EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(start(), certificate);
  // Cut to 40 bytes, the key file still exists but holds no whole key, so the next start has to
  // replace the certificate too.
  fs::resize_file(key, 40);
  EXPECT_NE(start(), certificate);
}

TEST(Host, RefusesAPortThatIsTaken) {
  const scratch::Folder folder;
  const Host first({.dataDir = folder.Path()});
  EXPECT_THROW(Host({.dataDir = folder.Path(), .port = first.Port()}), std::runtime_error);
  EXPECT_THROW(Host({.dataDir = folder.Path(), .httpsPort = first.HttpsPort()}), std::runtime_error);
}

}  // namespace
}  // namespace zv::server
