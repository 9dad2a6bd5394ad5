/*
 * Runs the betting and settlement of a dice game in which two sides stake against each other.
 * Stakes from players and bots gather in m_Stakes, which OpenBetting empties for the new round.
 * Settle first gives back what the heavier side has too much, so that both sides have equal sums
 * at risk, and then pays each player once on the sum of their stakes. A player may stake several
 * times in a round but on one side only; OnBet enforces this and TotalOf relies on it.
 */
#include "localserver/minigames/taixiu/tai_xiu_room.h"

#include <set>

#include "localserver/not_stored.h"
#include "localserver/server.h"

namespace zv::server {
namespace {

constexpr int kBettingSeconds = 25;
// The client shows the dice after 2.05 s, and needs the settlement by then; a squeeze lasts 7 s more.
constexpr double kSettleSeconds = 1.5;
constexpr int kPauseSeconds = 12;

// Three dice give 3 to 18, and 11 or more comes up in 108 of the 216 throws, so both sides have
// the same chance.
constexpr int kLeastTai = 11;
// Twice this still fits the ints of the log.
constexpr int64_t kMostStake = 1'000'000'000;
constexpr int kLogLength = 50;
constexpr int kBotCrowd = 400;
constexpr int kMostBotBetsASecond = 5;
constexpr int64_t kBotStakes[] = {1'000, 2'000, 5'000, 10'000, 20'000, 50'000, 100'000, 200'000, 500'000};
constexpr double kBotsTakeLighterSide = 0.8;

}  // namespace

TaiXiuRoom::TaiXiuRoom(Server& server)
    : DiceRoom(server, "Room Minigame Tai Xiu", {kBettingSeconds, kSettleSeconds, kPauseSeconds}) {
  // The order of the columns matters: SettlePlayer inserts its values by position, without naming
  // them.
  server.Db().AddSchema(
      "CREATE TABLE IF NOT EXISTS tai_xiu_log (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES "
      "accounts(id), session INTEGER, gen_date INTEGER, bet_type INTEGER, dice1 INTEGER, dice2 INTEGER, "
      "dice3 INTEGER, result_type INTEGER, bet_money INTEGER, return_money INTEGER, win_money INTEGER);");
  On("minigame_taixiu.minigame_taixiu_get_table_info", &TaiXiuRoom::OnTableInfo);
  On("minigame_taixiu.minigame_taixiu_bet", &TaiXiuRoom::OnBet,
     Refuse("minigame_taixiu_bet", {.flag = "is", .text = "r", .money = "mr"}));
  On("minigame_taixiu.minigame_taixiu_leave_room", [this](Session& player, const ParamObject&) { Remove(player); });
  // Registered with the server itself and not through the room's On. The handler keeps a pointer
  // to this room.
  server.On("lobby.get_log_taixiu", [this](Session& player, const ParamObject&) { SendLog(player); });
}

// Dice are held as 0 to 5, so one is added to each to get its face: {2, 3, 3} shows 3, 4 and 4,
// which make 11 and give kTai.
TaiXiuRoom::Side TaiXiuRoom::Winner(const Dice& dice) {
  return (dice[0] + 1) + (dice[1] + 1) + (dice[2] + 1) >= kLeastTai ? kTai : kXiu;
}

void TaiXiuRoom::OpenBetting() {
  m_Stakes.clear();
  Broadcast("minigame_taixiu_new_match", ParamObject().PutInt("t", kBettingSeconds).PutLong("im", Round()));
}

void TaiXiuRoom::PlaceBotBets() {
  Random& rng = m_Server.Rng();
  for (int bets = rng.Int(1, kMostBotBetsASecond); bets > 0; --bets) {
    // Equality with the draw flips the choice when the draw fails: the lighter side is taken with
    // a chance of 0.8, the other one otherwise. Level sides count as kXiu being lighter. The
    // totals are taken anew for each bet, so a bot sees the stakes of those before it.
    const Side side = (Total(kTai) < Total(kXiu)) == rng.Chance(kBotsTakeLighterSide) ? kTai : kXiu;
    // Odd and even bots keep to their own sides.
    m_Stakes.push_back({kFirstBotId + 2 * rng.Int(0, kBotCrowd / 2) + side, side, rng.Pick(kBotStakes)});
  }
  Broadcast("minigame_taixiu_update_match", Totals());
}

void TaiXiuRoom::AnnounceThrow() { Broadcast("minigame_taixiu_result_match", TotalsAndDice()); }

void TaiXiuRoom::Settle(Outbox& outbox) {
  // Must come before the payouts, as TotalOf adds up the returned parts that this sets.
  ReturnUnmatchedStakes();
  // Members without a stake are told the result too, and players who staked but are no longer
  // members still get their money. The set settles someone who is both, or who staked more than
  // once, a single time. Bots are left out.
  std::set<int> players;
  for (const Session* member : Members()) players.insert(member->UserId());
  for (const Stake& stake : m_Stakes) {
    if (stake.userId < kFirstBotId) players.insert(stake.userId);
  }
  for (const int userId : players) SettlePlayer(TotalOf(userId), outbox);
}

// What the heavier side has staked beyond the other goes back, the latest stakes first.
void TaiXiuRoom::ReturnUnmatchedStakes() {
  // With level sides this picks kXiu, but the excess is 0 and nothing goes back.
  const Side heavier = Total(kTai) > Total(kXiu) ? kTai : kXiu;
  int64_t excess = std::abs(Total(kTai) - Total(kXiu));
  for (auto stake = m_Stakes.rbegin(); stake != m_Stakes.rend(); ++stake) {
    if (stake->side != heavier) continue;
    // If one side holds 500 and then 300 against 400, the excess is 400: the later stake gets all
    // its 300 back and the earlier one 100, which leaves 400 on each side.
    stake->returned = std::min(stake->amount, excess);
    excess -= stake->returned;
  }
}

void TaiXiuRoom::SettlePlayer(const Stake& total, Outbox& outbox) {
  const Dice& dice = LastDice();
  const Side winner = Winner(dice);
  // Only the matched part is at risk. Of a stake of 500 with 100 returned, a win pays 2 * 400, the
  // player's own 400 included, plus the 100; a loss costs 400.
  const int64_t matched = total.amount - total.returned;
  int64_t won = total.side == winner ? 2 * matched : 0;
  int64_t returned = total.returned;
  int64_t lost = won > 0 ? 0 : matched;
  // When the payout fails, the round counts as neither won nor lost for this player: the stakes go
  // back instead, and the log and the message below report that.
  if (!PayOut(total.userId, won + returned)) {
    won = lost = 0;
    returned = ReturnStakes(total.userId);
  }
  if (total.amount > 0) {
    // NULL lets SQLite assign the id; the other values follow the order of the table's columns.
    m_Server.Db().Run("INSERT INTO tai_xiu_log VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", total.userId, Round(),
                      m_Server.Time().UnixMillis(), int{total.side}, dice[0] + 1, dice[1] + 1, dice[2] + 1, int{winner},
                      total.amount, returned, won);
  }
  // Null for a player who is not in the room, whose result is then only in the log. The balance is
  // read after the payout, so it includes it.
  if (Session* player = FindMember(total.userId)) {
    outbox.Add(total.userId, "minigame_taixiu_finish_match",
               ParamObject()
                   .PutLong("tmb", total.amount)
                   .PutInt("t", winner)
                   .PutInt("bt", total.side)
                   .PutLong("mw", won)
                   .PutLong("mr", returned)
                   .PutLong("ml", lost)
                   .PutLong("m", player->Money()));
  }
}

void TaiXiuRoom::OnTableInfo(Session& player, const ParamObject& /*params*/) {
  ParamArray history;
  for (const auto& [round, dice] : History()) {
    std::string faces;
    // The faces are run together as digits: dice {0, 3, 5} become "146".
    for (const int die : dice) faces += std::to_string(die + 1);
    history.push_back(ParamObject().PutLong("mi", round).PutInt("t", Winner(dice)).PutString("statistic", faces));
  }
  // A player has one side a round, so at most one of the two own amounts below is above 0.
  const Stake own = TotalOf(player.UserId());
  player.Send("minigame_taixiu_get_table_info", TotalsAndDice()
                                                    .PutLong("im", Round())
                                                    .PutLong("tmbt", own.side == kTai ? own.amount : 0)
                                                    .PutLong("tmbx", own.side == kXiu ? own.amount : 0)
                                                    .PutBool("imp", IsBetting())
                                                    .PutInt("tr", SecondsLeft())
                                                    .PutInt("tf", kPauseSeconds)
                                                    .PutLong("m", player.Money())
                                                    .PutArray("hs", std::move(history)));
}

void TaiXiuRoom::OnBet(Session& player, const ParamObject& params) {
  const int64_t amount = params.GetLong("money");
  const auto side = static_cast<Side>(params.GetIntIn("type", kXiu, kTai));
  // Taken before the new stake is added, which is why the reply adds the amount to it.
  const Stake own = TotalOf(player.UserId());
  const auto refuse = [&](std::string_view reason) {
    player.Send("minigame_taixiu_bet", ParamObject().PutBool("is", false).PutString("r", reason));
  };
  if (!IsBetting()) return refuse(kBettingClosed);
  if (own.amount > 0 && own.side != side) return refuse("Bạn đã đặt cửa bên kia trong phiên này!");
  // The limit is for all of a player's stakes in the round: after 900,000,000 at most 100,000,000
  // more is taken. Subtracting from the limit, instead of adding to the request, keeps a huge
  // amount from overflowing.
  if (amount <= 0 || amount > kMostStake - own.amount) return refuse(kBadStake);
  Transaction bet(m_Server.Db());
  if (!TakeStake(player.UserId(), amount)) {
    refuse(kNotEnoughMoney);
    return bet.Commit();
  }
  player.Send("minigame_taixiu_bet", ParamObject()
                                         .PutBool("is", true)
                                         .PutLong("tmb", own.amount + amount)
                                         .PutLong("mr", player.Money())
                                         .PutInt("t", side));
  bet.Commit();
  // The round counts the stake only once it is held.
  m_Stakes.push_back({player.UserId(), side, amount});
  Broadcast("minigame_taixiu_update_match", Totals());
}

void TaiXiuRoom::SendLog(Session& player) {
  ParamArray log;
  for (const Row& row : m_Server.Db().Query(
           "SELECT id, session, gen_date, bet_type, dice1, dice2, dice3, result_type, bet_money, return_money, "
           "win_money FROM tai_xiu_log WHERE user_id = ? ORDER BY id DESC LIMIT ?",
           player.UserId(), kLogLength)) {
    ParamObject entry;
    entry.PutString("name", player.Nick()).PutInt("id", row.Int(0)).PutInt("session", row.Int(1));
    entry.PutLong("gen_date", row.Long(2));
    // The first three columns are read above. The keys must stay in the order of the SELECT, since
    // the column number simply counts along with them.
    size_t column = 3;
    for (const char* key :
         {"bet_type", "dice1", "dice2", "dice3", "result_type", "bet_money", "return_money", "win_money"}) {
      entry.PutInt(key, row.Int(column++));
    }
    log.push_back(std::move(entry));
  }
  player.Send("get_log_taixiu", ParamObject().PutArray("log_taixiu", std::move(log)));
}

// Adds up the stakes as placed, bots' included; parts given back at settlement are not taken off.
int64_t TaiXiuRoom::Total(Side side) const {
  int64_t total = 0;
  for (const Stake& stake : m_Stakes) total += stake.side == side ? stake.amount : 0;
  return total;
}

// The side is that of the last stake, which holds for all of them because OnBet refuses a second
// side. Without stakes it is kXiu, so check the amount before using the side.
TaiXiuRoom::Stake TaiXiuRoom::TotalOf(int userId) const {
  Stake total{userId, kXiu, 0};
  for (const Stake& stake : m_Stakes) {
    if (stake.userId == userId)
      total = {userId, stake.side, total.amount + stake.amount, total.returned + stake.returned};
  }
  return total;
}

ParamObject TaiXiuRoom::Totals() const {
  // Sets, so that someone who stakes twice counts as one player. The side is the index, which
  // needs its values to stay 0 and 1.
  std::set<int> players[2];
  for (const Stake& stake : m_Stakes) players[stake.side].insert(stake.userId);
  return ParamObject()
      .PutInt("tut", static_cast<int>(players[kTai].size()))
      .PutInt("tux", static_cast<int>(players[kXiu].size()))
      .PutLong("tmt", Total(kTai))
      .PutLong("tmx", Total(kXiu));
}

ParamObject TaiXiuRoom::TotalsAndDice() const {
  const Dice& dice = LastDice();
  return Totals().PutInt("d1", dice[0] + 1).PutInt("d2", dice[1] + 1).PutInt("d3", dice[2] + 1);
}

}  // namespace zv::server
