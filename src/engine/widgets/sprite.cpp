/*
 * Draws a picture as a grid of textured pieces, or as a pie for a partial round fill. Draw settles
 * the rectangle, takes the zoom from it, then cuts columns and rows separately and pairs them up.
 * The fill is a second rectangle laid over that grid, so a partial fill trims pieces and never
 * squeezes the borders.
 */
#include "engine/widgets/sprite.h"

#include <array>

#include "engine/draw/canvas.h"

namespace zv {
namespace {

// The cuts along one axis: where they lie on the widget, and where in the texture.
struct Cuts {
  std::array<float, 4> at;
  std::array<float, 4> part;
  int pieces;
};

// Bleed is texture beyond the natural edge, so it widens both the outer cuts and the divisor. From
// 0 to 200 with natural 100, slice 20, bleed 2 and zoom 0.5, the cuts lie at -1, 10, 190 and 201,
// and the border takes 22/104 of the texture.
Cuts Cut(float min, float max, float natural, float slice, float bleed, float zoom) {
  const float outerMin = min - bleed * zoom;
  const float outerMax = max + bleed * zoom;
  if (slice <= 0) return {{outerMin, outerMax}, {0, 1}, 1};
  const float border = (slice + bleed) / (natural + 2 * bleed);
  return {{outerMin, min + slice * zoom, max - slice * zoom, outerMax}, {0, border, 1 - border, 1}, 3};
}

// How much the parts that do not stretch are enlarged.
Vec2 Zoom(const Picture::Source& picture, Vec2 size) {
  if (picture.slice.x <= 0) return size / picture.size;
  // Borders sliced both ways shrink when two do not fit, but never grow: a height of 30 with a
  // slice of 20 gives 30/40 = 0.75.
  const float byHeight = picture.slice.y > 0 ? std::min(1.0F, size.y / (2 * picture.slice.y)) : size.y / picture.size.y;
  const float zoom = std::min(byHeight, size.x / (2 * picture.slice.x));
  return {zoom, picture.slice.y > 0 ? zoom : byHeight};
}

Rect Filled(Rect rect, FillMode mode, float amount) {
  const Vec2 hidden = rect.Size() * (1 - amount);
  if (mode == FillMode::kLeftToRight) rect.max.x -= hidden.x;
  if (mode == FillMode::kRightToLeft) rect.min.x += hidden.x;
  if (mode == FillMode::kBottomToTop) rect.max.y -= hidden.y;
  if (mode == FillMode::kTopToBottom) rect.min.y += hidden.y;
  return rect;
}

}  // namespace

Sprite& Sprite::SetPicture(const Picture& picture) {
  if (Size() == Vec2{0, 0}) SetSize(picture.Size());
  return Set(m_Picture, picture);
}

void Sprite::Draw(Canvas& canvas) {
  const Picture::Source& picture = m_Picture.GetSource();
  Rect rect = Bounds();
  // An empty rectangle must leave before the divisions by size below.
  if (rect.Empty() || m_Fill == 0) return;
  if (m_KeepAspect) {
    const Vec2 ratio = rect.Size() / picture.size;
    rect = Rect::Around(rect.Centre(), picture.size * std::min(ratio.x, ratio.y));
  }

  const Vec2 zoom = Zoom(picture, rect.Size());
  const Texture& texture = canvas.Textures().ForPicture(picture, std::max(zoom.x, zoom.y), canvas.Scale(), m_Round);
  const Rect outer = rect.Grown(zoom * picture.bleed);
  if (m_Fill < 1 && (m_FillMode == FillMode::kClockwise || m_FillMode == FillMode::kAnticlockwise)) {
    canvas.DrawPie(texture, outer, m_FillMode == FillMode::kClockwise ? m_Fill : -m_Fill, GetColor());
    return;
  }

  const Rect shown = Filled(outer, m_FillMode, m_Fill);
  const Cuts columns = Cut(rect.min.x, rect.max.x, picture.size.x, picture.slice.x, picture.bleed, zoom.x);
  const Cuts rows = Cut(rect.min.y, rect.max.y, picture.size.y, picture.slice.y, picture.bleed, zoom.y);
  for (int y = 0; y < rows.pieces; ++y) {
    for (int x = 0; x < columns.pieces; ++x) {
      const Rect piece{{columns.at[x], rows.at[y]}, {columns.at[x + 1], rows.at[y + 1]}};
      const Rect part{{columns.part[x], rows.part[y]}, {columns.part[x + 1], rows.part[y + 1]}};
      const Rect visible = piece.Intersection(shown);
      // A middle piece squeezed to nothing is dropped here, before toPart divides by its size.
      if (visible.Empty()) continue;
      const auto toPart = [&](Vec2 point) { return part.min + (point - piece.min) / piece.Size() * part.Size(); };
      canvas.Draw(texture, visible, {toPart(visible.min), toPart(visible.max)}, GetColor());
    }
  }
}

}  // namespace zv
