// The typeface: measures letters, and turns a run of them into coverage. Only the engine and its tests include this.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace zv {

// How far the pen moves, for a size of 1. It does not depend on the window, so neither does any layout.
float LetterAdvance(Weight weight, char32_t letter);
bool HasGlyph(char32_t letter);

struct Coverage {
  int width = 0;
  int height = 0;
  int baseline = 0;  // rows from the top
  std::vector<uint8_t> alpha;
};

Coverage RenderRun(std::u32string_view letters, Weight weight, bool italic, float pixelSize);

}  // namespace zv
