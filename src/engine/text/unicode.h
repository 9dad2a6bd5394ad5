// Text as the player sees it: whole letters with their marks. Invalid UTF-8 reads as U+FFFD and never fails.
#pragma once

#include <string>
#include <string_view>

namespace zv {

// Decodes and normalises to NFC, in which every Vietnamese letter is one code point.
std::u32string ToLetters(std::string_view text);
std::string FromLetters(std::u32string_view letters);
// Every mark apart from its letter (NFD), so that a text reads the same in any normal form, and a piece of it reads as
// a piece of the whole, even cut between a letter and its marks (but not between two marks out of their order).
std::u32string Decomposed(std::string_view text);

// The length in UTF-16 units, which is how the server counts characters.
int Utf16Length(std::string_view text);

std::string ToLower(std::string_view text);

}  // namespace zv
