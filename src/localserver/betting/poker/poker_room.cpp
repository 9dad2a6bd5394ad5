// The Poker table's seats and stacks, and the clock that its hands run on.

#include "localserver/betting/poker/poker_room.h"

#include <algorithm>

#include "localserver/server.h"
#include "localserver/table_games.h"

namespace zv::server {
namespace {

constexpr int kSmallBlind = 1000;
constexpr int64_t kLeastBuyIn = 2 * kSmallBlind;
constexpr int64_t kMostBuyIn = 200 * kSmallBlind;

enum PlayState { kInHand, kFolded, kAllIn };

int64_t RequestedBuyIn(const ParamObject& request) {
  try {
    return request.GetLongOr("money_join", kMostBuyIn);
  } catch (const ParamError&) {
    return kLeastBuyIn;  // the seat is taken by now, so it is too late to refuse
  }
}

}  // namespace

// The small blind goes in as the fee, which StartMatch passes to each Hand.
PokerRoom::PokerRoom(Server& server)
    : TableRoom(server, std::string(kPoker.room),
                {.gameId = kPoker.gameId,
                 .seatCount = 7,
                 .fee = kSmallBlind,
                 .leastMoney = kLeastBuyIn,
                 .botSeats = {2, 3, 5, 6}}),
      m_Stacks(SeatCount()) {
  On("game.player_bet", &PokerRoom::OnBet);
}

// Needs a running hand, because m_Hand and what InHand returns are dereferenced unchecked.
ParamObject PokerRoom::MatchInfo() const {
  ParamArray states;
  for (const int seat : PlayingSeats()) {
    const holdem::Player& player = *InHand(seat);
    const PlayState unfolded = player.stack == 0 ? kAllIn : kInHand;
    states.push_back(ParamObject()
                         .PutInt("seat", seat)
                         .PutInt("play_state", player.folded ? kFolded : unfolded)
                         .PutLong("bet_money", player.roundBet));
  }
  // The total covers finished rounds only; this round's bets are in the bet_money of each seat.
  // CurrentTurn is read only while a turn is on offer.
  return ParamObject()
      .PutInt("bet_round", m_Hand->Round())
      .PutIntArray("community_cards", m_Hand->Board())
      .PutLong("total_bet", m_Hand->GatheredPot())
      .PutInt("fight_turn", m_TurnOffered ? m_Hand->CurrentTurn()->seat : kNoSeat)
      .PutArray("list_player_state", std::move(states));
}

// During a hand the stack already has the bets taken off. Otherwise a stack of 200000 with a
// balance of 50000 counts as 50000.
int64_t PokerRoom::TableMoney(int seat) const {
  const holdem::Player* player = InHand(seat);
  return player ? player->stack : std::min(m_Stacks[seat], Balance(seat));
}

void PokerRoom::DescribeChoice(const Session& player, ParamObject& reply) const {
  reply.PutLong("total_money", player.Money())
      .PutLong("money_join_min", kLeastBuyIn)
      .PutLong("money_join_max", kMostBuyIn);
}

void PokerRoom::OnSitting(int seat, const ParamObject& request, ParamObject& reply) {
  // A request for 500 becomes 2000, and one for 1000000 becomes 200000; the reply may be lower
  // still, as TableMoney also applies the balance.
  m_Stacks[seat] = std::clamp(RequestedBuyIn(request), kLeastBuyIn, kMostBuyIn);
  reply.PutLong("money_join", TableMoney(seat));
  // Or-ed in, so that a later arrival cannot clear the flag before AnnounceDeal has used it.
  m_HasLatecomers |= IsCountingDown();
}

// A player who has folded is no longer bound, though the hand goes on.
bool PokerRoom::IsBoundToMatch(int seat) const { return InHand(seat) && !InHand(seat)->folded; }

// Replaces the wait for the player's answer with an immediate ActForSeat.
void PokerRoom::OnAway(int seat) {
  if (m_TurnOffered && m_Hand->CurrentTurn()->seat == seat) Then(0, &PokerRoom::ActForSeat);
}

// Plays the hand out without its pauses, until a step schedules no other.
void PokerRoom::OnDeserted() {
  while (m_NextStep) RunNextStep();
}

// The pointer leads into m_Hand and dies with it. The test for kNoSeat must come before the seat
// is used as an index.
const holdem::Player* PokerRoom::InHand(int seat) const {
  return m_Hand && seat != kNoSeat && m_Seats[seat].playing ? m_Hand->Find(seat) : nullptr;
}

// The step is kept in a member as well as in the timer, so that OnDeserted can run it early.
void PokerRoom::Then(double seconds, void (PokerRoom::*step)()) {
  m_Timers.CancelAll();
  m_NextStep = step;
  m_Timers.After(seconds, [this] { RunNextStep(); });
}

// Needs a step to be pending. It is cleared before the call, since the step may itself set the
// next one through Then.
void PokerRoom::RunNextStep() {
  m_Timers.CancelAll();
  (this->*std::exchange(m_NextStep, nullptr))();
}

}  // namespace zv::server
