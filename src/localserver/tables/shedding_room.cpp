/*
 * Runs a shedding match from the deal to the result message. A move sent by a client or made when
 * the turn timer fires ends up in Play or Skip, which both close the turn through EndTurn before
 * they touch a hand. PassTurnOn then finds the next seat or, after a pause, clears the table for a
 * new round. `m_Turn`, `m_LastPlayer` and `m_Table` carry the state between those steps, and the
 * derived game decides through OpenMatch and EndsAfterPlay how a match starts and stops.
 */
#include "localserver/tables/shedding_room.h"

#include <algorithm>
#include <iterator>

#include "localserver/not_stored.h"
#include "localserver/server.h"

namespace zv::server {
namespace {

using namespace shedding;

constexpr int kFee = 1000;
constexpr int kFeesToSit = 30;
constexpr int kFeesPerTwo = 1;

// The result board numbers its rows in the order they come, beside each seat's verdict. Miền Nam's ranks go as the
// seats went out, 1 to 3, then the last (-1) and whoever played nothing (-2); rank 0, every seat of the other games,
// comes after, and within a place the one who won more comes first.
int BoardPlace(int rank) {
  // Rank -1 becomes 10 + 1 = 11 and rank -2 becomes 12, so both follow ranks 1 to 3 and precede
  // the 100 of rank 0.
  constexpr int kAfterRanks = 10;
  constexpr int kUnranked = 100;
  if (rank > 0) return rank;
  return rank < 0 ? kAfterRanks - rank : kUnranked;
}
// Long enough for the client's deal to end, and for "Bỏ Lượt" to fade after a round.
constexpr double kLeastThinking = 1.5;
constexpr double kMostThinking = 2.4;
constexpr double kRoundPause = 0.9;
// The client's result board has closed by then.
constexpr double kResultPause = 8;

}  // namespace

// The client offers only seats 0 and 2, so the bots keep to the others.
SheddingRoom::SheddingRoom(Server& server, std::string name, int gameId, Family family, int handSize)
    : TableRoom(
          server, std::move(name),
          {.gameId = gameId, .seatCount = kSeats, .fee = kFee, .leastMoney = kFeesToSit * kFee, .botSeats = {1, 3}}),
      m_Family(family),
      m_HandSize(handSize) {
  On("game.fight", &SheddingRoom::OnFight, Refuse("fight", {.intFlag = "can_fight"}));
  On("game.skip", &SheddingRoom::OnSkip, Refuse("skip", {.intFlag = "can_skip"}));
}

// The last winner leads, or else whoever holds the lowest card.
void SheddingRoom::StartMatch() {
  // Fresh hands also clear the ranks, money changes and fined twos of the last match, which Pay
  // and PayForTwosLeft add to.
  m_Hands = {};
  m_Table.reset();
  m_LastPlayer = kNoSeat;
  const Cards deck = ShuffledDeck();
  const std::vector<int> seats = PlayingSeats();
  for (const int seat : seats) {
    // The slice goes by seat number, not by place among the players: with 13 cards a hand, seat 2
    // gets deck positions 26 to 38. Four hands must fit into the 52 cards.
    const auto first = deck.begin() + ptrdiff_t{seat} * m_HandSize;
    m_Hands[seat] = {.cards = Sorted({first, first + m_HandSize}), .active = true};
  }
  // False sorts before true, so the last winner comes first whatever the cards are. If that player
  // is gone, or nobody has won yet, the first halves are all equal and the lowest front card
  // decides.
  OpenMatch(std::ranges::min(seats, {}, [this](int seat) {
    return std::pair(m_Seats[seat].userId != m_LastWinnerId, Power(m_Hands[seat].cards.front()));
  }));
}

void SheddingRoom::SendDeal(ParamObject deal) {
  // Sent member by member instead of broadcast, because each message holds the receiver's own
  // hand.
  for (Session* member : Members()) {
    const int seat = SeatOf(*member);
    member->Send("deal_card", deal.PutIntArray("cards", seat == kNoSeat ? Cards() : m_Hands[seat].cards));
  }
}

// Gives the number of cards in each hand but not the cards, since it goes to whoever asks for the
// table during a match.
ParamObject SheddingRoom::MatchInfo() const {
  ParamArray states;
  for (const int seat : PlayingSeats()) {
    states.push_back(ParamObject()
                         .PutInt("seat", seat)
                         .PutInt("number_remains_cards", static_cast<int>(m_Hands[seat].cards.size()))
                         .PutInt("rank", m_Hands[seat].rank));
  }
  return ParamObject()
      .PutArray("list_player_state", std::move(states))
      .PutInt("fight_turn", m_Turn)
      .PutInt("last_fight_turn", m_LastPlayer)
      .PutIntArray("card_on_table", m_Table ? m_Table->cards : Cards());
}

void SheddingRoom::AwaitMove(int seat) {
  m_Turn = seat;
  // A seat without a session is a bot or a player who is away, and both move after the short
  // thinking time instead of 20 seconds.
  const double seconds = SessionAt(seat) ? double{kTurnMilliseconds} / kMillisPerSecond
                                         : m_Server.Rng().Real(kLeastThinking, kMostThinking);
  m_TurnTimer = m_Timers.After(seconds, [this] { MoveUnasked(); });
}

void SheddingRoom::OnAway(int seat) {
  // The seat is already marked away here, so starting the wait again swaps the rest of the 20
  // seconds for the short one.
  if (seat == m_Turn) AwaitMove(EndTurn());
}

// A person whose time is up skips, or leads the lowest card.
void SheddingRoom::MoveUnasked() {
  const Cards& hand = m_Hands[m_Turn].cards;
  // Stays empty when a bot finds nothing to play, or when a person's time runs out with a set on
  // the table; both then skip.
  std::optional<Combination> set;
  if (m_Seats[m_Turn].isBot) {
    set = ChoosePlay(m_Family, hand, m_Table);
  } else if (!m_Table) {
    set = Classify(m_Family, {hand.front()});
  }
  set ? Play(*set) : Skip();
}

std::optional<Combination> SheddingRoom::Judge(const Cards& cards) const {
  Cards unplayed = m_Hands[m_Turn].cards;
  // Each card is struck off a copy of the hand, so a card that is not held, or is named twice,
  // erases nothing the second time and the whole play is refused.
  if (!std::ranges::all_of(cards, [&](int card) { return std::erase(unplayed, card) == 1; })) return std::nullopt;
  std::optional<Combination> set = Classify(m_Family, cards);
  return set && (!m_Table || Beats(*set, *m_Table)) ? set : std::nullopt;
}

void SheddingRoom::OnFight(Session& player, const ParamObject& params) {
  // The turn is checked first because Judge looks up the hand of `m_Turn`, which is -1 between
  // turns.
  const std::optional<Combination> set = IsTurnOf(player) ? Judge(params.GetIntArray("cards")) : std::nullopt;
  set ? Play(*set) : player.Send("fight", ParamObject().PutInt("can_fight", 0));
}

void SheddingRoom::OnSkip(Session& player, const ParamObject& /*params*/) {
  // With no set on the table the player has to lead, so a skip is refused.
  IsTurnOf(player) && m_Table ? Skip() : player.Send("skip", ParamObject().PutInt("can_skip", 0));
}

// Returns whose turn it was.
int SheddingRoom::EndTurn() {
  // Without the cancel, the timer of a finished turn would still call MoveUnasked. Clearing
  // `m_Turn` makes a second command from the same player fail IsTurnOf.
  m_Timers.Cancel(m_TurnTimer);
  return std::exchange(m_Turn, kNoSeat);
}

void SheddingRoom::Play(const Combination& set) {
  const int seat = m_LastPlayer = EndTurn();
  Hand& hand = m_Hands[seat];
  for (const int card : set.cards) std::erase(hand.cards, card);
  // A seat that has run out of cards is passed over by NextSeat from now on.
  hand.active = !hand.cards.empty();
  m_Table = set;
  ParamObject fight;
  fight.PutInt("can_fight", 1).PutInt("player_fight", seat).PutIntArray("cards", set.cards);
  if (m_Family == Family::kSam) fight.PutBool("notify_one_card", hand.cards.size() == 1);
  Broadcast("fight", fight);
  if (!EndsAfterPlay(seat)) PassTurnOn(seat);
}

void SheddingRoom::Skip() {
  const int seat = EndTurn();
  m_Hands[seat].skipped = true;
  Broadcast("skip", ParamObject().PutInt("can_skip", 1).PutInt("id", seat));
  PassTurnOn(seat);
}

// The next seat that is still in the round, other than the one whose set is on the table.
int SheddingRoom::NextSeat(int from) const {
  // Tries the three other seats in rising order, wrapping round: from seat 3 it looks at 0, 1 and
  // 2. No seat found means that the round is over.
  for (int step = 1; step < kSeats; ++step) {
    const int seat = (from + step) % kSeats;
    if (m_Hands[seat].active && !m_Hands[seat].skipped && seat != m_LastPlayer) return seat;
  }
  return kNoSeat;
}

void SheddingRoom::PassTurnOn(int from) {
  if (const int next = NextSeat(from); next != kNoSeat) return GiveTurn(next);
  // No seat has the turn during the pause, so moves sent meanwhile are refused.
  m_Timers.After(kRoundPause, [this] {
    m_Table.reset();
    for (Hand& hand : m_Hands) hand.skipped = false;
    Broadcast("new_round");
    // If the last player has no cards left, the lead falls to the next active seat. The skipped
    // marks must be cleared before this, or NextSeat would find nobody.
    GiveTurn(m_Hands[m_LastPlayer].active ? m_LastPlayer : NextSeat(m_LastPlayer));
  });
}

void SheddingRoom::GiveTurn(int seat) {
  Broadcast("fight_turn", ParamObject().PutInt("fight_turn", seat).PutInt("can_skip", m_Table ? 1 : 0));
  AwaitMove(seat);
}

void SheddingRoom::Pay(int from, int to, int64_t fees) {
  if (from == to) return;
  // Books what was really moved, not what was owed: a debt of 5 fees is 5,000, but a seat with
  // 3,200 pays 3,200, and both changes show that.
  const int64_t paid = Transfer(from, to, fees * m_Rules.fee);
  m_Hands[from].moneyChange -= paid;
  m_Hands[to].moneyChange += paid;
}

void SheddingRoom::PayForCardsLeft(int winner, int wholeHandFees) {
  for (const int seat : PlayingSeats()) {
    // The winner is in the loop too, but Pay ignores a payment to oneself. Four cards left cost 4
    // fees.
    Pay(seat, winner, HasPlayedNothing(seat) ? wholeHandFees : std::ssize(m_Hands[seat].cards));
  }
  PayForTwosLeft(winner);
}

void SheddingRoom::PayForTwosLeft(int winner) {
  for (const int seat : PlayingSeats()) {
    Hand& hand = m_Hands[seat];
    // Appends to the list and then charges for its whole length, so this should run once in a
    // match.
    std::ranges::copy_if(hand.cards, std::back_inserter(hand.finedTwos), IsTwo);
    Pay(seat, winner, kFeesPerTwo * std::ssize(hand.finedTwos));
  }
}

void SheddingRoom::Finish(std::string_view reply, int winner, ParamObject params) {
  std::vector<int> seats = PlayingSeats();
  std::ranges::stable_sort(seats, std::greater(), [this](int seat) { return m_Hands[seat].moneyChange; });
  // The sort by place comes second and is stable, so seats of equal place keep the order by money
  // from the line above.
  std::ranges::stable_sort(seats, {}, [this](int seat) { return BoardPlace(m_Hands[seat].rank); });
  ParamArray results;
  for (const int seat : seats) {
    const Hand& hand = m_Hands[seat];
    RecordResult(seat, hand.moneyChange);
    results.push_back(ParamObject()
                          .PutInt("seat", seat)
                          .PutInt("rank", hand.rank)
                          .PutLong("total_money", Balance(seat))
                          .PutLong("money_change", hand.moneyChange)
                          .PutLong("money_change_in_table", hand.moneyChange)
                          .PutIntArray("card_remains", hand.cards)
                          .PutIntArray("list_two_card", hand.finedTwos));
  }
  m_LastWinnerId = m_Seats[winner].userId;
  Broadcast(reply, params.PutArray("game_result", std::move(results)));
  EndMatch(kResultPause);
}

}  // namespace zv::server
