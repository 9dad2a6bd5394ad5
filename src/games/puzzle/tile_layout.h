// Sets a word's cells, or the offered letters, in centred rows that fit their room however many they are.
#pragma once

#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace zv {

// Stands between two words of a pattern.
inline constexpr char32_t kWordGap = U'_';

struct TileLayout {
  std::vector<Vec2> places;  // one a letter, about the origin, before scaling
  float scale = 1;
};

// Takes the rows that allow the largest tiles, and breaks a row between words where it can.
TileLayout LayOutTiles(std::u32string_view letters, Vec2 pitch, Vec2 room);

}  // namespace zv
