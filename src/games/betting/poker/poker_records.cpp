/*
 * Turns the parameters of server replies into plain structs, so that a handler can read a whole
 * record before it changes the table. A seat read through ReadSeat lies between 0 and 6 and can
 * index per-seat arrays. The seat to act, the dealer and the enum codes pass through unchecked, so
 * the code that uses them has to cope with odd values.
 */
#include "games/betting/poker/poker_records.h"

#include <algorithm>

namespace zv::poker {
namespace {

int ReadSeat(const ParamObject& params, std::string_view key = "seat") {
  return params.GetIntIn(key, 0, kSeatCount - 1);
}

// Extra cards are dropped and too few are an error: for a count of 3, five cards give the first
// three and two cards throw. Callers may therefore index up to the count without a check.
Cards ReadFirstCards(const ParamObject& params, size_t count) {
  Cards cards = ReadCards(params, "cards");
  Require(cards.size() >= count, "cards", "is too short");
  cards.resize(count);
  return cards;
}

// These ids are only ever compared with the cards on the table, so any value will do.
MadeHand MadeOf(int type, Cards best, int significant) {
  // The count comes from the wire, so it is clamped to the list: with five cards, 7 keeps all five
  // and -1 keeps none. A negative count would otherwise turn into a huge size.
  best.resize(std::clamp<ptrdiff_t>(significant, 0, std::ssize(best)));
  return {type, std::move(best)};
}

}  // namespace

RunningHand ReadRunningHand(const ParamObject& matchInfo) {
  RunningHand hand{.community = ReadCards(matchInfo, "community_cards"),
                   .pot = matchInfo.GetLong("total_bet"),
                   .seatToAct = matchInfo.GetInt("fight_turn")};
  // OpenCommunityCards has no bounds check of its own, so a sixth card would run past the row.
  Require(hand.community.size() <= kCommunityCards, "community_cards", "is too long");
  if (!matchInfo.Has("list_player_state")) return hand;
  for (const ParamObject& entry : ReadSeatEntries(matchInfo, "list_player_state")) {
    hand.seats.push_back({ReadSeat(entry), PlayState{entry.GetInt("play_state")}, entry.GetLong("bet_money")});
  }
  return hand;
}

Cards ReadHoleCards(const ParamObject& params) {
  Cards cards = params.Has("cards") ? ReadCards(params, "cards") : Cards{};
  Require(cards.empty() || cards.size() == kHoleCards, "cards", "is no hand");
  return cards;
}

Roles ReadRoles(const ParamObject& params) {
  return {.dealerID = params.GetInt("dealer_id"),
          .smallBlindID = ReadSeat(params, "small_id"),
          .bigBlindID = ReadSeat(params, "big_id"),
          .smallBlindBetMoney = params.GetLong("small_bet_money"),
          .smallBlindTotalMoney = params.GetLong("small_player_total_money"),
          .bigBlindBetMoney = params.GetLong("big_bet_money"),
          .bigBlindTotalMoney = params.GetLong("big_player_total_money"),
          .turnSeconds = ReadMillisAsSeconds(params, "bet_time")};
}

SeatAction ReadSeatAction(const ParamObject& params) {
  SeatAction action{.seat = ReadSeat(params, "player_bet"), .isAnte = params.GetBoolOr("is_ante_bet", false)};
  // bet_money only tells whether chips moved. Below 1 the optional stays empty and the two totals
  // are not read at all.
  if (params.GetLong("bet_money") >= 1) {
    action.chips = {params.GetLong("player_total_bet_money"), params.GetLong("player_bet_money")};
  }
  // An ante ends here with an empty word, and its bet_choice is never read.
  if (action.isAnte) return action;
  const int choice = params.GetInt("bet_choice");
  const bool pays = choice == POKER_CALL || choice == POKER_RAISE;
  // All-in is no choice of its own but a call or raise that leaves 0 behind. A fold by a seat with
  // 0 left stays "fold".
  action.word = ActionWord(choice, pays && params.GetLong("player_total_money") == 0);
  return action;
}

Reveal ReadReveal(const ParamObject& params, int betRound) {
  // `first` is a place on the table, while the cards are taken from the front of the reply: round
  // 1 fills places 0 to 2, round 2 place 3 and round 3 place 4.
  if (betRound == 1) return {0, ReadFirstCards(params, kFlopCards)};
  if (betRound == 2) return {kTurnCard, ReadFirstCards(params, 1)};
  if (betRound == 3) return {kRiverCard, ReadFirstCards(params, 1)};
  return {};
}

MadeHand ReadHint(const ParamObject& params) {
  const int significant = params.GetInt("number_signicant_cards");
  Cards best = params.GetIntArray("highest_card");
  // MadeOf keeps the first cards only, so the higher of the two must be in front before the cut: a
  // three and an ace leave the ace.
  if (significant == 1 && best.size() == kHoleCards) best = SortDescListCard(best);
  return MadeOf(params.GetInt("hand_type"), best, significant);
}

Payout ReadPayout(const ParamObject& params, std::string_view amountKey) {
  return {ReadSeat(params), params.GetLong(amountKey), params.GetLong("update_money"),
          params.GetLong("update_total_money")};
}

Showdown ReadShowdown(const ParamObject& params, int ownSeat) {
  Showdown showdown;
  for (const ParamObject& entry : ReadSeatEntries(params, "game_result")) {
    const int seat = ReadSeat(entry);
    if (seat != ownSeat && entry.GetInt("show_card") == 1) {
      showdown.shown.push_back({seat, ReadFirstCards(entry, kHoleCards)});
    }
    // Comes after the shown hand is stored, so a loser's cards still open. Winners keep the order
    // of the reply, which is the order they are presented in.
    if (entry.GetLong("money_win") < 1) continue;
    showdown.winners.push_back(
        {ReadPayout(entry, "money_win"), MadeOf(entry.GetInt("hand_type"), entry.GetIntArray("highest_card"),
                                                entry.GetInt("number_significant_cards"))});
  }
  return showdown;
}

}  // namespace zv::poker
