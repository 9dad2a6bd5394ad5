#include "localserver/minigames/dice_room.h"

#include <cmath>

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

void DiceRoom::PayOut(int userId, int64_t amount) {
  if (amount == 0) return;
  if (Session* player = FindMember(userId)) return player->Earn(amount);
  m_Server.Db().Run("INSERT INTO held_winnings VALUES (?, ?, ?)", userId, Name(), amount);
}

void DiceRoom::OnJoin(Session& player) {
  PayHeldWinnings(player);
  if (m_Phase == Phase::kAsleep) Wake();
}

void DiceRoom::PayHeldWinnings(Session& player) {
  Database& db = m_Server.Db();
  Transaction transaction(db);
  for (const Row& held :
       db.Query("DELETE FROM held_winnings WHERE user_id = ? AND room = ? RETURNING amount", player.UserId(), Name())) {
    player.Earn(held.Long(0));
  }
  transaction.Commit();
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

void DiceRoom::FinishRound() {
  m_Phase = Phase::kSettled;
  Transaction transaction(m_Server.Db());
  Settle();
  m_Server.Stakes().Settle(Name());
  transaction.Commit();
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
