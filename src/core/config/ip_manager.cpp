/*
 * Sets the flag for a player in Vietnam from a stored country code, or from a web lookup when none
 * is stored.
 */
#include "core/config/ip_manager.h"

#include <nlohmann/json.hpp>

#include "core/config/config.h"
#include "core/util/download.h"
#include "engine/text/unicode.h"

namespace zv {

Sequence IpManager::GetCountryCode() {
  std::string code = Prefs().GetString("countryCode");
  if (code.empty() && IsNetworkAvailable()) {
    const auto download = StartDownload({.url = Config.__URL_IP__, .httpsOnly = true, .maxBytes = kMaxTextBytes});
    co_await Finished(download);
    // With exceptions off, malformed text gives a value that is not an object. Nothing is stored
    // then, so the next run asks again.
    const auto reply = nlohmann::json::parse(download->Body(), nullptr, false);
    if (reply.is_object() && reply.contains("country") && reply["country"].is_string()) {
      code = ToLower(reply["country"].get<std::string>());
      Prefs().SetString("countryCode", code);
    }
  }
  Config.__IS_IP_VN__ = code == "vn" || code == "VN";
}

bool IpManager::IsNetworkAvailable() { return Platform::Current().device->IsOnline(); }

}  // namespace zv
