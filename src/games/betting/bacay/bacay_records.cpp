/*
 * Turns Ba Cây's replies into plain values, so that the table can read a whole record before it
 * changes anything. Lists are built entry by entry, and a bad entry ends the read without handing
 * back a partial list. HandLabel goes the other way, from a hand to the text shown for it.
 */
#include "games/betting/bacay/bacay_records.h"

#include <algorithm>

namespace zv::bacay {
namespace {

int ReadSeat(const ParamObject& params) { return params.GetIntIn("seat", 0, MAX_PLAYER - 1); }

}  // namespace

Cards ReadOwnHand(const ParamObject& params) {
  Cards cards = ReadCards(params, "cards");
  Require(cards.empty() || cards.size() == kHandSize, "cards", "is no hand");
  return cards;
}

ShownHand ReadShownHand(const ParamObject& params, std::string_view pointsKey) {
  ShownHand hand{ReadSeat(params), params.GetInt(pointsKey), ReadCards(params, "cards")};
  Require(hand.cards.size() <= kHandSize, "cards", "is too long");
  return hand;
}

std::vector<SeatResult> ReadResults(const ParamObject& params) {
  std::vector<SeatResult> results;
  // A reply without the list gives no results instead of an error.
  if (!params.Has("game_result")) return results;
  for (const ParamObject& entry : ReadSeatEntries(params, "game_result")) {
    results.push_back({.hand = ReadShownHand(entry, "total_point"),
                       .isThreeOfKind = entry.GetBoolOr("is_three_of_kind", false),
                       .money = entry.GetLong("total_money"),
                       .change = entry.GetLong("money_change")});
  }
  return results;
}

RunningMatch ReadRunningMatch(const ParamObject& matchInfo) {
  RunningMatch match{.dealt = matchInfo.GetBool("is_deal_card")};
  for (const ParamObject& entry : ReadSeatEntries(matchInfo, "bet_money_info")) {
    match.bets.push_back({ReadSeat(entry), entry.GetLong("money_bet"), entry.GetLong("money")});
  }
  return match;
}

std::string HandLabel(const Cards& cards, int points) {
  // The count must equal the hand's size: ranks 7, 7, 7 give 3 of 3 and "Sáp", while 7, 7, 2 give
  // 2 of 3 and the points. An empty hand has no first card to compare, so it goes straight to the
  // points.
  const bool oneRank = !cards.empty() && std::ranges::count(cards, RankOf(cards[0]), RankOf) == std::ssize(cards);
  return oneRank ? "Sáp" : std::to_string(points) + " điểm";
}

}  // namespace zv::bacay
