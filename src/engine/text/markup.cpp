/*
 * Turns marked-up text into letters that each carry their own style. ParseMarkup walks the text
 * and offers every position to the parser, which either takes a tag and changes its current style
 * or leaves the letter to be copied with that style. StripMarkup runs the same parse and keeps
 * only the letters.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "engine/text/unicode.h"

namespace zv {
namespace {

constexpr size_t kLongestTag = 10;  // [RRGGBBAA]

std::optional<Color> ParseColor(const std::string& digits) {
  uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  // The number must use up every digit, so "12G456" is refused although it starts well.
  if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, value, 16).ptr != end) {
    return std::nullopt;
  }
  // "FF000080" splits into the colour FF0000 and an alpha of 128/255, about a half.
  return digits.size() == 6 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

class Parser {
 public:
  // The length of the tag at the start of `text`, which takes effect; 0 when there is none.
  size_t TakeTag(std::u32string_view text) {
    const size_t close = text.front() == U'[' ? text.substr(0, kLongestTag).find(U']') : std::u32string_view::npos;
    if (close == std::u32string_view::npos) return 0;
    const std::string tag = FromLetters(text.substr(1, close - 1));
    if (tag == "b" || tag == "/b") {
      m_Style.bold = tag == "b";
    } else if (tag == "i" || tag == "/i") {
      m_Style.italic = tag == "i";
    } else if (tag == "-") {
      if (!m_Colors.empty()) m_Colors.pop_back();
    } else if (const std::optional<Color> color = ParseColor(tag)) {
      m_Colors.push_back(*color);
    } else {
      // Only the bracket becomes text and reading resumes right after it, so "[x[b]" gives "[x"
      // and then turns bold.
      return 0;
    }
    // Colours nest and bold and italic do not: after "[FF0000][00FF00][-]" the text is red again.
    m_Style.color = m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back());
    return close + 1;
  }

  const LetterStyle& Style() const { return m_Style; }

 private:
  LetterStyle m_Style;
  std::vector<Color> m_Colors;
};

}  // namespace

std::vector<StyledLetter> ParseMarkup(std::u32string_view text) {
  std::vector<StyledLetter> letters;
  Parser parser;
  while (!text.empty()) {
    const size_t tag = parser.TakeTag(text);
    if (tag == 0) letters.push_back({text.front(), parser.Style()});
    // An ordinary letter advances by one, which keeps the loop moving when there is no tag.
    text.remove_prefix(std::max<size_t>(tag, 1));
  }
  return letters;
}

std::string StripMarkup(std::string_view text) {
  std::u32string plain;
  for (const StyledLetter& styled : ParseMarkup(ToLetters(text))) plain.push_back(styled.letter);
  return FromLetters(plain);
}

}  // namespace zv
