/*
 * Runs the betting on six symbols within the round cycle that DiceRoom drives. Bets collect in
 * m_Stakes and m_Totals while betting is open; after the throw the totals and dice are announced,
 * and Settle pays from m_Stakes. The totals are for display and include the bots' bets, which
 * touch no balance. Each player's stake is also held in the database through TakeStake, so
 * m_Stakes has to agree with what is held there.
 */
#include "localserver/minigames/baucua/bau_cua_room.h"

#include <algorithm>
#include <numeric>

#include "localserver/not_stored.h"
#include "localserver/server.h"

namespace zv::server {
namespace {

constexpr int kBettingSeconds = 25;
// The doors light a second after the throw, and the client's win popup lasts 6.2 s.
constexpr double kSettleSeconds = 2.5;
constexpr int kPauseSeconds = 9;

constexpr std::array kChips{500, 1'000, 5'000, 10'000, 50'000};
constexpr int kMostBotBetsASecond = 4;

template <class Value, size_t kCount>
std::vector<Value> List(const std::array<Value, kCount>& values) {
  return {values.begin(), values.end()};
}

// Zero is allowed because a bet lists an amount for every symbol, including those the player
// leaves alone.
bool IsChipOrNothing(int64_t amount) { return amount == 0 || std::ranges::count(kChips, amount) > 0; }

}  // namespace

BauCuaRoom::BauCuaRoom(Server& server)
    : DiceRoom(server, "baucua_0", {kBettingSeconds, kSettleSeconds, kPauseSeconds}) {
  // Registered on the server, as the player is not in the room yet. It only tells the client the
  // room's name and joins nobody.
  server.On("lobby.play_baucua", [this](Session& player, const ParamObject&) {
    player.Send("play_baucua", ParamObject().PutString("room_name", Name()));
  });
  On("baucua.baucua_get_table_info", &BauCuaRoom::OnTableInfo);
  On("baucua.baucua_bet", &BauCuaRoom::OnBet,
     Refuse("baucua_bet", {.flag = "is_success", .text = "reason", .money = "money_remain"}));
  On("baucua.baucua_leave_room", [this](Session& player, const ParamObject&) { Remove(player); });
}

void BauCuaRoom::OpenBetting() {
  m_Stakes.clear();
  m_Totals = {};
  Broadcast("baucua_new_match", ParamObject().PutLong("id_match", Round()).PutInt("time_remain", kBettingSeconds));
}

void BauCuaRoom::PlaceBotBets() {
  Random& rng = m_Server.Rng();
  for (int bets = rng.Int(1, kMostBotBetsASecond); bets > 0; --bets) {
    const int symbol = rng.Int(0, static_cast<int>(m_Totals.size()) - 1);
    m_Totals[symbol] += rng.Pick(kChips);
  }
  Broadcast("baucua_update_match", Totals());
}

// The throw is already in the history when this runs, so LastDice is this round's. Winnings follow
// later, in Settle.
void BauCuaRoom::AnnounceThrow() {
  Broadcast("baucua_result_match", TotalsAndHistory().PutIntArray("items", List(LastDice())));
}

// Goes through everyone with an entry, including players who have left: PayOut keeps their
// winnings and no message is made for them. Example: for dice 2, 2, 5, a stake of 1,000 on symbol
// 2 gives 3,000, 500 on symbol 5 gives 1,000 and 500 on symbol 0 gives nothing, so won is 4,000.
void BauCuaRoom::Settle(Outbox& outbox) {
  for (const auto& [userId, stakes] : m_Stakes) {
    int64_t won = 0;
    for (size_t symbol = 0; symbol < stakes.size(); ++symbol) {
      const int64_t hits = std::ranges::count(LastDice(), static_cast<int>(symbol));
      if (hits > 0) won += stakes[symbol] * (1 + hits);
    }
    // On a failed payout the client is shown what was returned instead, which may be 0.
    if (!PayOut(userId, won)) won = ReturnStakes(userId);
    if (Session* player = FindMember(userId)) {
      outbox.Add(userId, "baucua_finish_match",
                 ParamObject()
                     .PutLong("total_money_win", won)
                     .PutLong("money", player->Money())
                     .PutIntArray("result", List(LastDice())));
    }
  }
}

void BauCuaRoom::OnTableInfo(Session& player, const ParamObject& /*params*/) {
  ParamObject info = TotalsAndHistory();
  // The lookup adds a row of zeros for a player who has not bet, so Settle will send them a result
  // with a win of 0.
  info.PutLongArray("bets", List(m_Stakes[player.UserId()]))
      .PutIntArray("unit_bets", List(kChips))
      .PutLong("money", player.Money())
      .PutLong("id_match", Round())
      .PutBool("is_playing", IsBetting());
  // During betting LastDice is still the previous round's, so the dice are sent only once this
  // round's are thrown.
  if (IsBetting()) {
    info.PutInt("time_remain", SecondsLeft());
  } else {
    info.PutIntArray("items", List(LastDice())).PutInt("time_finish", SecondsLeft());
  }
  player.Send("baucua_get_table_info", std::move(info));
}

// Bets in one round add up: each request is put on top of what the player already has, and the
// reply carries the sum.
void BauCuaRoom::OnBet(Session& player, const ParamObject& params) {
  const std::vector<int64_t> bets = params.GetLongArray("bets");
  const auto refuse = [&](std::string_view reason) {
    player.Send("baucua_bet", ParamObject().PutBool("is_success", false).PutString("reason", reason));
  };
  if (!IsBetting()) return refuse(kBettingClosed);
  // The size check also guards the indexing below, since the client chooses the array's length.
  if (bets.size() != m_Totals.size() || !std::ranges::all_of(bets, IsChipOrNothing)) return refuse(kBadStake);
  Transaction bet(m_Server.Db());
  if (!TakeStake(player.UserId(), std::reduce(bets.begin(), bets.end()))) {
    refuse(kNotEnoughMoney);
    return bet.Commit();
  }
  const auto held = m_Stakes.find(player.UserId());
  // A copy, so that an exception before the commit leaves the round's stakes and totals untouched.
  Stakes own = held == m_Stakes.end() ? Stakes{} : held->second;
  for (size_t symbol = 0; symbol < bets.size(); ++symbol) own[symbol] += bets[symbol];
  player.Send("baucua_bet", ParamObject()
                                .PutBool("is_success", true)
                                .PutLong("money_remain", player.Money())
                                .PutLongArray("bets", List(own)));
  bet.Commit();
  // The round counts the stakes only once they are held.
  m_Stakes[player.UserId()] = own;
  for (size_t symbol = 0; symbol < bets.size(); ++symbol) m_Totals[symbol] += bets[symbol];
  Broadcast("baucua_update_match", Totals());
}

ParamObject BauCuaRoom::Totals() const { return ParamObject().PutLongArray("total_bets", List(m_Totals)); }

ParamObject BauCuaRoom::TotalsAndHistory() const {
  ParamArray history;
  for (const auto& [round, dice] : History()) {
    history.push_back(ParamObject().PutLong("id_match", round).PutIntArray("result", List(dice)));
  }
  return Totals().PutArray("history", std::move(history));
}

}  // namespace zv::server
