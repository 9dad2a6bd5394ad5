// The server's one thread waits for another program's lock on the database only within a budget, so that pings and
// requests are answered while the lock lasts, and a stop does not wait for it.

#include "localserver/busy_budget.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "localserver/server.h"
#include "tests/localserver/failing_disk.h"
#include "tests/localserver/fake_player.h"
#include "tests/platform/scratch.h"

namespace zv::server {
namespace {

using Millis = BusyBudget::Millis;
using std::chrono::milliseconds;

// The most that the budget lets the thread wait in a stretch of time.
Millis MostWaitIn(BusyBudget::Clock::duration stretch) {
  return BusyBudget::kMost + std::chrono::duration_cast<Millis>(stretch) / BusyBudget::kShareOfTime;
}

// A thread that meets the lock at every statement and waits as long as it is let, with pauses between statements.
TEST(BusyBudget, NeverGrantsMoreThanAQuarterSecondAndAFifthOfTheTimeThatPassed) {
  const BusyBudget::Clock::time_point start{};
  BusyBudget budget(start);
  BusyBudget::Clock::time_point now = start;
  Millis waited{};
  for (int statement = 0; statement < 2000; ++statement) {
    for (Millis slice = budget.Take(now); slice.count() > 0; slice = budget.Take(now)) {
      EXPECT_LE(slice, BusyBudget::kSlice);
      waited += slice;
      now += slice;
    }
    EXPECT_LE(waited, MostWaitIn(now - start)) << statement;
    now += milliseconds(statement % 7 == 0 ? 1000 : 3);
  }
  // And it does let the thread wait that long, so that a lock that is held for a moment is waited out.
  EXPECT_GE(waited, MostWaitIn(now - start) - BusyBudget::kMost - BusyBudget::kSlice);
}

// Another program holds the database as a browser does while a row is being edited.
class Locker {
 public:
  explicit Locker(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &m_Connection);
    if (sqlite3_exec(m_Connection, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(m_Connection));
    }
  }
  Locker(const Locker&) = delete;
  Locker& operator=(const Locker&) = delete;
  ~Locker() { Release(); }

  void Release() {
    if (m_Connection) sqlite3_close_v2(m_Connection);
    m_Connection = nullptr;
  }

 private:
  sqlite3* m_Connection = nullptr;
};

TEST(BusyBudget, WritesUnderAnotherProgramsLockFailWithinTheBudgetAndSucceedOnceItGoes) {
  FailingDisk disk;  // counts the waits and does not sleep them
  const scratch::Folder folder;
  const std::filesystem::path file = folder / "server.sqlite";
  // The budget gathers from the moment that the database is made.
  const auto start = BusyBudget::Clock::now();
  Database database(file);
  database.AddSchema("CREATE TABLE IF NOT EXISTS money (amount INTEGER)");
  database.Run("INSERT INTO money VALUES (1)");

  Locker locker(file);
  for (int write = 0; write < 100; ++write) {
    EXPECT_THROW(database.Run("INSERT INTO money VALUES (2)"), DatabaseError) << write;
    const auto transfer = [&] {
      Transaction transaction(database);
      database.Run("INSERT INTO money VALUES (3)");
      transaction.Commit();
    };
    EXPECT_THROW(transfer(), DatabaseError) << write;
  }
  EXPECT_EQ(database.QueryOne("SELECT sum(amount) FROM money")->Long(0), 1);  // reading goes on
  EXPECT_LE(disk.Slept(), MostWaitIn(BusyBudget::Clock::now() - start));

  locker.Release();
  const std::chrono::microseconds slept = disk.Slept();
  database.Run("INSERT INTO money VALUES (4)");
  EXPECT_EQ(database.QueryOne("SELECT sum(amount) FROM money")->Long(0), 5);
  EXPECT_EQ(disk.Slept(), slept);
}

// A stop settles every game while the lock lasts: what cannot be written stays held, and goes back at the next start.
TEST(BusyBudget, AStopUnderAnotherProgramsLockDoesNotWaitForItAndKeepsTheMoneyWhole) {
  FailingDisk disk;
  const scratch::Folder folder;
  const ServerOptions options{.dataDir = folder.Path()};
  const auto start = BusyBudget::Clock::now();
  auto server = std::make_unique<Server>(options);
  std::vector<FakePlayer> players;
  for (const char* name : {"an", "binh", "chi"}) {
    FakePlayer& player = players.emplace_back(*server, name);
    player.Join("Room Minigame Tai Xiu", true);
    player.Send("minigame_taixiu.minigame_taixiu_bet", ParamObject().PutLong("money", 70'000).PutInt("type", 1));
    ASSERT_LT(player.Money(), kStartMoney) << name;
  }

  Locker locker(folder / "server.sqlite");
  testing::internal::CaptureStderr();
  players.clear();
  server.reset();
  testing::internal::GetCapturedStderr();
  EXPECT_LE(disk.Slept(), MostWaitIn(BusyBudget::Clock::now() - start));

  locker.Release();
  Server restarted(options);
  for (const char* name : {"an", "binh", "chi"}) {
    EXPECT_EQ(restarted.Accounts().FindByName(name).value().money, kStartMoney) << name;
  }
}

}  // namespace
}  // namespace zv::server
