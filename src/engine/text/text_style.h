// How a label's text looks and how it fits its room.
#pragma once

#include <optional>

#include "engine/geometry.h"

namespace zv {

enum class Weight { kRegular, kMedium, kBold, kBlack };

// Pivots: the point of a widget, 0..1 with y up, that sits on its node.
inline constexpr Vec2 kCentre{0.5F, 0.5F};
inline constexpr Vec2 kLeft{0, 0.5F};
inline constexpr Vec2 kRight{1, 0.5F};
inline constexpr Vec2 kTop{0.5F, 1};
inline constexpr Vec2 kBottom{0.5F, 0};
inline constexpr Vec2 kTopLeft{0, 1};

// Styles are derived from one another: `kBody.Sized(20).Pivoted(kLeft).Fit(180)`.
struct TextStyle {
  float size = 22;
  Weight weight = Weight::kMedium;
  Color color;
  std::optional<Color> lowerColor;  // each line fades from `color` down to this
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  Vec2 pivot = kCentre;  // lines are aligned the same way
  Vec2 room{0, 0};       // 0: no limit
  bool wrap = false;
  float minSize = 13;  // what does not fit at this size is cut off with an ellipsis
  bool markup = true;

  template <class Field>
  constexpr TextStyle With(Field TextStyle::*field, Field value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
  constexpr TextStyle Sized(float units) const { return With(&TextStyle::size, units); }
  constexpr TextStyle Weighted(Weight value) const { return With(&TextStyle::weight, value); }
  constexpr TextStyle Colored(Color value) const { return Gradient(value, std::nullopt); }
  constexpr TextStyle Gradient(Color top, std::optional<Color> bottom) const {
    return With(&TextStyle::color, top).With(&TextStyle::lowerColor, bottom);
  }
  constexpr TextStyle Outlined(float width, Color value = {0, 0, 0, 1}) const {
    return With(&TextStyle::outline, width).With(&TextStyle::outlineColor, value);
  }
  constexpr TextStyle Pivoted(Vec2 value) const { return With(&TextStyle::pivot, value); }
  // Shrinks until no line is wider than `width`.
  constexpr TextStyle Fit(float width) const { return With(&TextStyle::room, Vec2{width, 0}); }
  // Wraps at `width`, and with a height shrinks until it fits that too.
  constexpr TextStyle Wrap(float width, float height = 0) const {
    return With(&TextStyle::room, Vec2{width, height}).With(&TextStyle::wrap, true);
  }
  constexpr TextStyle NoSmallerThan(float units) const { return With(&TextStyle::minSize, units); }
  // Brackets print as they are.
  constexpr TextStyle Plain() const { return With(&TextStyle::markup, false); }

  bool operator==(const TextStyle&) const = default;
};

}  // namespace zv
