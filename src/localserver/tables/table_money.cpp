// The money of a table's seats: a person's is in the account, and a bot's in the seat.

#include <algorithm>
#include <stdexcept>

#include "localserver/server.h"
#include "localserver/tables/table_room.h"

namespace zv::server {
namespace {

void ChangeMoney(AccountStore& accounts, Seat& seat, int64_t change) {
  if (change == 0) return;
  if (seat.isBot) {
    seat.botMoney += change;
  } else if (!accounts.ChangeBalance(seat.userId, change)) {
    throw std::range_error("a seat cannot be settled");
  }
}

}  // namespace

int64_t TableRoom::Balance(int seat) const {
  const Seat& holder = m_Seats[seat];
  return holder.isBot || !holder.IsTaken() ? holder.botMoney : m_Server.Accounts().Get(holder.userId).money;
}

int64_t TableRoom::Collect(int seat, int64_t amount) {
  const int64_t taken = std::clamp<int64_t>(amount, 0, Balance(seat));
  ChangeMoney(m_Server.Accounts(), m_Seats[seat], -taken);
  return taken;
}

void TableRoom::Credit(int seat, int64_t amount) {
  if (amount < 0) throw std::range_error("a credit cannot be negative");
  ChangeMoney(m_Server.Accounts(), m_Seats[seat], amount);
}

int64_t TableRoom::Transfer(int from, int to, int64_t amount) {
  Transaction transaction(m_Server.Db());
  const int64_t taken = Collect(from, amount);
  Credit(to, taken);
  transaction.Commit();
  return taken;
}

int64_t TableRoom::Stake(int seat, int64_t amount) {
  Seat& holder = m_Seats[seat];
  if (holder.isBot) return Collect(seat, amount);
  const int64_t taken = std::clamp<int64_t>(amount, 0, Balance(seat));
  if (!m_Server.Stakes().Take(holder.userId, Name(), taken)) throw std::range_error("a seat cannot stake");
  return taken;
}

void TableRoom::ReturnStake(int seat, int64_t amount) {
  if (amount < 0) throw std::range_error("a stake returned cannot be negative");
  if (m_Seats[seat].isBot) return Credit(seat, amount);
  m_Server.Stakes().Return(m_Seats[seat].userId, Name(), amount);
}

void TableRoom::SettleStakes() { m_Server.Stakes().Settle(Name()); }

void TableRoom::RecordResult(int seat, int64_t moneyChange) {
  if (m_Seats[seat].isBot) return;
  m_Server.Db().Run(
      "INSERT INTO table_records VALUES (?1, ?2, ?3 > 0, ?3 < 0, ?3 = 0) ON CONFLICT (user_id, game_id) DO UPDATE "
      "SET win = win + excluded.win, lose = lose + excluded.lose, draw = draw + excluded.draw",
      m_Seats[seat].userId, m_Rules.gameId, moneyChange);
}

}  // namespace zv::server
