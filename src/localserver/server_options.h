// Everything that a server is given from outside, time and chance included.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zv::server {

struct ServerOptions {
  std::filesystem::path dataDir;  // empty: the database lives in memory
  std::filesystem::path assetsDir;
  std::string baseUrl = "https://localhost:8443";
  // What the version file tells clients.
  std::string host = "localhost";
  int port = 9933;
  int httpsPort = 8443;
  uint64_t seed = 1;
  int64_t startUnixMillis = 1'767'225'600'000;  // the first moment of 2026
};

}  // namespace zv::server
