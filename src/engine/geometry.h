// Points, rectangles, transforms and colours. Space is 1280 × 720 units with the origin at the centre and y up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace zv {

using Vec2 = glm::vec2;

inline constexpr Vec2 kDesignSize{1280, 720};

// The design space fits whole into a window of this many pixels.
inline float PixelsPerUnitIn(glm::ivec2 pixels) {
  const Vec2 ratio = Vec2(pixels) / kDesignSize;
  return std::min(ratio.x, ratio.y);
}
inline constexpr float kPi = 3.14159265358979F;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

// The unit vector that many degrees anticlockwise from +x.
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

// Limits `value` to 0..1; NaN gives 0.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0F) : 0; }

struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0F, centre + size / 2.0F}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0F; }
  bool Empty() const { return !(min.x < max.x && min.y < max.y); }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

  bool operator==(const Rect&) const = default;
};

// Maps a point p to origin + p.x · x + p.y · y.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  Vec2 Apply(Vec2 p) const { return origin + x * p.x + y * p.y; }
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
  }
  float Determinant() const { return x.x * y.y - x.y * y.x; }

  // The point that Apply maps to `p`; the origin when the transform is collapsed.
  Vec2 Unapply(Vec2 p) const {
    const float determinant = Determinant();
    if (determinant == 0) return {0, 0};
    const Vec2 d = p - origin;
    return Vec2{d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y} / determinant;
  }

  // The upright rectangle around the image of `rect`.
  Rect Apply(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(Apply(rect.Centre()), glm::abs(x) * size.x + glm::abs(y) * size.y);
  }

  bool operator==(const Affine&) const = default;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

constexpr Color Mix(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace zv
