// A text broken into lines that fit a style's room.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/markup.h"
#include "engine/text/text_style.h"

namespace zv {

struct TextLayout {
  struct Line {
    int begin = 0;  // into `letters`
    int end = 0;
    float width = 0;
  };

  TextLayout() = default;
  TextLayout(std::string_view text, const TextStyle& style);

  float LineHeight() const { return fontSize * 1.3F; }
  Weight WeightAt(int index) const;
  float Width(int begin, int end) const;

  std::vector<StyledLetter> letters;
  std::vector<Line> lines;
  Weight weight = Weight::kMedium;
  float fontSize = 0;  // after shrinking
  Vec2 size{0, 0};

 private:
  void BreakLines(const TextStyle& style);
  bool Fits(const TextStyle& style) const;
  void CutOff(const TextStyle& style);
};

}  // namespace zv
