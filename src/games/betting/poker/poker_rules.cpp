/*
 * Maps the game's codes to choices, words and names without reading or keeping any table state. A
 * code that is not known gives an empty text, and a toggle that does not fit the turn gives no
 * choice, so callers need no range checks of their own.
 */
#include "games/betting/poker/poker_rules.h"

#include <algorithm>

namespace zv::poker {

std::optional<BetChoice> AutoChoice(AutoAction selected, BetOption option, int64_t call, int tableFee) {
  const bool mayCheck = option == BetOption::kMayCheck;
  // With a table fee of 100 only a call of exactly 200 counts; at 300 the kCall toggle gives
  // nothing and the player has to choose. The fee is widened first so that doubling it cannot
  // overflow an int.
  const bool costsBigBlind = option == BetOption::kMustCall && call == 2 * int64_t{tableFee};
  if (selected == AutoAction::kCallAny) return mayCheck ? POKER_CHECK : POKER_CALL;
  if (selected == AutoAction::kCall && costsBigBlind) return POKER_CALL;
  if (selected == AutoAction::kCheck && mayCheck) return POKER_CHECK;
  if (selected == AutoAction::kFold) return POKER_FOLD;
  return std::nullopt;
}

std::string_view ActionWord(int betChoice, bool allIn) {
  switch (betChoice) {
    case POKER_CHECK:
      return "check";
    case POKER_CALL:
      return allIn ? "allin" : "call";
    case POKER_FOLD:
      return "fold";
    case POKER_RAISE:
      return allIn ? "allin" : "raise";
    default:
      return "";
  }
}

std::string_view GetStringHandTypePoker(int handType) {
  constexpr std::string_view kNames[] = {"High Card", "One Pair",   "Two Pair",     "Three of Kind",  "Straight",
                                         "Flush",     "Full House", "Four of Kind", "Straight Flush", "Royal Flush"};
  return handType >= 0 && handType < std::ssize(kNames) ? kNames[handType] : "";
}

Cards SortDescListCard(Cards highest_card) {
  // The projection lifts aces for the comparison only; the card ids themselves come back
  // unchanged, and cards of equal rank keep their order.
  std::ranges::stable_sort(highest_card, std::greater(),
                           [](int card) { return RankOf(card) == kAce ? kRankCount : RankOf(card); });
  return highest_card;
}

}  // namespace zv::poker
