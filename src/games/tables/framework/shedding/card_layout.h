// Where the cards of a shedding game lie. Each place is that of card `index` of `count`.
#pragma once

#include <algorithm>

#include "engine/geometry.h"

namespace zv::shedding {

// The side seats sit low, so that a full hand laid open beside them clears both the header and the player's own plate.
inline constexpr Vec2 kSlots[] = {{0, -235}, {526, -10}, {0, 285}, {-526, -10}};
inline constexpr int kBottomSlot = 0;
inline constexpr int kRightSlot = 1;
inline constexpr int kTopSlot = 2;
// The player's own widget makes room for the hand.
inline constexpr Vec2 kMyPosition{-510, -245};

inline constexpr float kDealtScale = 0.9F;
inline constexpr float kHandScale = 1.8F;
inline constexpr float kPlayedScale = 1.3F;
inline constexpr float kSpecialScale = 1.5F;

// From the middle card, in cards.
constexpr float FromMiddle(int index, int count) {
  const int middle = count / 2;
  return static_cast<float>(index - middle);
}

inline Vec2 StackPlace(int slot) { return kSlots[slot] + Vec2{slot == kRightSlot ? -90 : 90, -50}; }

inline Vec2 HandPlace(int index, int count, bool raised) {
  const int spacing = count >= 9 && count <= 13 ? 140 - 5 * count : 100;
  return kMyPosition + Vec2(60 + spacing * (index + 1), raised ? 20 : -20);
}

// How far to either side the middle of a played set may land.
constexpr int PlayedScatter(int count) { return count > 2 ? 100 : 50; }

// Sets land in row 0 and row 1 by turns.
inline Vec2 PlayedPlace(int index, int count, int offset, int row) {
  const int spacing = count == 1 ? 35 : std::max(70 - 5 * count, 40);
  return Vec2(offset, 50 * row) + Vec2{static_cast<float>(spacing) * FromMiddle(index, count), 0};
}

// A row or a column on the felt's side of the seat.
inline Vec2 LeftOverPlace(int index, int count, int slot) {
  constexpr Vec2 kInwards[] = {{0, 120}, {-120, 0}, {0, -120}, {120, 0}};
  const Vec2 step = slot % 2 == 0 ? Vec2{40, 0} : Vec2{0, -40};
  return kSlots[slot] + kInwards[slot] + step * FromMiddle(index, count);
}

// A whole hand fits between the side seats' plates, whose names stay readable.
inline constexpr float kSpecialPitch = 68;
inline Vec2 SpecialPlace(int index, int count) { return {kSpecialPitch * FromMiddle(index, count), -20}; }

}  // namespace zv::shedding
