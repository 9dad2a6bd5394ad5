/*
 * Draws the placed widgets through SDL in two passes over one list. The first pass paints no
 * textures: larger sprites note which pixels they would cover completely. The second paints, and
 * each upright or turned texture is cut down to the pieces that the covers leave exposed. Place
 * sets the transform, tint and clip that the drawing calls read, so it runs before every widget's
 * Draw. While m_Strokes is set, Fill and Draw also record what they paint.
 */
#include "engine/draw/canvas.h"

#include <SDL.h>

#include <array>

#include "engine/scene/stage.h"
#include "engine/widgets/sprite.h"

namespace zv {
namespace {

// Beyond this a coordinate is nonsense, and would overflow the software renderer's integers.
constexpr float kFarthestPixel = 16000;

SDL_Color ToSdl(Color color) {
  const auto byte = [](float value) { return static_cast<Uint8>(std::lround(Clamp01(value) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// Rounds to the nearest pixel, halves upwards; the extra 0.001 lets 10.4995, a half spoilt by
// float error, still give 11. Neighbours that share an edge get the same pixel for it, so neither
// gap nor overlap appears.
Rect Snapped(const Rect& rect) { return {glm::floor(rect.min + 0.501F), glm::floor(rect.max + 0.501F)}; }

SDL_Rect ToSdl(const Rect& rect) {
  // Cuts fractions off, so the rectangle should already lie on whole pixels.
  const glm::ivec2 min = rect.min;
  const glm::ivec2 size = rect.Size();
  return {min.x, min.y, size.x, size.y};
}

void Tint(const Texture& texture, SDL_Color color) {
  // These settings stay with the texture, which several widgets may share, so they are set anew
  // before each drawing.
  SDL_SetTextureColorMod(texture.sdl.get(), color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture.sdl.get(), color.a);
  SDL_SetTextureBlendMode(texture.sdl.get(),
                          texture.opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

SDL_FRect ToFloat(const SDL_Rect& rect) {
  return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
          static_cast<float>(rect.h)};
}

float Alpha(SDL_Color color) { return static_cast<float>(color.a) / 255; }

// The unit square, y down, onto `area` turned clockwise by `degrees` about its centre, as SDL draws a copy.
Affine Mapping(const SDL_FRect& area, float degrees, int flip) {
  const Vec2 centre{area.x + area.w / 2, area.y + area.h / 2};
  const Vec2 turn = Direction(degrees);
  const auto at = [&](float u, float v) {
    // Mirrors before turning, so the flip follows the picture's own axes. For an area 100 wide at
    // x 0, unturned, a horizontal flip moves the origin to x 100 and makes the first axis (-100,
    // 0).
    if ((flip & SDL_FLIP_HORIZONTAL) != 0) u = 1 - u;
    if ((flip & SDL_FLIP_VERTICAL) != 0) v = 1 - v;
    const Vec2 d{(u - 0.5F) * area.w, (v - 0.5F) * area.h};
    return centre + Vec2{d.x * turn.x - d.y * turn.y, d.x * turn.y + d.y * turn.x};
  };
  const Vec2 origin = at(0, 0);
  return {at(1, 0) - origin, at(0, 1) - origin, origin};
}

}  // namespace

void Canvas::Paint(const std::vector<Placed>& items) {
  const float pixelsPerUnit = Stage::Current().PixelsPerUnit();
  // Turns a number of pixels into an area in stage units: at 2 pixels per unit, 400 pixels are 100
  // square units.
  const float leastCover = Covers::kWorthwhile / (pixelsPerUnit * pixelsPerUnit);
  // The survey has to be finished before any painting, because what hides a widget comes later in
  // the list.
  for (const bool surveying : {true, false}) {
    m_Surveying = surveying;
    for (m_Order = 0; m_Order < std::ssize(items); ++m_Order) {
      const Placed& item = items[m_Order];
      if (surveying && (AreaOf(item.VisibleBounds()) < leastCover || !dynamic_cast<Sprite*>(item.widget))) continue;
      Place(item);
      item.widget->Draw(*this);
    }
  }
}

void Canvas::Place(const Placed& placed) {
  const Stage& stage = Stage::Current();
  m_PixelsPerUnit = stage.PixelsPerUnit();
  // Stage units have y up and their origin at the screen's centre, pixels have y down from the top
  // left corner. At 2 pixels per unit on a screen of 1280 by 720, the point (10, 20) lands on
  // (660, 320).
  const Affine toScreen{{m_PixelsPerUnit, 0}, {0, -m_PixelsPerUnit}, Vec2(stage.PixelSize()) / 2.0F};
  m_ToPixels = toScreen * placed.world;
  m_Tint = {placed.brightness, placed.brightness, placed.brightness, placed.alpha};

  const Affine& world = placed.world;
  if (world.x.y == 0 && world.y.x == 0) {
    // Exactly zero, since the other methods compare the angle with 0 to choose their upright path.
    // A mirrored widget has a negative scale here.
    m_Angle = 0;
    m_Scale = Vec2{world.x.x, world.y.y} * m_PixelsPerUnit;
  } else {
    const float width = glm::length(world.x);
    m_Angle = Degrees(std::atan2(world.x.y, world.x.x));
    // The determinant carries the sign, so mirroring shows as a negative height: axes (0, 2) and
    // (3, 0) give 90 degrees and scales 2 and -3, before the factor for pixels. A width of zero
    // must not become a divisor.
    m_Scale = Vec2{width, width > 0 ? world.Determinant() / width : 0} * m_PixelsPerUnit;
  }

  const Rect clip = placed.clip.Empty() ? Rect{} : Snapped(toScreen.Apply(placed.clip));
  // SDL is told only about a change, and not about an empty clip. With m_Clip empty, the checks in
  // Fill, Draw and DrawPie leave nothing to paint.
  if (clip != m_Clip && !clip.Empty()) ClipTo(clip);
  m_Clip = clip;
}

void Canvas::ClipTo(const Rect& pixels) const {
  const SDL_Rect rect = ToSdl(pixels);
  // A clip as large as the screen switches clipping off.
  SDL_RenderSetClipRect(m_Renderer, pixels.Size() == Vec2(Stage::Current().PixelSize()) ? nullptr : &rect);
}

void Canvas::NoteCover(const Texture& texture, const Rect& rect, const Rect& part) {
  const Rect solid = part.Intersection(texture.solid);
  if (m_Angle != 0 || solid.Empty()) return;
  // Carries a point of the texture over to the widget's rectangle: with the whole texture shown on
  // x 0 to 200, a solid part from 0.25 to 0.75 covers 50 to 150.
  const auto toRect = [&](Vec2 point) { return rect.min + (point - part.min) / part.Size() * rect.Size(); };
  const Rect pixels = m_ToPixels.Apply(Rect{toRect(solid.min), toRect(solid.max)});
  // Drawn in by a pixel on each side, so that rounding cannot claim a border pixel that the sprite
  // leaves partly open.
  m_Covers.Add(m_Order, Snapped(pixels.Grown({-1, -1})).Intersection(m_Clip));
}

bool Canvas::IsOffScreen(const Rect& rect) const {
  const Rect bounds = m_ToPixels.Apply(rect);
  const Vec2 size = bounds.Size();
  // Written as a negated "less than" so that NaN sizes also count as off screen; a plain "greater"
  // would let them pass.
  return !(size.x < kFarthestPixel && size.y < kFarthestPixel) || bounds.Intersection(m_Clip).Empty();
}

void Canvas::Fill(const Rect& rect, Color color) {
  const SDL_Color sdl = ToSdl(color * m_Tint);
  SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
  if (m_Angle == 0) {
    // Cut to the clip before the conversion to integers, so a huge rectangle cannot overflow them.
    const Rect visible = m_ToPixels.Apply(rect).Intersection(m_Clip);
    if (visible.Empty()) return;
    const SDL_Rect area = ToSdl(Snapped(visible));
    SDL_SetRenderDrawColor(m_Renderer, sdl.r, sdl.g, sdl.b, sdl.a);
    if (!SDL_RectEmpty(&area)) SDL_RenderFillRect(m_Renderer, &area);
    if (m_Strokes) m_Strokes->push_back({m_Order, Mapping(ToFloat(area), 0, 0), nullptr, {}, Alpha(sdl), m_Clip});
    return;
  }
  if (IsOffScreen(rect)) return;
  const auto corner = [&](float x, float y) {
    const Vec2 p = m_ToPixels.Apply(Vec2{x, y});
    return SDL_Vertex{{p.x, p.y}, sdl, {}};
  };
  const SDL_Vertex corners[] = {corner(rect.min.x, rect.min.y), corner(rect.max.x, rect.min.y),
                                corner(rect.max.x, rect.max.y), corner(rect.min.x, rect.max.y)};
  constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(m_Renderer, nullptr, corners, 4, kTriangles, 6);
  if (m_Strokes) {
    // The corner with the least x and greatest y is the upper left one, as y points up here; the
    // recorded axes run right and down from it.
    const Vec2 origin = m_ToPixels.Apply(Vec2{rect.min.x, rect.max.y});
    const Affine toPixels{m_ToPixels.Apply(rect.max) - origin, m_ToPixels.Apply(rect.min) - origin, origin};
    m_Strokes->push_back({m_Order, toPixels, nullptr, {}, Alpha(sdl), m_Clip});
  }
}

void Canvas::Draw(const Texture& texture, const Rect& rect, const Rect& part, Color tint) {
  if (rect.Empty() || IsOffScreen(rect)) return;
  const Vec2 pixels = texture.pixels;
  // `part` measures y from the bottom and SDL counts rows from the top: the upper half, 0.5 to 1,
  // of a texture 100 pixels high is rows 0 to 50.
  const SDL_Rect source =
      ToSdl(Snapped({Vec2{part.min.x, 1 - part.max.y} * pixels, Vec2{part.max.x, 1 - part.min.y} * pixels}));
  if (SDL_RectEmpty(&source)) return;

  // Upright pieces sit on whole pixels: that keeps them sharp and leaves no seam between the slices of a frame.
  Rect target = Rect::Around(m_ToPixels.Apply(rect.Centre()), rect.Size() * glm::abs(m_Scale));
  if (m_Angle == 0) target = Snapped(target);
  const SDL_FRect area{target.min.x, target.min.y, target.Size().x, target.Size().y};
  if (area.w < 1 || area.h < 1) return;

  const SDL_Color color = ToSdl(tint * m_Tint);
  if (m_Surveying) {
    // A sprite that is even slightly transparent hides nothing.
    if (color.a == 255) NoteCover(texture, rect, part);
    return;
  }

  Tint(texture, color);
  // The target's size uses the absolute scale, so mirroring has to reach SDL as flags.
  const int flip = (m_Scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m_Scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
  if (m_Strokes) {
    const Rect pixels{{source.x, source.y}, {source.x + source.w, source.y + source.h}};
    m_Strokes->push_back({m_Order, Mapping(area, -m_Angle, flip), texture.image, pixels, Alpha(color), m_Clip});
  }
  // Two pixels wider than the exact bounds, so that the snapped target and soft edges are not cut.
  const Rect whole = Snapped(m_ToPixels.Apply(rect).Grown({2, 2})).Intersection(m_Clip);
  // Each piece repeats the same full copy under a narrower clip, which keeps the scaling identical
  // across pieces. A sprite that is wholly hidden has no pieces and costs no copy.
  for (const Rect& piece : m_Covers.Exposed(m_Order, whole)) {
    if (piece != whole) ClipTo(piece);
    SDL_RenderCopyExF(m_Renderer, texture.sdl.get(), &source, &area, -m_Angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    // Place skips the call when the clip has not changed, so SDL must be left with m_Clip, or the
    // next widget would be cut to this piece.
    if (piece != whole) ClipTo(m_Clip);
  }
}

void Canvas::DrawPie(const Texture& texture, const Rect& rect, float turns, Color tint) {
  if (m_Surveying || turns == 0 || IsOffScreen(rect)) return;
  const SDL_Color color = ToSdl(tint * m_Tint);
  // `offset` runs from -1 to 1 across the rectangle.
  const auto vertex = [&](Vec2 offset) {
    const Vec2 p = m_ToPixels.Apply(rect.Centre() + offset * rect.Size() / 2.0F);
    return SDL_Vertex{{p.x, p.y}, color, {(1 + offset.x) / 2, (1 - offset.y) / 2}};
  };
  const auto onBorder = [&](float degrees) {
    // The pie starts at the top and grows clockwise for positive `turns`, the other way for
    // negative ones.
    const Vec2 ray = Direction(90 - std::copysign(degrees, turns));
    // Stretches the ray to the square's border: at 45 degrees, (0.71, 0.71) becomes the corner (1,
    // 1).
    return vertex(ray / std::max(std::abs(ray.x), std::abs(ray.y)));
  };

  // One triangle for each eighth of a turn, so that no edge cuts a corner.
  constexpr int kEighths = 8;
  constexpr float kEighth = 360.0F / kEighths;
  const float end = std::abs(turns) * 360;
  std::array<SDL_Vertex, size_t{3} * kEighths> vertices{};
  int count = 0;
  // 0.3 turns make 108 degrees and three triangles: 0 to 45, 45 to 90 and 90 to 108. More than a
  // whole turn stops at eight, which is what the array holds.
  for (int i = 0; i < kEighths && static_cast<float>(i) * kEighth < end; ++i) {
    vertices[count++] = vertex({0, 0});
    vertices[count++] = onBorder(static_cast<float>(i) * kEighth);
    vertices[count++] = onBorder(std::min(static_cast<float>(i + 1) * kEighth, end));
  }
  Tint(texture, {255, 255, 255, 255});
  SDL_RenderGeometry(m_Renderer, texture.sdl.get(), vertices.data(), count, nullptr, 0);
}

}  // namespace zv
