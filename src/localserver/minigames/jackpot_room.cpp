/*
 * Runs the betting and the jackpots shared by the jackpot mini-games. A bet is checked, paid,
 * dealt and settled against the jackpot within one transaction, and what differs between games
 * comes from m_Setup, CountBets, Deal, PutWins and PutPayTable. There is one jackpot for each game
 * and bet size; it lives in the database and is read afresh whenever it is needed, so the room
 * keeps no copy that a rollback could leave wrong.
 */
#include "localserver/minigames/jackpot_room.h"

#include <algorithm>

#include "localserver/minigames/mini_poker.h"
#include "localserver/minigames/slots.h"
#include "localserver/not_stored.h"
#include "localserver/server.h"

namespace zv::server {
namespace {

// Whole-number division: a stake of 250 adds 2, and one below 100 adds nothing.
constexpr int kStakesPerContribution = 100;
// A jackpot and a win together must fit the replies' 32-bit amounts.
constexpr int kMostJackpot = 1'000'000'000;
constexpr int kLogLength = 50;
// The client is in the lobby by then.
constexpr double kFirstPushSeconds = 1;

// The key on game and bet lets a spin overwrite its jackpot's row. The rising id of the wins gives
// the log its order.
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS jackpots (
    game TEXT NOT NULL, bet INTEGER NOT NULL, amount INTEGER NOT NULL, PRIMARY KEY (game, bet));
  CREATE TABLE IF NOT EXISTS jackpot_wins (
    id INTEGER PRIMARY KEY, game TEXT NOT NULL, nick TEXT NOT NULL, bet INTEGER NOT NULL, amount INTEGER NOT NULL,
    won_at INTEGER NOT NULL);
)";

}  // namespace

// The base class is built first, so it reads the game's name before setup is moved from. That name
// also makes up the commands below.
JackpotRoom::JackpotRoom(Server& server, Setup setup) : GameRoom(server, setup.game + "_0"), m_Setup(std::move(setup)) {
  const std::string extension = m_Setup.game + ".";
  On(extension + Reply("get_table_info"), &JackpotRoom::OnTableInfo);
  On(extension + Reply("bet"), &JackpotRoom::OnBet, Refuse(Reply("bet"), {.intFlag = "can_bet", .money = "money"}));
  On(extension + Reply("leave_room"), [this](Session& player, const ParamObject&) { Remove(player); });
  server.On("lobby.play_" + m_Setup.game, [this](Session& player, const ParamObject&) {
    player.Send("play_" + m_Setup.game, ParamObject().PutString("room_name", Name()));
  });
  server.On("lobby." + m_Setup.logName,
            [this](Session& player, const ParamObject&) { player.Send(m_Setup.logName, JackpotLog()); });
  server.OnLogin([this](Session& player) {
    // Keeps the user id, not the session, which may be gone when the timer fires. A player who has
    // left the lobby by then gets nothing.
    m_Timers.After(kFirstPushSeconds, [this, userId = player.UserId()] {
      if (Session* inLobby = m_Server.FindRoom(kLobbyRoom)->FindMember(userId)) PushJackpots(*inLobby);
    });
  });
}

void JackpotRoom::OnTableInfo(Session& player, const ParamObject& /*params*/) {
  ParamObject table = Jackpots();
  table.PutLong("money", player.Money()).PutInt("type", 0);
  table.PutIntArray("bets", {m_Setup.bets.begin(), m_Setup.bets.end()});
  ParamObject info;
  PutPayTable(info);
  player.Send(Reply("get_table_info"), info.PutArray("bets_arr", {table}));
  PushJackpots(player);
}

