/*
 * Checks web links and builds mail links, and returns true only if the device's Open then
 * succeeds.
 */
#include "platform/device/linking_device.h"

#include <fmt/core.h>

#include "platform/http/url.h"

namespace zv {

bool LinkingDevice::OpenUrl(std::string_view url) { return IsWebUrl(url) && Open(std::string(url)); }

bool LinkingDevice::OpenMail(std::string_view address, std::string_view subject, std::string_view body) {
  // The last '@' splits the address, so "a@b@c" gives "a@b" and "c". The parts are encoded
  // separately, which leaves the link's own separators bare.
  const size_t at = address.rfind('@');
  if (at == std::string_view::npos) return false;
  return Open(fmt::format("mailto:{}@{}?subject={}&body={}", PercentEncode(address.substr(0, at)),
                          PercentEncode(address.substr(at + 1)), PercentEncode(subject), PercentEncode(body)));
}

}  // namespace zv
