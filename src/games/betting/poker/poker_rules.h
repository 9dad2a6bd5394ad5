// What the Poker table knows of the game without a screen: its codes, its hand names and its automatic actions.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "games/tables/framework/card.h"

namespace zv::poker {

inline constexpr int kSeatCount = 7;
inline constexpr int kHoleCards = 2;
inline constexpr int kFlopCards = 3;
inline constexpr int kCommunityCards = 5;
inline constexpr int kTurnCard = 3;
inline constexpr int kRiverCard = 4;

// The values of "bet_choice", "bet_option" and "play_state". The server may send others.
enum BetChoice : int { POKER_CHECK = 1, POKER_CALL = 2, POKER_FOLD = 3, POKER_RAISE = 4 };
enum class BetOption { kMayCheck = 0, kMustCall = 1, kAllInOnly = 2 };
enum class PlayState { kInHand = 0, kFolded = 1, kAllIn = 2 };

// The toggles, in their order on screen.
enum class AutoAction { kNone = -1, kCallAny, kCall, kCheck, kFold };

// What the selected toggle does with a turn; nothing if the player must choose.
std::optional<BetChoice> AutoChoice(AutoAction selected, BetOption option, int64_t call, int tableFee);
// The word of an action's badge and sound; empty for an unknown choice.
std::string_view ActionWord(int betChoice, bool allIn);

std::string_view GetStringHandTypePoker(int handType);
// From the aces down to the twos.
Cards SortDescListCard(Cards highest_card);

}  // namespace zv::poker
