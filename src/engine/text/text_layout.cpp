#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/font.h"
#include "engine/text/unicode.h"

namespace zv {
namespace {

// More than any screen shows, so that a hostile text cannot cost a frame.
constexpr size_t kMaxBytes = 12000;
constexpr float kShrinkStep = 0.96F;

std::vector<StyledLetter> Read(std::string_view text, bool markup) {
  std::u32string letters = ToLetters(text.substr(0, kMaxBytes));
  std::erase(letters, U'\r');
  std::ranges::replace_if(
      letters, [](char32_t letter) { return letter < U' ' && letter != U'\n'; }, U' ');
  if (markup) return ParseMarkup(letters);
  std::vector<StyledLetter> plain;
  for (const char32_t letter : letters) plain.push_back({letter});
  return plain;
}

// A line that ends inside a word leaves nothing out before the next one.
bool SplitsAWord(const std::vector<TextLayout::Line>& lines) {
  return std::ranges::adjacent_find(lines, [](const auto& line, const auto& next) { return line.end == next.begin; }) !=
         lines.end();
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style)
    : letters(Read(text, style.markup)), weight(style.weight), fontSize(style.size) {
  BreakLines(style);
  // In a box a word is only broken when even the smallest size leaves it too wide.
  const auto shrinkMore = [&] { return !Fits(style) || (style.room.y > 0 && SplitsAWord(lines)); };
  while (shrinkMore() && fontSize > style.minSize) {
    fontSize = std::max(fontSize * kShrinkStep, style.minSize);
    BreakLines(style);
  }
  if (!Fits(style)) CutOff(style);
}

Weight TextLayout::WeightAt(int index) const {
  return letters[index].style.bold ? std::max(weight, Weight::kBold) : weight;
}

float TextLayout::Width(int begin, int end) const {
  float width = 0;
  for (int i = begin; i < end; ++i) width += LetterAdvance(WeightAt(i), letters[i].letter);
  return width * fontSize;
}

// A line breaks at its last space, or inside a word that is longer than the room.
void TextLayout::BreakLines(const TextStyle& style) {
  lines.clear();
  const int count = static_cast<int>(letters.size());
  int begin = 0;
  int lastSpace = -1;
  float width = 0;
  const auto endLine = [&](int end, int next) {
    lines.push_back({begin, end, Width(begin, end)});
    begin = next;
    lastSpace = -1;
  };
  for (int i = 0; i < count; ++i) {
    if (letters[i].letter == U'\n') {
      endLine(i, i + 1);
      width = 0;
      continue;
    }
    if (letters[i].letter == U' ') lastSpace = i;
    width += Width(i, i + 1);
    if (!style.wrap || width <= style.room.x || i == begin) continue;
    if (lastSpace > begin) {
      endLine(lastSpace, lastSpace + 1);
    } else {
      endLine(i, i);
    }
    width = Width(begin, i + 1);
  }
  endLine(count, count);
  size = {std::ranges::max(lines, {}, &Line::width).width, LineHeight() * static_cast<float>(lines.size())};
}

bool TextLayout::Fits(const TextStyle& style) const {
  return (style.wrap || style.room.x <= 0 || size.x <= style.room.x) && (style.room.y <= 0 || size.y <= style.room.y);
}

// Ends the text with an ellipsis in the first line that is too wide, or in the last one that has room.
void TextLayout::CutOff(const TextStyle& style) {
  size_t last = 0;
  const auto hasRoom = [&](size_t line) {
    return style.room.y <= 0 || LineHeight() * static_cast<float>(line + 1) <= style.room.y;
  };
  while (last + 1 < lines.size() && lines[last].width <= style.room.x && hasRoom(last + 1)) ++last;

  const Line line = lines[last];
  float left = style.room.x - LetterAdvance(Weight::kBlack, U'…') * fontSize;
  int end = line.begin;
  while (end < line.end && (left -= Width(end, end + 1)) >= 0) ++end;
  letters.resize(end);
  letters.push_back({U'…', end > 0 ? letters.back().style : LetterStyle{}});
  BreakLines(style);
}

}  // namespace zv
