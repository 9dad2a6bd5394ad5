/*
 * Runs a match as a chain of timers: StartMatch opens the betting, Deal closes it and hands out
 * cards, and Finish settles when the reveal time is up or shortly after the last hand is shown.
 * m_Players holds the match from StartMatch until Finish clears it, and requests and timers reach
 * a player in it through Find. m_Dealt splits the match in two: bets count before it is set,
 * reveals after. Balances are merely read until Finish, which moves the money as one step.
 */
#include "localserver/betting/bacay/bacay_room.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

#include "localserver/not_stored.h"
#include "localserver/server.h"
#include "localserver/table_games.h"

namespace zv::server {
namespace {

constexpr int kFee = 1000;
constexpr int kMostFeesInBet = 21;
constexpr int kMostFeesInBotBet = 8;

constexpr int kBetSeconds = 8;
constexpr int kRevealSeconds = 12;
constexpr double kBotSoonest = 1.5;
constexpr double kBotLatest = 5;
constexpr double kLastLookSeconds = 1;
constexpr double kResultSeconds = 6;

}  // namespace

// A seat needs three times the fee, 3,000, so that it can pay for the smallest bet even against a
// triple.
BaCayRoom::BaCayRoom(Server& server)
    : TableRoom(server, std::string(kBaCay.room),
                {.gameId = kBaCay.gameId,
                 .seatCount = 6,
                 .fee = kFee,
                 .leastMoney = kFee * bacay::kHighestMultiplier,
                 .botSeats = {3, 1, 4, 5},
                 .startSeconds = 10}) {
  On("game.bet_master", &BaCayRoom::OnBet, Refuse("bet_master", {.intFlag = "can_bet"}));
  On("game.show_cards", [this](Session& player, const ParamObject& /*params*/) { Reveal(SeatOf(player)); });
}

// The bank is won, not handed to whoever sits down.
int BaCayRoom::ChooseHost() const {
  return m_Host != kNoSeat && m_Seats[m_Host].IsTaken() ? m_Host : TableRoom::ChooseHost();
}

void BaCayRoom::StartMatch() {
  AnnounceBanker();
  const std::vector<int> seats = PlayingSeats();
  // Comes after AnnounceBanker, which may change whose balance counts. The limit is what the
  // banker could pay if all the others won triple: 180,000 against three players gives 180,000 / 9
  // = 20,000. It is then held between 1,000 and 21,000.
  const int64_t covered = Balance(m_Host) / (bacay::kHighestMultiplier * (std::ssize(seats) - 1));
  m_BetMax = std::clamp<int64_t>(covered, kFee, kFee * kMostFeesInBet);
  m_Dealt = false;
  m_Revealed.clear();
  for (const int seat : seats) Admit(seat);
  Broadcast("start_bet_money", ParamObject()
                                   .PutLong("bet_min", kFee)
                                   .PutLong("bet_max", m_BetMax)
                                   .PutInt("bet_time", kBetSeconds * kMillisPerSecond));
  m_Timers.After(kBetSeconds, [this] { Deal(); });
}

void BaCayRoom::AnnounceBanker() {
  for (const int seat : TakenSeats()) {
    // Sought by user id, because the seat may have changed hands since the last match; if the
    // winner is gone, the host stays.
    if (m_Seats[seat].userId == m_NextBanker) m_Host = seat;
  }
  m_NextBanker = 0;
  // Stores the new banker and compares with the old one in one go, so an unchanged banker is not
  // announced again.
  if (std::exchange(m_AnnouncedBanker, m_Seats[m_Host].userId) == m_Seats[m_Host].userId) return;
  Broadcast("update_master", ParamObject().PutInt("host_id", m_Host));
}

void BaCayRoom::Admit(int seat) {
  m_Seats[seat].playing = true;
  m_Players.push_back({.seat = seat, .bet = seat == m_Host ? 0 : kFee});
  if (!m_Seats[seat].isBot) return;
  const int fees = m_Server.Rng().Int(1, kMostFeesInBotBet);
  // PlaceBet may refuse the draw: under a limit of 5,000, 7 fees are too much, and the bet stays
  // at the 1,000 set above. A bot that holds the bank is refused as well.
  m_Timers.After(m_Server.Rng().Real(kBotSoonest, kBotLatest), [this, seat, fees] { PlaceBet(seat, kFee * fees); });
}

// The client deals to every occupied seat, so whoever sits down before the deal plays.
void BaCayRoom::OnSeated(int seat) {
  if (!IsPlaying() || m_Dealt) return;
  Admit(seat);
  PlaceBet(seat, kFee);
}

ParamObject BaCayRoom::MatchInfo() const {
  ParamArray bets;
  for (const bacay::Player& player : m_Players) {
    if (player.seat == m_Host) continue;
    bets.push_back(ParamObject()
                       .PutLong("money_bet", player.bet)
                       .PutInt("seat", player.seat)
                       .PutLong("money", Balance(player.seat)));
  }
  return ParamObject().PutBool("is_deal_card", m_Dealt).PutArray("bet_money_info", std::move(bets));
}

void BaCayRoom::OnBet(Session& player, const ParamObject& params) {
  if (!PlaceBet(SeatOf(player), params.GetLong("bet_money")))
    player.Send("bet_master", ParamObject().PutInt("can_bet", 0));
}

bool BaCayRoom::PlaceBet(int seat, int64_t amount) {
  bacay::Player* player = Find(seat);
  // The balance has to cover the bare bet and not its triple, because Settle caps a loss at the
  // player's funds.
  if (!player || m_Dealt || seat == m_Host || amount < kFee || amount > std::min(m_BetMax, Balance(seat))) return false;
  player->bet = amount;
  Broadcast("bet_master", ParamObject().PutInt("can_bet", 1).PutInt("seat", seat).PutLong("bet_money", amount));
  return true;
}

void BaCayRoom::Deal() {
  m_Dealt = true;
  bacay::Cards deck = bacay::Deck();
  m_Server.Rng().Shuffle(deck);
  for (bacay::Player& player : m_Players) {
    // Taken from the end and cut off at once, so no card is dealt twice. Six seats need 18 of the
    // 36 cards.
    player.cards.assign(deck.end() - bacay::kHandSize, deck.end());
    deck.resize(deck.size() - bacay::kHandSize);
    if (SessionAt(player.seat)) continue;
    m_Timers.After(m_Server.Rng().Real(kBotSoonest, kBotLatest), [this, seat = player.seat] { Reveal(seat); });
  }
  for (Session* member : Members()) {
    // Members get their own cards and nobody else's; one who is not in the match gets an empty
    // list.
    const bacay::Player* player = Find(SeatOf(*member));
    member->Send("deal_card", ParamObject()
                                  .PutInt("time_show_card", kRevealSeconds * kMillisPerSecond)
                                  .PutIntArray("cards", player ? player->cards : bacay::Cards{}));
  }
  m_RevealEnds = m_Timers.After(kRevealSeconds, [this] { Finish(); });
}

void BaCayRoom::Reveal(int seat) {
  const bacay::Player* player = Find(seat);
  // A second reveal of the same seat ends here, so the early finish below is set off just once.
  if (!player || !m_Dealt || !m_Revealed.insert(seat).second) return;
  Broadcast("show_cards", ParamObject()
                              .PutInt("seat", seat)
                              .PutInt("total_points", bacay::Points(player->cards))
                              .PutIntArray("cards", player->cards));
  if (m_Revealed.size() == m_Players.size()) m_Timers.After(kLastLookSeconds, [this] { Finish(); });
}

void BaCayRoom::Finish() {
  // The client's clock runs on after an early finish, and must be gone before the next countdown.
  const double pause = std::max(kResultSeconds, m_Timers.SecondsLeft(m_RevealEnds));
  // Comes after the time left was read, as m_RevealEnds is among the timers. If all hands are
  // shown 3 seconds after the deal, Finish runs at 4 and pauses for the remaining 8 seconds rather
  // than 6.
  m_Timers.CancelAll();
  // Settle caps losses and the bank's payments by these funds, so they are taken before any money
  // moves.
  for (bacay::Player& player : m_Players) player.funds = Balance(player.seat);

  // A person whose balance cannot take what they have won has played for nothing, and so has everyone who has lost to
  // a banker whose balance cannot take what the bank has won.
  std::vector<bool> givenBack(m_Players.size());
  std::vector<int64_t> changes;
  // Settles afresh from the placed bets, with those given back at 0, so it can be called again
  // after marking more of them. Losses are collected before wins are credited.
  const auto payOut = [&] {
    std::vector<bacay::Player> bets = m_Players;
    for (size_t i = 0; i < bets.size(); ++i) bets[i].bet = givenBack[i] ? 0 : bets[i].bet;
    changes = bacay::Settle(bets, m_Host);
    for (size_t i = 0; i < bets.size(); ++i) Collect(bets[i].seat, std::max<int64_t>(-changes[i], 0));
    for (size_t i = 0; i < bets.size(); ++i) {
      if (Credit(bets[i].seat, std::max<int64_t>(changes[i], 0))) continue;
      for (size_t j = 0; j < bets.size(); ++j) {
        // If the banker cannot be credited, all who lost are marked; otherwise just the winner
        // whose credit failed.
        if (bets[i].seat == m_Host ? changes[j] < 0 : j == i) givenBack[j] = true;
      }
      return false;
    }
    return true;
  };

  ParamArray results;
  try {
    AsOne([&] {
      PayOutGivingBack(payOut, givenBack);
      for (size_t i = 0; i < m_Players.size(); ++i) {
        const bacay::Player& player = m_Players[i];
        RecordResult(player.seat, changes[i]);
        results.push_back(ParamObject()
                              .PutInt("seat", player.seat)
                              .PutIntArray("cards", player.cards)
                              .PutBool("is_three_of_kind", bacay::IsThreeOfKind(player.cards))
                              .PutLong("total_money", Balance(player.seat))
                              .PutInt("total_point", bacay::Points(player.cards))
                              .PutLong("money_change", changes[i]));
      }
      return true;
    });
  } catch (const std::exception& error) {
    // Nothing is taken before the settlement, so nothing has moved, and nothing is held to be given back.
    Report(error);
    fmt::print(stderr, "server: a settlement of {} could not be stored, and the match was played for nothing\n",
               Name());
    // m_NextBanker has been 0 since AnnounceBanker, so nobody wins the bank by this match.
    m_Players.clear();
    return EndMatch(pause);
  }

  // Sent after AsOne has returned, so that clients hear of no result that was not stored.
  Broadcast("finish_match", ParamObject().PutArray("game_result", std::move(results)));
  m_NextBanker = m_Seats[bacay::NextBanker(m_Players, m_Host)].userId;
  m_Players.clear();
  EndMatch(pause);
}

// Null for a seat outside the match, and for any seat between matches. The pointer lasts until
// Admit adds a player or the list is cleared.
bacay::Player* BaCayRoom::Find(int seat) {
  const auto found = std::ranges::find(m_Players, seat, &bacay::Player::seat);
  return found == m_Players.end() ? nullptr : &*found;
}

}  // namespace zv::server