// A spin is stored whole or not at all: one whose win the balance cannot take, or whose writes fail, takes nothing and
// leaves the jackpot as it was.
void JackpotRoom::OnBet(Session& player, const ParamObject& params) {
  const int bet = params.GetInt("bet_money");
  const int count = CountBets(params);
  // The bet must be one of the configured sizes, since it also selects the jackpot's row. A count
  // of zero marks a choice that cannot be played.
  if (count == 0 || std::ranges::count(m_Setup.bets, bet) == 0) return RefuseBet(player, "Mức cược không hợp lệ!");

  Transaction spin(m_Server.Db());
  if (!player.Pay(bet * count)) {
    RefuseBet(player, "Bạn không đủ tiền để đặt cược!");
    return spin.Commit();
  }
  Outcome outcome = Deal(bet, count);
  // The share comes from the whole stake but goes to the jackpot of the single bet: 3 bets of
  // 1,000 add 30 to the one for 1,000.
  const int jackpot = SettleJackpot(player, bet, bet * count, outcome.winsJackpot);
  player.Earn(outcome.win + jackpot);
  PutWins(outcome.reply, outcome.win, jackpot);
  // A game takes one reply a frame, and the main scene would take a push that came right behind the answer.
  for (Session* member : Members()) PushJackpots(*member);
  // The balance is read after Earn, so it already includes the win.
  player.Send(Reply("bet"), std::move(outcome.reply.PutInt("can_bet", 1).PutLong("money", player.Money())));
  spin.Commit();
}

void JackpotRoom::RefuseBet(Session& player, std::string_view message) const {
  player.Send(Reply("bet"), ParamObject().PutInt("can_bet", 0).PutString("message", message));
}

// Adds the stake's share before looking at the result, so a winner also takes their own share.
// With 500,000 in the jackpot and a stake of 3,000, a win returns 500,030 and puts the jackpot
// back to its seed; a loss stores 500,030 and returns 0.
int JackpotRoom::SettleJackpot(const Session& player, int bet, int stake, bool won) {
  Database& db = m_Server.Db();
  const int amount = std::min(Jackpot(bet) + stake / kStakesPerContribution, kMostJackpot);
  db.Run("INSERT OR REPLACE INTO jackpots VALUES (?, ?, ?)", m_Setup.game, bet, won ? bet * m_Setup.seedBets : amount);
  if (!won) return 0;
  db.Run("INSERT INTO jackpot_wins (game, nick, bet, amount, won_at) VALUES (?, ?, ?, ?, ?)", m_Setup.game,
         player.Nick(), bet, amount, m_Server.Time().UnixMillis());
  return amount;
}

// Before the first stored spin at this bet there is no row, and the jackpot is its seed, the bet
// times seedBets.
int JackpotRoom::Jackpot(int bet) const {
  const auto row = m_Server.Db().QueryOne("SELECT amount FROM jackpots WHERE game = ? AND bet = ?", m_Setup.game, bet);
  return row ? row->Int(0) : bet * m_Setup.seedBets;
}

ParamObject JackpotRoom::Jackpots() const {
  ParamArray entries;
  for (const int bet : m_Setup.bets)
    entries.push_back(ParamObject().PutInt("bet", bet).PutLong("jackpot", Jackpot(bet)));
  return ParamObject().PutArray("arr_jackpot", std::move(entries));
}

// Does nothing for a game that does not push, so callers need not ask.
void JackpotRoom::PushJackpots(Session& player) const {
  if (m_Setup.pushesJackpots) player.Send(Reply("update_jackpot"), Jackpots());
}

ParamObject JackpotRoom::JackpotLog() const {
  ParamArray entries;
  // Newest first. The indexes below follow the order of the selected columns, so the two must
  // change together.
  for (const Row& row :
       m_Server.Db().Query("SELECT bet, won_at, amount, nick FROM jackpot_wins WHERE game = ? ORDER BY id DESC LIMIT ?",
                           m_Setup.game, kLogLength)) {
    ParamObject& entry = entries.emplace_back();
    entry.PutInt("bet", row.Int(0)).PutLong("gen_date", row.Long(1));
    entry.PutLong("money", row.Long(2)).PutString("fb_name", row.Text(3));
  }
  return ParamObject().PutArray("jackpots", std::move(entries));
}

void InstallJackpotGames(Server& server) {
  // The tables are declared before the rooms that query them are added.
  server.Db().AddSchema(kSchema);
  server.Add<SlotMachineRoom>();
  server.Add<EasterEggRoom>();
  server.Add<MiniPokerRoom>();
}

}  // namespace zv::server
