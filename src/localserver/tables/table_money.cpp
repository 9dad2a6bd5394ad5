// The money of a table's seats: a person's is in the account, and a bot's in the seat.

#include <algorithm>
#include <stdexcept>

#include "localserver/guarded.h"
#include "localserver/server.h"
#include "localserver/tables/table_room.h"

namespace zv::server {
namespace {

// False, with nothing changed, if a person's balance would fall below nothing or rise above the most it may hold.
bool ChangeMoney(AccountStore& accounts, Seat& seat, int64_t change) {
  // A change of nothing succeeds without touching the account.
  if (change == 0) return true;
  if (!seat.isBot) return accounts.ChangeBalance(seat.userId, change);
  seat.botMoney += change;
  return true;
}

}  // namespace

int64_t TableRoom::Balance(int seat) const {
  const Seat& holder = m_Seats[seat];
  // A free seat reads its own `botMoney`, which is 0 after Unseat, so no account is looked up for
  // user id 0.
  return holder.isBot || !holder.IsTaken() ? holder.botMoney : m_Server.Accounts().Get(holder.userId).money;
}

int64_t TableRoom::Collect(int seat, int64_t amount) {
  // A negative amount becomes 0 and one above the balance becomes the balance: asked for 5,000, a
  // seat with 3,200 gives 3,200.
  const int64_t taken = std::clamp<int64_t>(amount, 0, Balance(seat));
  if (!ChangeMoney(m_Server.Accounts(), m_Seats[seat], -taken)) throw std::range_error("a seat cannot pay");
  return taken;
}

bool TableRoom::Credit(int seat, int64_t amount) {
  if (amount < 0) throw std::range_error("a credit cannot be negative");
  return ChangeMoney(m_Server.Accounts(), m_Seats[seat], amount);
}

int64_t TableRoom::Transfer(int from, int to, int64_t amount) try {
  int64_t taken = 0;
  const bool moved = AsOne([&] {
    // Limited to the payer's balance before the credit, so that the receiver gets exactly what
    // Collect then takes.
    taken = std::clamp<int64_t>(amount, 0, Balance(from));
    // Credited first: a credit that fails changes nothing.
    if (!Credit(to, taken)) return false;
    Collect(from, taken);
    return true;
  });
  return moved ? taken : 0;
} catch (const DatabaseError& error) {
  // A storage failure is reported and looks to the caller like a payment of 0. Other exceptions,
  // such as those of Collect, pass through.
  Report(error);
  return 0;
}

bool TableRoom::AsOne(const std::function<bool()>& work) {
  std::vector<int64_t> botMoney;
  // The transaction covers only the database, while bots' money is in memory, so it is copied here
  // to be put back by hand.
  for (const Seat& seat : m_Seats) botMoney.push_back(seat.botMoney);
  const auto undo = [&] {
    for (size_t seat = 0; seat < m_Seats.size(); ++seat) m_Seats[seat].botMoney = botMoney[seat];
  };
  // A commit can fail too, and then the bots' money goes back with the rest.
  try {
    Transaction transaction(m_Server.Db());
    if (!work()) {
      undo();
      return false;
    }
    transaction.Commit();
  } catch (...) {
    undo();
    throw;
  }
  return true;
}

int64_t TableRoom::Stake(int seat, int64_t amount) {
  Seat& holder = m_Seats[seat];
  // A bot's stake is only taken from its seat. Nothing is written down, as its money lives no
  // longer than the seat.
  if (holder.isBot) return Collect(seat, amount);
  const int64_t taken = std::clamp<int64_t>(amount, 0, Balance(seat));
  // The stake is held under the user, the room's name and the match number, and the calls that
  // return or settle it must use the same three.
  if (!m_Server.Stakes().Take(holder.userId, Name(), m_Match, taken)) throw std::range_error("a seat cannot stake");
  return taken;
}

bool TableRoom::ReturnStake(int seat, int64_t amount) {
  if (amount < 0) throw std::range_error("a stake returned cannot be negative");
  if (m_Seats[seat].isBot) {
    m_Seats[seat].botMoney += amount;
    return true;
  }
  return m_Server.Stakes().Return(m_Seats[seat].userId, Name(), m_Match, amount);
}

int64_t TableRoom::ReturnAllStakes(int seat, int64_t staked) {
  // For a person `staked` is ignored and the written stakes decide the sum.
  if (!m_Seats[seat].isBot) return m_Server.Stakes().ReturnAll(m_Seats[seat].userId, Name(), m_Match);
  m_Seats[seat].botMoney += staked;
  return staked;
}

void TableRoom::SettleStakes() { m_Server.Stakes().Settle(Name(), m_Match); }

void TableRoom::PayOutGivingBack(const std::function<bool()>& payOut, const std::vector<bool>& givenBack) {
  // The payout runs in the loop's condition, so the body is reached only after a failed try.
  // `payOut` must mark seats in the very vector passed as `givenBack`, since the count is read
  // from it again each time.
  for (auto setApart = std::ranges::count(givenBack, true); !AsOne(payOut);) {
    const auto nowSetApart = std::ranges::count(givenBack, true);
    if (nowSetApart == setApart) throw std::logic_error("a payout failed and set nobody apart");
    setApart = nowSetApart;
  }
}

void TableRoom::AbandonMatch(double pauseSeconds) {
  m_Server.Stakes().Abandon(Name(), m_Match);
  EndMatch(pauseSeconds);
}

void TableRoom::RecordResult(int seat, int64_t moneyChange) {
  if (m_Seats[seat].isBot) return;
  Guarded("statistics", [&] {
    // The comparisons yield 1 or 0, so a gain of 500 inserts 1, 0, 0. If the person already has a
    // row for this game, those are added to its totals.
    m_Server.Db().Run(
        "INSERT INTO table_records VALUES (?1, ?2, ?3 > 0, ?3 < 0, ?3 = 0) ON CONFLICT (user_id, game_id) DO UPDATE "
        "SET win = win + excluded.win, lose = lose + excluded.lose, draw = draw + excluded.draw",
        m_Seats[seat].userId, m_Rules.gameId, moneyChange);
  });
}

}  // namespace zv::server
