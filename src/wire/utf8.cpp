/*
 * Repairs text through utf8proc and measures or cuts it by lead bytes alone, so counts and cuts
 * presume valid UTF-8.
 */
#include "wire/utf8.h"

#include <utf8proc.h>

#include <algorithm>

namespace zv::wire {
namespace {

bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

std::string RepairUtf8(std::string text) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  for (utf8proc_ssize_t at = 0; at < std::ssize(text);) {
    utf8proc_int32_t character = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(bytes + at, std::ssize(text) - at, &character);
    if (length > 0) {
      at += length;
    } else {
      // Only one byte is given up; decoding starts afresh at the next.
      text[at++] = '?';
    }
  }
  return text;
}

size_t CountCharacters(std::string_view text) { return std::ranges::count_if(text, StartsCharacter); }

std::string_view FirstCharacters(std::string_view text, size_t count) {
  for (size_t at = 0; at < text.size(); ++at) {
    // For "mật" and 2, the cut falls at byte 4, before "t".
    if (StartsCharacter(text[at]) && count-- == 0) return text.substr(0, at);
  }
  return text;
}

}  // namespace zv::wire
