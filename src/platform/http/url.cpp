/*
 * Judges addresses by their text alone and percent-encodes single bytes.
 */
#include "platform/http/url.h"

#include <fmt/core.h>

#include <algorithm>

namespace zv {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The parameter is unsigned so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and
// count as control characters.
bool IsSpaceOrControl(unsigned char c) { return c <= ' ' || c == '\x7f'; }

bool IsUnreserved(char c) {
  return (Lower(c) >= 'a' && Lower(c) <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

bool IsUrlOf(std::string_view scheme, std::string_view url) {
  constexpr std::string_view kAfterHost = ":/\\?#";
  return url.size() > scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, Lower) &&
         kAfterHost.find(url[scheme.size()]) == std::string_view::npos && std::ranges::none_of(url, IsSpaceOrControl);
}

}  // namespace

bool IsWebUrl(std::string_view url) { return IsUrlOf("http://", url) || IsHttpsUrl(url); }

bool IsHttpsUrl(std::string_view url) { return IsUrlOf("https://", url); }

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      encoded += c;
    } else {
      // Works byte by byte: a UTF-8 "é" becomes "%C3%A9".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

}  // namespace zv
