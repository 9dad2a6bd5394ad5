#include "games/puzzle/tile_layout.h"

#include <span>

namespace zv {
namespace {

constexpr float kGapWidth = 0.45F;  // of a tile
// Tiles must come out this much larger to be worth another row, or a word cut in two.
constexpr float kRowPenalty = 0.93F;
constexpr float kCutPenalty = 0.8F;

float WidthOf(char32_t letter) { return letter == kWordGap ? kGapWidth : 1; }

struct Attempt {
  TileLayout layout;
  float merit = 0;
};

// A gap at the end of a row takes no room.
Attempt WrapAt(std::u32string_view letters, size_t columns, Vec2 pitch, Vec2 room) {
  Attempt attempt{.merit = 1};
  std::vector<Vec2>& places = attempt.layout.places;
  Vec2 extent{1, 0};
  while (!letters.empty()) {
    size_t length = std::min(columns, letters.size());
    if (length < letters.size()) {
      const size_t gap = letters.rfind(kWordGap, length);
      const bool betweenWords = gap != std::u32string_view::npos;
      if (betweenWords) length = gap + 1;
      attempt.merit *= betweenWords ? kRowPenalty : kCutPenalty;
    }
    float width = 0;
    for (const char32_t letter : letters.substr(0, length)) {
      places.emplace_back(width + WidthOf(letter) / 2, -extent.y);
      width += WidthOf(letter);
    }
    if (letters[length - 1] == kWordGap) width -= kGapWidth;
    for (Vec2& place : std::span(places).last(length)) place.x -= width / 2;
    extent = {std::max(extent.x, width), extent.y + 1};
    letters.remove_prefix(length);
  }
  for (Vec2& place : places) place = (place + Vec2{0, (extent.y - 1) / 2}) * pitch;

  const Vec2 fit = room / (extent * pitch);
  attempt.layout.scale = std::min({1.0F, fit.x, fit.y});
  attempt.merit *= attempt.layout.scale;
  return attempt;
}

}  // namespace

TileLayout LayOutTiles(std::u32string_view letters, Vec2 pitch, Vec2 room) {
  // Of equally good widths the narrowest wins, which evens the rows out.
  Attempt best;
  for (size_t columns = 1; columns <= letters.size(); ++columns) {
    Attempt attempt = WrapAt(letters, columns, pitch, room);
    if (columns == 1 || attempt.merit > best.merit) best = std::move(attempt);
  }
  return best.layout;
}

}  // namespace zv
