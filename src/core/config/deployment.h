// What differs from one deployment of the client to another. The configuration file sets these.
#pragma once

#include <map>
#include <string>

namespace zv {

struct Deployment {
  std::string host;  // of the game server; empty for local play
  int port = 9933;
  std::string downloadHost;  // "https://name[:port]" of the version file and the data pack
  std::string countryLookupUrl;
  std::string caFile;  // empty: the system's roots

  std::string packageId = "vn.zevaro.game";
  std::string storeUrl;
  std::string supportMail;
  std::string socialGraphUrl;  // a user's id and "/picture?type=large" follow it
  std::map<std::string, std::string> adUnits;
};

}  // namespace zv
