#include "localserver/minigames/dice_room.h"

#include <cmath>
#include <stdexcept>

#include "localserver/guarded.h"
#include "localserver/server.h"

namespace zv::server {
namespace {

constexpr size_t kHistoryLength = 20;
constexpr int64_t kRoundNumbers = 10'000'000;
constexpr int kFaces = 6;

}  // namespace

DiceRoom::DiceRoom(Server& server, std::string name, const Timing& timing)
    : GameRoom(server, std::move(name)), m_Timing(timing) {
  server.Db().AddSchema(
      "CREATE TABLE IF NOT EXISTS held_winnings (user_id INTEGER NOT NULL REFERENCES accounts(id), "
      "room TEXT NOT NULL, amount INTEGER NOT NULL);");
  // A client that changes screens closes its mini-games without a word.
  server.OnMove([this](Session& player) { Remove(player); });
  // The server may be stopping, and no stake may go down with it.
  server.OnLogout([this](Session& /*player*/) {
    if (IsEmpty()) FallAsleep();
  });
}

int DiceRoom::SecondsLeft() const { return static_cast<int>(std::lround(m_Timers.SecondsLeft(m_PhaseEnd))); }

bool DiceRoom::PayOut(int userId, int64_t amount) {
  if (amount < 0) throw std::range_error("a payout cannot be negative");
  if (amount == 0) return true;
  if (FindMember(userId)) return m_Server.Accounts().ChangeBalance(userId, amount);
  m_Server.Db().Run("INSERT INTO held_winnings VALUES (?, ?, ?)", userId, Name(), amount);
  return true;
}

int64_t DiceRoom::ReturnStakes(int userId) { return m_Server.Stakes().ReturnAll(userId, Name(), m_Round); }

bool DiceRoom::TakeStake(int userId, int64_t amount) { return m_Server.Stakes().Take(userId, Name(), m_Round, amount); }

void DiceRoom::OnJoin(Session& player) {
  // While writes fail, the winnings wait for another return.
  Guarded("held winnings", [&] { PayHeldWinnings(player); });
  if (m_Phase == Phase::kAsleep) Wake();
}

// What the balance cannot take waits for a later return.
void DiceRoom::PayHeldWinnings(Session& player) {
  Database& db = m_Server.Db();
  for (const Row& held :
       db.Query("SELECT rowid, amount FROM held_winnings WHERE user_id = ? AND room = ?", player.UserId(), Name())) {
    Transaction payment(db);
    if (db.Run("DELETE FROM held_winnings WHERE rowid = ?", held.Long(0)) == 1 &&
        m_Server.Accounts().ChangeBalance(player.UserId(), held.Long(1))) {
      payment.Commit();
    }
  }
}

// The room looks as if the bots had played on: its numbers follow the clock, and it has a past.
void DiceRoom::Wake() {
  const int64_t roundMillis = int64_t{kMillisPerSecond} * (m_Timing.betting + m_Timing.pause);
  m_Round = std::max(m_Round, m_Server.Time().UnixMillis() / roundMillis % kRoundNumbers);
  while (m_History.size() < kHistoryLength) {
    ++m_Round;
    RecordThrow();
  }
  StartRound();
}

void DiceRoom::StartRound() {
  if (IsEmpty()) return FallAsleep();
  ++m_Round;
  m_Phase = Phase::kBetting;
  m_PhaseEnd = m_Timers.After(m_Timing.betting, [this] { ThrowDice(); });
  for (int second = 1; second < m_Timing.betting; ++second) m_Timers.After(second, [this] { PlaceBotBets(); });
  OpenBetting();
}

void DiceRoom::ThrowDice() {
  m_Phase = Phase::kThrown;
  RecordThrow();
  m_Timers.After(m_Timing.settle, [this] { FinishRound(); });
  m_PhaseEnd = m_Timers.After(m_Timing.pause, [this] { StartRound(); });
  AnnounceThrow();
}

// A settlement that cannot be stored tells nobody anything, and gives the stakes back; the next round comes all the
// same.
void DiceRoom::FinishRound() {
  m_Phase = Phase::kSettled;
  Outbox outbox;
  try {
    Transaction transaction(m_Server.Db());
    Settle(outbox);
    m_Server.Stakes().Settle(Name(), m_Round);
    transaction.Commit();
  } catch (const DatabaseError& error) {
    Report(error);
    m_Server.Stakes().Abandon(Name(), m_Round);
    return;
  }
  outbox.Deliver(*this);
}

void DiceRoom::RecordThrow() {
  Dice dice{};
  for (int& die : dice) die = m_Server.Rng().Int(0, kFaces - 1);
  m_History.push_back({m_Round, dice});
  if (m_History.size() > kHistoryLength) m_History.pop_front();
}

void DiceRoom::FallAsleep() {
  if (m_Phase == Phase::kBetting) ThrowDice();
  if (m_Phase == Phase::kThrown) FinishRound();
  m_Timers.CancelAll();
  m_Phase = Phase::kAsleep;
}

}  // namespace zv::server
