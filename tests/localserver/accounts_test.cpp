/*
 * Holds the account store to its promises about money: a change is applied whole or not at all, an
 * inner transaction shares the fate of the outer one, and committed transfers outlive a killed
 * process. The balance tests share a fixture that opens two accounts, while the crash test works
 * on a real file that it opens again afterwards.
 */
#include "localserver/accounts.h"

#include <gmock/gmock.h>

#include <csignal>
#include <limits>

#include "localserver/files.h"
#include "tests/platform/scratch.h"

namespace zv::server {
namespace {

class Balances : public testing::Test {
 protected:
  int64_t Money(int id) { return m_Accounts.Get(id).money; }

  // The members are built in this order, and each needs the one before: the store uses the
  // database, and the ids come from the store.
  Database m_Database{""};
  AccountStore m_Accounts{m_Database};
  const int m_An = m_Accounts.Create(LoginType::kSocial, "an", "")->id;
  const int m_Binh = m_Accounts.Create(LoginType::kSocial, "binh", "")->id;
};

TEST_F(Balances, ChangeWhollyOrNotAtAll) {
  using Limits = std::numeric_limits<int64_t>;
  // The diamonds would end at -1, so the 5 in money must be refused along with them.
  EXPECT_FALSE(m_Accounts.ChangeBalance(m_An, 5, -kStartDiamond - 1));
  // Added to the starting money, this would overflow.
  EXPECT_FALSE(m_Accounts.ChangeBalance(m_An, Limits::max()));
  EXPECT_FALSE(m_Accounts.ChangeBalance(m_An, Limits::min()));
  for (const int64_t amount : {int64_t{0}, int64_t{-5}, kStartMoney + 1, Limits::min()}) {
    EXPECT_FALSE(m_Accounts.Transfer(m_An, m_Binh, amount)) << amount;
  }
  // The receiver does not exist, so the sender must not be left 5 poorer, which the balance check
  // below confirms.
  EXPECT_FALSE(m_Accounts.Transfer(m_An, m_Binh + 1, 5));
  EXPECT_EQ(Money(m_An), kStartMoney);

  EXPECT_TRUE(m_Accounts.Transfer(m_An, m_Binh, kStartMoney));
  EXPECT_EQ(Money(m_An), 0);
  EXPECT_EQ(Money(m_Binh), 2 * kStartMoney);
}

TEST_F(Balances, InnerTransactionLastsOnlyIfTheOuterOneDoes) {
  // The first pass drops the outer transaction and its 100 with it. The second commits, so just
  // one transfer of 100 remains.
  for (const bool commit : {false, true}) {
    Transaction outer(m_Database);
    EXPECT_TRUE(m_Accounts.Transfer(m_An, m_Binh, 100));
    EXPECT_FALSE(m_Accounts.Transfer(m_An, m_Binh + 1, 7));
    if (commit) outer.Commit();
  }
  EXPECT_EQ(Money(m_An), kStartMoney - 100);
}

TEST(AccountFile, SurvivesAKilledServerAndHoldsNoPassword) {
  const scratch::Folder folder;
  const auto playUntilKilled = [&] {
    Database database(folder / "server.sqlite");
    AccountStore accounts(database);
    const int an = accounts.Create(LoginType::kNormal, "an", "same secret")->id;
    const int binh = accounts.Create(LoginType::kNormal, "binh", "same secret")->id;
    std::ignore = accounts.Transfer(an, binh, 100);
    const Transaction unfinished(database);
    std::ignore = accounts.ChangeBalance(an, -7);
    raise(SIGKILL);
  };
  // The lambda runs in a child process, and SIGKILL lets no destructor tidy up. The finished
  // transfer of 100 must survive, the open change of -7 must not.
  ASSERT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");

  // The files are searched before the database is opened again, since opening may clear away what
  // the killed process left beside it.
  for (const auto& file : folder.Files()) EXPECT_EQ(ReadFile(file)->find("same secret"), std::string::npos) << file;
  Database database(folder / "server.sqlite");
  AccountStore accounts(database);
  const Account an = accounts.FindByName("an").value();
  EXPECT_EQ(an.money, kStartMoney - 100);
  EXPECT_TRUE(accounts.CheckPassword(an.id, "same secret"));
  EXPECT_EQ(database.Query("SELECT DISTINCT password_hash FROM accounts").size(), 2u) << "each has a salt of its own";
}

}  // namespace
}  // namespace zv::server
