/*
 * Finds the opaque middle of an image and cuts out of a picture's area what later items paint
 * over. Covers are gathered with Add; Exposed then starts from the whole area and cuts it by each
 * cover of a higher order. The two piece lists swap roles at each cut.
 */
#include "engine/draw/cover.h"

namespace zv {
namespace {

// Filtering mixes in this many of a pixel's neighbours.
constexpr int kFilterReach = 2;

bool IsOpaque(const Image& image, glm::ivec2 min, glm::ivec2 end) {
  if (min.x < 0 || min.y < 0 || end.x > image.width || end.y > image.height) return false;
  for (int y = min.y; y < end.y; ++y) {
    for (int x = min.x; x < end.x; ++x) {
      if (image.At(x, y).a < 255) return false;
    }
  }
  return true;
}

}  // namespace

Rect SolidPart(const Image& image) {
  glm::ivec2 min{image.width / 2, image.height / 2};
  glm::ivec2 end = min + 1;
  if (!IsOpaque(image, min, end)) return {};
  // Each side moves out until it meets a pixel that shows through.
  for (bool left = true, right = true, up = true, down = true; left || right || up || down;) {
    // A side that is blocked stays blocked: the rectangle only grows, so the next column or row
    // would still hold the same pixel.
    if ((left = left && IsOpaque(image, {min.x - 1, min.y}, {min.x, end.y}))) --min.x;
    if ((right = right && IsOpaque(image, {end.x, min.y}, {end.x + 1, end.y}))) ++end.x;
    if ((up = up && IsOpaque(image, {min.x, min.y - 1}, {end.x, min.y}))) --min.y;
    if ((down = down && IsOpaque(image, {min.x, end.y}, {end.x, end.y + 1}))) ++end.y;
  }
  min += kFilterReach;
  end -= kFilterReach;
  const Vec2 size(image.width, image.height);
  // Rows count downwards but the result's y runs up, so the y edges trade places. A fully opaque
  // image of 100 by 50 gives x 0.02 to 0.98 and y 0.04 to 0.96.
  return {Vec2(min.x, image.height - end.y) / size, Vec2(end.x, image.height - min.y) / size};
}

void Covers::Add(int order, const Rect& area) {
  if (AreaOf(area) < kWorthwhile) return;
  const auto smaller = [&](const Cover& cover) { return AreaOf(cover.area) < AreaOf(area); };
  m_Covers.insert(std::ranges::find_if(m_Covers, smaller), {order, area});
}

const std::vector<Rect>& Covers::Exposed(int order, const Rect& area) {
  m_Pieces.assign(1, area);
  for (const Cover& cover : m_Covers) {
    if (cover.order > order) CutAway(cover.area);
  }
  return m_Pieces;
}

void Covers::CutAway(const Rect& cover) {
  std::swap(m_Pieces, m_Uncut);
  m_Pieces.clear();
  for (const Rect& piece : m_Uncut) {
    const Rect hidden = piece.Intersection(cover);
    // A piece that is hidden entirely goes, however small it is; one that is hidden only a little
    // stays whole.
    if (hidden != piece && AreaOf(hidden) < kWorthwhile) {
      m_Pieces.push_back(piece);
      continue;
    }
    // Two strips of full width, then the sides between them, so the pieces never overlap. Cutting
    // 100..300 both ways out of 400 by 300 leaves three, as one strip is empty.
    for (const Rect& rest : {Rect{piece.min, {piece.max.x, hidden.min.y}}, Rect{{piece.min.x, hidden.max.y}, piece.max},
                             Rect{{piece.min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}},
                             Rect{{hidden.max.x, hidden.min.y}, {piece.max.x, hidden.max.y}}}) {
      if (!rest.Empty()) m_Pieces.push_back(rest);
    }
  }
}

}  // namespace zv
