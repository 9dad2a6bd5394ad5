// Ba Cây's part of "GamePlayPanel", and where things lie around each display slot.
#pragma once

#include "engine/widgets/touch_area.h"
#include "games/betting/bacay/bacay_records.h"
#include "games/tables/framework/raise_board.h"
#include "games/tables/framework/seat_view.h"

namespace zv::bacay {

// Anticlockwise from the bottom.
inline constexpr Vec2 kSlots[MAX_PLAYER] = {{0, -240}, {440, -110}, {440, 120}, {0, 252}, {-440, 120}, {-440, -110}};
inline constexpr Vec2 kPotOffsets[MAX_PLAYER] = {{0, 120}, {-150, 30}, {-150, -30}, {0, -120}, {150, -30}, {150, 30}};

inline constexpr float kRowScale = 0.9F;
inline constexpr float kOwnScale = 1.8F;

// Another seat's cards lie in a row, and the player's own are spread wider.
constexpr Vec2 RowOffset(int card) { return {40 * (card - 1), 0}; }
constexpr Vec2 SpreadOffset(int card) { return {90 * (card - 1), 0}; }

struct View {
  Handle<Button> bet;     // 6/0/1/0
  RaiseBoard raiseBoard;  // 6/0/1/1
  Handle<Button> reveal;  // 6/0/1/2
};

// Also moves the table's phase timer to where Ba Cây has room for it.
View BuildView(const Node& part, const Node& phaseTimer);
// The cards lie on the avatar, so whatever else is there moves aside.
void MakeRoomForCards(const SeatView& seat, bool own);
// Another seat's row of cards would hide its avatar, which so slides beside the row while there is one, towards the
// table's edge nearer to `slot`.
void PutAvatarBesideCards(const SeatView& seat, Vec2 slot, bool beside);

}  // namespace zv::bacay
