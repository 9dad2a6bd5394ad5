// The money that rooms have taken from accounts and not settled yet, written down as it is taken, so that a server that
// dies before settling gives it back when it starts again.
#pragma once

#include <cstdint>
#include <string_view>

#include "localserver/accounts.h"
#include "localserver/database.h"

namespace zv::server {

// Several servers may share one database. Each writes down only its own holdings, and one that opens the file while no
// other has it open gives back whatever is left, one holding to a transaction, before anything else is done. A room
// holds stakes by round, so that settling one round strikes off nothing of another.
class HeldStakes {
 public:
  HeldStakes(Database& database, AccountStore& accounts);
  HeldStakes(const HeldStakes&) = delete;
  HeldStakes& operator=(const HeldStakes&) = delete;
  ~HeldStakes();

  // Takes the money from the account and writes down that the room holds it for the round, as one. False, with nothing
  // taken, if the amount is negative or above the balance.
  [[nodiscard]] bool Take(int userId, std::string_view room, int64_t round, int64_t money);
  // Pays part of what the round holds for the account back into it. If the balance cannot take it, it is kept apart
  // from the round instead, for the next start to give back, a line on standard error says so, and the result is
  // false. Throws if the round holds less.
  bool Return(int userId, std::string_view room, int64_t round, int64_t money);
  // Returns all that the round holds for the account, as Return does, and says how much went back.
  int64_t ReturnAll(int userId, std::string_view room, int64_t round);
  // Strikes off what the round still holds. It belongs in the transaction that pays out what the stakes have won.
  void Settle(std::string_view room, int64_t round);

 private:
  void Open();
  void RefundLeftovers(const std::vector<Row>& leftovers);

  Database& m_Database;
  AccountStore& m_Accounts;
  int64_t m_Holder;
  int m_Lock = -1;
};

}  // namespace zv::server
