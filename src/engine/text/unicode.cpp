/*
 * Decodes UTF-8 into code points, encodes them again, and uses utf8proc to compose, decompose or
 * lower-case them. Incoming bytes pass through Decode, so the other functions work on code points
 * and need no error path for broken input. Normalised takes a round trip through bytes, because
 * utf8proc_map reads UTF-8.
 */
#include "engine/text/unicode.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>

namespace zv {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastInOneUnit = 0xFFFF;

std::u32string Decode(std::string_view text) {
  std::u32string letters;
  letters.reserve(text.size());
  while (!text.empty()) {
    utf8proc_int32_t letter = 0;
    const utf8proc_ssize_t used = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                                   static_cast<utf8proc_ssize_t>(text.size()), &letter);
    // A broken byte becomes one U+FFFD and is skipped alone, so 61 FF 62 gives three letters, and
    // the loop moves on whatever it meets.
    letters.push_back(used > 0 ? letter : kReplacement);
    text.remove_prefix(used > 0 ? used : 1);
  }
  return letters;
}

bool IsMark(char32_t letter) {
  return utf8proc_get_property(static_cast<utf8proc_int32_t>(letter))->combining_class != 0;
}

std::u32string Normalised(std::u32string letters, utf8proc_option_t form) {
  const std::string valid = FromLetters(letters);
  utf8proc_uint8_t* mapped = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(valid.data()), static_cast<utf8proc_ssize_t>(valid.size()),
                   &mapped, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | form));
  // On failure the length is negative and the letters go back unchanged; `mapped` is then null,
  // which free accepts.
  if (length >= 0) letters = Decode({reinterpret_cast<const char*>(mapped), static_cast<size_t>(length)});
  std::free(mapped);
  return letters;
}

}  // namespace

std::u32string ToLetters(std::string_view text) {
  std::u32string letters = Decode(text);
  // Nearly all text comes composed already.
  if (std::ranges::none_of(letters, IsMark)) return letters;
  return Normalised(std::move(letters), UTF8PROC_COMPOSE);
}

std::u32string Decomposed(std::string_view text) { return Normalised(Decode(text), UTF8PROC_DECOMPOSE); }

std::string FromLetters(std::u32string_view letters) {
  std::string text;
  for (const char32_t letter : letters) {
    utf8proc_uint8_t bytes[4];
    const utf8proc_ssize_t count = utf8proc_encode_char(static_cast<utf8proc_int32_t>(letter), bytes);
    text.append(bytes, bytes + count);
  }
  return text;
}

int Utf16Length(std::string_view text) {
  int length = 0;
  // Counted without normalising: U+1F600 adds 2, and an e followed by U+0301 counts 2, though
  // ToLetters would make it one letter.
  for (const char32_t letter : Decode(text)) length += letter > kLastInOneUnit ? 2 : 1;
  return length;
}

std::string ToLower(std::string_view text) {
  std::u32string letters = ToLetters(text);
  for (char32_t& letter : letters) letter = utf8proc_tolower(static_cast<utf8proc_int32_t>(letter));
  return FromLetters(letters);
}

}  // namespace zv
