// The money that rooms have taken from accounts and not settled yet, written down as it is taken, so that a server that
// dies before settling gives it back when it starts again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

  // Takes the money from the account and writes down that the room holds it for the round, as one. False, with nothing
  // taken, if the amount is negative or above the balance.
  [[nodiscard]] bool Take(int userId, std::string_view room, int64_t round, int64_t money);
  // Pays part of what the round holds for the account back into it. False, with the stake still held, if the balance
  // cannot take it. Throws if the round holds less.
  [[nodiscard]] bool Return(int userId, std::string_view room, int64_t round, int64_t money);
  // Returns all that the round holds for the account, in place of a payout that cannot be made, and says how much went
  // back. If the balance cannot take even that, it is kept apart from the round for the next start to give back, a
  // line on standard error says so, and nothing went back.
  int64_t ReturnAll(int userId, std::string_view room, int64_t round);
  // Strikes off what the round still holds. It belongs in the transaction that pays out what the stakes have won.
  void Settle(std::string_view room, int64_t round);
  // For a round whose settlement could not be stored: gives back all that it holds, each stake in a transaction of its
  // own, now or, while writes still fail, at a later Retry.
  void Abandon(std::string_view room, int64_t round);
  // Gives back what abandoned rounds still hold, as far as writes succeed.
  void Retry();

 private:
  void Open();
  bool Release(int userId, const std::string& holding, int64_t money);
  // True if every holding could be given back or kept.
  bool RefundLeftovers(const std::vector<Row>& leftovers);

  Database& m_Database;
  AccountStore& m_Accounts;
  int64_t m_Holder;
  std::vector<std::string> m_Abandoned;  // holdings
};

}  // namespace zv::server
