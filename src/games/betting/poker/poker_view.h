// Poker's part of "GamePlayPanel", and where things lie around each display slot.
#pragma once

#include <array>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_area.h"
#include "games/betting/poker/poker_rules.h"
#include "games/tables/framework/raise_board.h"
#include "games/tables/framework/table_view.h"

namespace zv::poker {

// Clockwise from the bottom.
inline constexpr Vec2 kSlots[kSeatCount] = {{0, -225},  {-380, -195}, {-472, 50}, {-220, 256},
                                            {220, 256}, {472, 50},    {380, -195}};
inline constexpr Vec2 kPotOffsets[kSeatCount] = {{0, 120},  {40, 120}, {120, 0},  {0, -120},
                                                 {0, -120}, {-150, 0}, {-40, 120}};
inline constexpr Vec2 kDealerOffsets[kSeatCount] = {{0, 160},    {92, 78},  {92, 60}, {98, -120},
                                                    {-92, -120}, {-92, 60}, {-92, 78}};
inline constexpr Vec2 kTotalPotAt{0, 140};
inline constexpr Vec2 kDeckAt{0, 160};

inline constexpr float kCommunityScale = 1.4F;
inline constexpr float kHiddenScale = 0.6F;

constexpr Vec2 CommunityPosition(int card) { return {-220 + 110 * card, 10}; }
// Of a hole card from its seat: the player's own, another's, and another's at the showdown.
constexpr Vec2 OwnCardOffset(int card) { return {110 + 30 * card, 30}; }
constexpr Vec2 HiddenCardOffset(int card) { return {70 + 20 * card, -58}; }
constexpr Vec2 ShownCardOffset(int card) { return {90 + 40 * card, 0}; }
// The places of the buttons and toggles, counted from the right.
constexpr Vec2 ButtonPosition(int place) { return {348 - 232 * place, 0}; }

struct AutoToggle {
  AutoAction id = AutoAction::kNone;
  Handle<Button> button;
  Handle<Sprite> mark;  // child 1
};

struct View {
  auto Toggles() const { return std::array{BtCheckCallAny, BtCheckCall, BtCheckCheck, BtCheckFold}; }

  Node dealer;            // 2/2/8
  Node potLayer;          // 6/0
  RaiseBoard raiseBoard;  // 6/1/1/0
  Node actions;           // 6/1/1/1, whose children are the next five
  Handle<Button> BtRaise, BtCall, BtCheck, BtFold, BtRaiseMin;
  AutoToggle BtCheckCallAny, BtCheckCall, BtCheckCheck, BtCheckFold;  // 6/1/1/2/n
  Node handNameBox;                                                   // 6/1/1/3
  Handle<Label> handName;                                             // 6/1/1/3/0
  Handle<Label> winnerBanner;                                         // 6/1/1/4
};

// The seat anchors must be there.
View BuildView(const TableView& table);

}  // namespace zv::poker
