// One hand at the Poker table, step by step, with the pauses that the client's animations need.

#include <algorithm>
#include <numeric>

#include "localserver/betting/poker/poker_bot.h"
#include "localserver/betting/poker/poker_room.h"
#include "localserver/server.h"

namespace zv::server {

using namespace holdem;

namespace {

constexpr int kTurnSeconds = 15;
constexpr double kBotSoonest = 0.7;
constexpr double kBotLatest = 1.8;
constexpr double kAfterDeal = 1.2;
constexpr double kAfterAction = 0.3;
constexpr double kBeforeGathering = 1;
constexpr double kAfterGathering = 1.3;
constexpr double kAfterFoldWin = 5;
constexpr double kBeforeWinners = 2;
constexpr double kPerWinner = 4;

enum BetOption { kMayCheck, kMustCall, kAllInOnly };

BetOption OptionOf(const Turn& turn) {
  if (turn.call == 0) return kMayCheck;
  return turn.callIsAllIn ? kAllInOnly : kMustCall;
}

// A call of nothing is a check, and a raise by nothing a call.
Choice AsPlayed(Choice choice, int64_t cost, const Turn& turn) {
  if (choice == Choice::kFold || cost > turn.call) return choice;
  return cost == 0 ? Choice::kCheck : Choice::kCall;
}

}  // namespace

void PokerRoom::StartMatch() {
  std::vector<Player> players;
  for (int step = 1; step <= SeatCount(); ++step) {
    const int seat = (m_Dealer + step) % SeatCount();
    // A stack may have been spent at a mini-game since the last hand.
    m_Seats[seat].playing = m_Seats[seat].playing && TableMoney(seat) > 0;
    if (m_Seats[seat].playing) players.push_back({seat, TableMoney(seat)});
  }
  if (players.size() < 2) return EndMatch(0);
  // The button moves on to the first of them, who then acts last.
  std::rotate(players.begin(), players.begin() + 1, players.end());
  m_Dealer = players.back().seat;

  m_Hand.emplace(std::move(players), m_Rules.fee, ShuffledDeck());
  // People's blinds first: if one cannot be stored, no bot has paid yet.
  try {
    for (const Player& player : m_Hand->Players()) {
      if (!m_Seats[player.seat].isBot) Stake(player.seat, player.staked);
    }
  } catch (const DatabaseError& error) {
    Report(error);
    m_Hand.reset();
    return AbandonMatch(0);
  }
  for (const Player& player : m_Hand->Players()) {
    if (m_Seats[player.seat].isBot) Stake(player.seat, player.staked);
  }
  AnnounceDeal();
  Then(kAfterDeal, &PokerRoom::Proceed);
}

void PokerRoom::AnnounceDeal() {
  // The client counts in only those who were seated at the last "new_match".
  if (std::exchange(m_HasLatecomers, false)) Broadcast("new_match");
  for (Session* member : Members()) {
    const Player* player = InHand(SeatOf(*member));
    member->Send("deal_card", player ? ParamObject().PutIntArray("cards", player->cards) : ParamObject());
  }
  const Player& small = m_Hand->SmallBlind();
  const Player& big = m_Hand->BigBlind();
  Broadcast("player_role", ParamObject()
                               .PutInt("dealer_id", m_Dealer)
                               .PutInt("small_id", small.seat)
                               .PutInt("big_id", big.seat)
                               .PutInt("small_bet_money", static_cast<int>(small.staked))
                               .PutLong("small_player_total_money", small.stack)
                               .PutLong("big_bet_money", big.staked)
                               .PutLong("big_player_total_money", big.stack)
                               .PutInt("bet_time", kTurnSeconds * kMillisPerSecond));
  SendStacks();
  SendHints();
}

void PokerRoom::SendStacks() {
  ParamArray stacks;
  for (const int seat : TakenSeats())
    stacks.push_back(ParamObject().PutInt("seat", seat).PutLong("money", TableMoney(seat)));
  Broadcast("update_state", ParamObject().PutArray("update_player_state", std::move(stacks)));
}

void PokerRoom::SendHints() {
  for (Session* member : Members()) {
    const Player* player = InHand(SeatOf(*member));
    if (!player || player->folded) continue;
    const RankedHand best = m_Hand->BestHandOf(*player);
    member->Send("card_hint", ParamObject()
                                  .PutIntArray("highest_card", best.cards)
                                  .PutInt("hand_type", static_cast<int>(best.type))
                                  .PutInt("number_signicant_cards", best.significant));
  }
}

void PokerRoom::Proceed() {
  if (const std::optional<Turn> turn = m_Hand->CurrentTurn()) return OfferTurn(*turn);
  Then(kBeforeGathering, m_Hand->PlayersLeft() == 1 ? &PokerRoom::FinishByFold : &PokerRoom::CloseRound);
}

void PokerRoom::OfferTurn(const Turn& turn) {
  m_TurnOffered = true;
  Broadcast("bet_turn", ParamObject()
                            .PutInt("bet_turn", turn.seat)
                            .PutInt("bet_option", OptionOf(turn))
                            .PutLong("raise_min", turn.raiseMin)
                            .PutLong("raise_max", turn.raiseMax)
                            .PutLong("money_for_call", turn.call));
  Then(SessionAt(turn.seat) ? kTurnSeconds : m_Server.Rng().Real(kBotSoonest, kBotLatest), &PokerRoom::ActForSeat);
}

void PokerRoom::OnBet(Session& player, const ParamObject& params) {
  if (m_TurnOffered) Act(SeatOf(player), {Choice{params.GetInt("bet_choice")}, params.GetLong("bet_money")});
}

// For a bot, or for a person whose time is up. A bet that cannot be stored is not made, and a fold costs nothing.
void PokerRoom::ActForSeat() {
  const int seat = m_Hand->CurrentTurn()->seat;
  const Action action = m_Seats[seat].isBot ? ChooseAction(*m_Hand, m_Server.Rng()) : Action{Choice::kCheck};
  try {
    if (Act(seat, action)) return;
  } catch (const DatabaseError& error) {
    Report(error);
  }
  Act(seat, {Choice::kFold});
}

// A person's bet that cannot be stored throws, with nothing changed, and their turn runs out as if nothing had been
// sent.
bool PokerRoom::Act(int seat, Action action) {
  const std::optional<int64_t> cost = m_Hand->Cost(seat, action);
  if (!cost || *cost > Balance(seat)) return false;
  const Choice played = AsPlayed(action.choice, *cost, *m_Hand->CurrentTurn());
  Stake(seat, *cost);
  m_Hand->Act(seat, action);
  m_TurnOffered = false;

  const Player& player = *m_Hand->Find(seat);
  if (player.folded) RecordResult(seat, -player.staked);
  Broadcast("player_bet", ParamObject()
                              .PutInt("player_bet", seat)
                              .PutInt("bet_choice", static_cast<int>(played))
                              .PutLong("bet_money", *cost)
                              .PutLong("player_total_bet_money", player.roundBet)
                              .PutLong("player_total_money", player.stack)
                              .PutLong("player_bet_money", player.stack));
  Then(kAfterAction, &PokerRoom::Proceed);
  return true;
}

void PokerRoom::CloseRound() {
  if (const std::optional<Hand::Refund> refund = m_Hand->UncalledBet(); refund && GiveBack(*refund)) {
    m_Hand->Return(*refund);
    SendStacks();
  }
  // After the river comes a round without cards, which only gathers the last bets.
  const bool last = m_Hand->Round() == Hand::kRiver;
  ParamObject round;
  round.PutInt("bet_round", m_Hand->Round() + 1).PutLong("total_bet", m_Hand->Pot());
  Broadcast("new_round", round.PutIntArray("cards", last ? std::vector<int>{} : m_Hand->NextRound()));
  if (!last) SendHints();
  Then(kAfterGathering, last ? &PokerRoom::Showdown : &PokerRoom::Proceed);
}

// A bet that cannot go back, because a full balance cannot take it or the return cannot be stored, stays in the pot,
// which only its player can win. The hand goes on, and settles or is called off as usual.
bool PokerRoom::GiveBack(const Hand::Refund& refund) {
  try {
    return ReturnStake(refund.seat, refund.amount);
  } catch (const DatabaseError& error) {
    Report(error);
    return false;
  }
}

// A person whose balance cannot take what they have won has their stake back instead, and the pots are shared out as
// if they had staked nothing. Nothing if the settlement cannot be stored: the hand is then called off.
std::optional<std::vector<int64_t>> PokerRoom::PayWinners() {
  const std::vector<Player>& players = m_Hand->Players();
  std::vector<bool> givenBack(players.size());
  std::vector<int64_t> winnings;
  const auto payOut = [&] {
    winnings = m_Hand->Shares(givenBack);
    for (size_t i = 0; i < players.size(); ++i) {
      if (givenBack[i] || Credit(players[i].seat, winnings[i])) continue;
      givenBack[i] = true;
      return false;
    }
    return true;
  };

  std::vector<int64_t> credited;
  try {
    AsOne([&] {
      PayOutGivingBack(payOut, givenBack);
      credited = winnings;
      for (size_t i = 0; i < players.size(); ++i) {
        if (givenBack[i]) {
          credited[i] = ReturnAllStakes(players[i].seat, players[i].staked);
        } else if (!players[i].folded) {
          RecordResult(players[i].seat, winnings[i] - players[i].staked);
        }
      }
      SettleStakes();
      return true;
    });
  } catch (const std::exception& error) {
    Report(error);
    CallOffHand();
    return std::nullopt;
  }
  m_Hand->Pay(credited);
  return winnings;
}

// Every stake goes back: the bots' from the hand, the people's from what is held.
void PokerRoom::CallOffHand() {
  for (const Player& player : m_Hand->Players()) {
    if (m_Seats[player.seat].isBot) m_Seats[player.seat].botMoney += player.staked;
    m_Stacks[player.seat] = player.stack + player.staked;
  }
  m_Hand.reset();
  AbandonMatch(kAfterFoldWin);
}

void PokerRoom::FinishByFold() {
  if (!PayWinners()) return;
  const Player& winner = *std::ranges::find(m_Hand->Players(), false, &Player::folded);
  const auto pot = static_cast<int>(std::min<int64_t>(m_Hand->Pot(), std::numeric_limits<int>::max()));
  Broadcast("finish_by_fold", ParamObject()
                                  .PutInt("seat", winner.seat)
                                  .PutLong("money_finish", m_Hand->Pot())
                                  .PutLong("update_money", winner.stack)
                                  .PutLong("update_total_money", Balance(winner.seat))
                                  .PutInt("total_bet", pot));
  EndHand(kAfterFoldWin);
}

void PokerRoom::Showdown() {
  const std::optional<std::vector<int64_t>> paid = PayWinners();
  if (!paid) return;
  const std::vector<int64_t>& winnings = *paid;
  const std::vector<Player>& players = m_Hand->Players();
  // The best hand first, so that the main pot is shown before the side pots.
  std::vector<size_t> order(players.size());
  std::iota(order.begin(), order.end(), 0);
  std::erase_if(order, [&](size_t i) { return players[i].folded; });
  std::ranges::stable_sort(order, std::greater(), [&](size_t i) { return m_Hand->BestHandOf(players[i]).strength; });

  ParamArray results;
  double pause = kBeforeWinners;
  for (const size_t i : order) {
    const RankedHand best = m_Hand->BestHandOf(players[i]);
    if (winnings[i] > 0) pause += kPerWinner;
    results.push_back(ParamObject()
                          .PutInt("seat", players[i].seat)
                          .PutInt("show_card", 1)
                          .PutIntArray("cards", players[i].cards)
                          .PutInt("hand_type", static_cast<int>(best.type))
                          .PutIntArray("highest_card", best.cards)
                          .PutInt("number_significant_cards", best.significant)
                          .PutLong("money_win", winnings[i])
                          .PutLong("update_money", players[i].stack)
                          .PutLong("update_total_money", Balance(players[i].seat)));
  }
  Broadcast("finish_match", ParamObject().PutArray("game_result", std::move(results)));
  EndHand(pause);
}

void PokerRoom::EndHand(double pauseSeconds) {
  for (const int seat : PlayingSeats()) m_Stacks[seat] = TableMoney(seat);
  m_Hand.reset();
  EndMatch(pauseSeconds);
}

}  // namespace zv::server
