// Money that a room holds from a bet to its settlement goes back to its owner if the server dies in between, and at no
// other time.

#include "localserver/held_stakes.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstddef>
#include <fstream>
#include <functional>
#include <map>

#include "localserver/host.h"
#include "tests/localserver/failing_disk.h"
#include "tests/localserver/fake_player.h"
#include "tests/platform/scratch.h"

namespace zv::server {
namespace {

constexpr int kCall = 2;
constexpr const char* kTaiXiu = "Room Minigame Tai Xiu";
constexpr int kXiu = 0;
constexpr int kTai = 1;

void SitDown(FakePlayer& player, const std::string& room, ParamObject request = {}) {
  player.Join(room);
  player.Send("game.get_table_info");
  player.Send("game.player_seat", request.PutInt("seat", 0));
}

// Each leaves money with a room that has yet to settle it.
struct Game {
  const char* name;
  std::function<void(FakePlayer&)> stake;
};

const Game kGames[] = {
    {"Tài Xỉu",
     [](FakePlayer& player) {
       player.Join(kTaiXiu, true);
       player.Send("minigame_taixiu.minigame_taixiu_bet", ParamObject().PutLong("money", 70'000).PutInt("type", 1));
     }},
    {"Bầu Cua",
     [](FakePlayer& player) {
       player.Join("baucua_0", true);
       player.Send("baucua.baucua_bet", ParamObject().PutLongArray("bets", {0, 1000, 0, 0, 50'000, 500}));
     }},
    {"Xóc Đĩa",
     [](FakePlayer& player) {
       SitDown(player, "xocdia_0");
       player.Await("begin_bet");
       player.Send("game.bet", ParamObject().PutInt("type", 1).PutInt("cua", 0).PutLong("money", 10'000));
     }},
    {"Poker",
     [](FakePlayer& player) {
       SitDown(player, "poker_0", ParamObject().PutLong("money_join", 50'000));
       player.Await("player_role");
       if (player.Money() < kStartMoney) return;  // a blind
       while (player.Await("bet_turn").GetInt("bet_turn") != 0) player.Clear();
       player.Send("game.player_bet", ParamObject().PutInt("bet_choice", kCall).PutInt("bet_money", 0));
     }},
};

int64_t MoneyOf(Server& server, const std::string& name) { return server.Accounts().FindByName(name).value().money; }

TEST(HeldStakes, AKilledServerGivesEveryStakeBackWhenItStartsAgain) {
  for (const Game& game : kGames) {
    const scratch::Folder folder;
    const ServerOptions options{.dataDir = folder.Path()};
    const auto stakeAndBeKilled = [&] {
      Server server(options);
      FakePlayer player(server, "an");
      game.stake(player);
      if (player.Money() < kStartMoney) raise(SIGKILL);
    };
    EXPECT_EXIT(stakeAndBeKilled(), testing::KilledBySignal(SIGKILL), "") << game.name;
    for (int start = 0; start < 2; ++start) {
      Server server(options);
      EXPECT_EQ(MoneyOf(server, "an"), kStartMoney) << game.name << ", start " << start;
    }
  }
}

TEST(HeldStakes, AStakeThatWasSettledIsNotGivenBackAtTheNextStart) {
  for (const Game& game : kGames) {
    const scratch::Folder folder;
    const ServerOptions options{.dataDir = folder.Path()};
    int64_t settled = 0;
    {
      Server server(options);
      FakePlayer player(server, "an");
      game.stake(player);
      ASSERT_LT(player.Money(), kStartMoney) << game.name;
      // As the server does to every player when it stops, and the room settles at once.
      player.Disconnect();
      settled = MoneyOf(server, "an");
    }
    Server server(options);
    EXPECT_EQ(MoneyOf(server, "an"), settled) << game.name;
  }
}

// The disk fills up while a round is being played, so that its settlement cannot be stored. Nobody hears of a result,
// the stakes go back once writes succeed again, and the next round is played and settled as usual.
TEST(HeldStakes, ASettlementThatCannotBeStoredTellsNothingAndTheRoomGoesOn) {
  constexpr const char* kGivenBack = "its stakes are given back";
  struct Room {
    const Game& game;
    std::vector<std::string> results;    // what a settlement sends a player
    std::string nextRound;               // what comes to a player once the next round has begun
    std::string calledOff = kGivenBack;  // what the log says of the settlement
  };
  const Game baCay{"Ba Cây", [](FakePlayer& player) {
                     SitDown(player, "bacay_0");
                     player.Await("start_bet_money");
                   }};
  const Room rooms[] = {
      {kGames[0], {"minigame_taixiu_finish_match"}, "minigame_taixiu_new_match"},
      {kGames[1], {"baucua_finish_match"}, "baucua_new_match"},
      {kGames[2], {"finish_match", "update_history"}, "begin_bet"},
      {kGames[3], {"finish_match", "finish_by_fold"}, "new_match"},
      {baCay, {"finish_match"}, "new_match", "the match was played for nothing"},
  };
  for (const Room& room : rooms) {
    const char* name = room.game.name;
    FailingDisk disk;
    const scratch::Folder folder;
    Server server({.dataDir = folder.Path()});
    FakePlayer player(server, "an");
    room.game.stake(player);
    const int64_t staked = player.Money();
    player.Clear();

    testing::internal::CaptureStderr();
    disk.Fill();
    player.Await(room.nextRound);
    for (const std::string& result : room.results) EXPECT_FALSE(player.Has(result)) << name << ": " << result;
    EXPECT_EQ(player.Money(), staked) << name;
    disk.MakeRoom();
    server.Advance(0);
    EXPECT_EQ(player.Money(), kStartMoney) << name;
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("database or disk is full")) << name;
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("rollback"))) << name;
    EXPECT_THAT(log, testing::HasSubstr(room.calledOff)) << name;
    if (room.calledOff != kGivenBack) EXPECT_THAT(log, testing::Not(testing::HasSubstr(kGivenBack))) << name;

    player.Clear();
    room.game.stake(player);
    bool settled = false;
    for (double waited = 0; !settled && waited < 120; waited += 0.5) {
      server.Advance(0.5);
      settled = std::ranges::any_of(room.results, [&](const std::string& result) { return player.Has(result); });
    }
    EXPECT_TRUE(settled) << name;
  }
}

// A Tài Xỉu stake that a running server holds, while other servers start on its data.
class StakeOnARunningServer : public testing::Test {
 protected:
  void SetUp() override {
    kGames[0].stake(m_Player);
    m_Staked = m_Player.Money();
    ASSERT_LT(m_Staked, kStartMoney);
  }

  // The running server settles it as if nobody else had come.
  void ExpectSettledOnce() {
    const ParamObject finish = m_Player.Await("minigame_taixiu_finish_match");
    EXPECT_EQ(m_Player.Money(), m_Staked + finish.GetLong("mw") + finish.GetLong("mr"));
  }

  const scratch::Folder m_Folder;
  const ServerOptions m_Options{.dataDir = m_Folder.Path()};
  Server m_Running{m_Options};
  FakePlayer m_Player{m_Running, "an"};
  int64_t m_Staked = 0;
};

TEST_F(StakeOnARunningServer, AnotherServerOnTheSameDataGivesNothingBack) {
  for (int start = 0; start < 2; ++start) {
    Server another(m_Options);
    EXPECT_EQ(MoneyOf(another, "an"), m_Staked);
  }
  ExpectSettledOnce();
}

// A server whose folder holds files of its own and only a link to the running server's database shares that database
// all the same.
TEST_F(StakeOnARunningServer, AnotherServerThatReachesTheDatabaseThroughALinkGivesNothingBack) {
  const scratch::Folder other;
  std::filesystem::create_symlink(m_Folder.Path() / "server.sqlite", other.Path() / "server.sqlite");
  for (int start = 0; start < 2; ++start) {
    Server another({.dataDir = other.Path()});
    EXPECT_EQ(MoneyOf(another, "an"), m_Staked);
  }
  ExpectSettledOnce();
}

// Removing what lies beside the database, a lock file say, must not make a running server look dead.
TEST_F(StakeOnARunningServer, RemovingFilesBesideTheDatabaseLetsNoOtherServerGiveBackWhatItHolds) {
  for (const auto& entry : std::filesystem::directory_iterator(m_Folder.Path())) {
    const std::string name = entry.path().filename();
    if (name != "server.sqlite" && name != "server.sqlite-wal" && name != "server.sqlite-shm") {
      std::filesystem::remove_all(entry.path());
    }
  }
  for (int start = 0; start < 2; ++start) {
    const auto startAnother = [&] {
      int64_t seen = 0;
      {
        Server another(m_Options);
        seen = MoneyOf(another, "an");
      }
      _exit(seen == m_Staked ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(startAnother(), testing::ExitedWithCode(EXIT_SUCCESS), "") << "start " << start;
  }
  ExpectSettledOnce();
}

// As a file system without such locks would have it: every flock, and every lock that belongs to an open file
// description, fails. SQLite's own locks are left alone.
void RefuseServerLocks() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 3, 0),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fcntl, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[1])),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, F_OFD_SETLK, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOLCK),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{.len = std::size(filter), .filter = filter};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    _exit(EXIT_FAILURE);
  }
}

// A server that cannot take its share of the lock on its folder says so in one line, and does not start. Servers that
// can take theirs share the folder.
TEST(HeldStakes, AServerThatCannotShareItsFolderSafelyRefusesToStart) {
  constexpr int kWaitMillis = 10'000;
  const scratch::Folder folder;
  const std::string server = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zevaro-server";
  int output[2];
  ASSERT_EQ(pipe(output), 0);
  const pid_t child = fork();
  if (child == 0) {
    dup2(output[1], STDERR_FILENO);
    RefuseServerLocks();
    execl(server.c_str(), server.c_str(), "--data-dir", folder.Path().c_str(), "--port", "0", "--https-port", "0",
          nullptr);
    _exit(EXIT_FAILURE);
  }
  close(output[1]);
  std::string said;
  pollfd readable{.fd = output[0], .events = POLLIN};
  std::array<char, 256> buffer{};
  while (poll(&readable, 1, kWaitMillis) > 0) {
    const ssize_t count = read(output[0], buffer.data(), buffer.size());
    if (count <= 0) break;
    said.append(buffer.data(), count);
  }
  close(output[0]);
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(said,
            fmt::format("zevaro-server: cannot lock the data folder {}: No locks available\n", folder.Path().string()));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;

  const Host first({.dataDir = folder.Path()});
  const Host second({.dataDir = folder.Path()});
}

// A capped account holds all that a balance may, so no win of its can be credited; one that is filled up again after
// betting cannot even have its stake back. Each side has the same people's stakes, so whatever the bots add, every
// one of them is matched.
TEST(HeldStakes, AWinThatCannotBeCreditedGoesBackAndTheRestOfTheRoundIsSettled) {
  struct Bettor {
    std::string name;
    int side;
    int64_t stake;
    bool capped;
    bool filledUp;
  };
  const std::vector<Bettor> bettors = {
      {"capped-tai", kTai, 1'000, true, false}, {"capped-xiu", kXiu, 1'000, true, false},
      {"an", kTai, 50'000, false, false},       {"binh", kXiu, 50'000, false, false},
      {"full-tai", kTai, 1'000, true, true},    {"full-xiu", kXiu, 1'000, true, true},
  };
  const scratch::Folder folder;
  const ServerOptions options{.dataDir = folder.Path()};
  std::map<std::string, int64_t> expected;
  std::string keeper;
  {
    Server server(options);
    std::vector<FakePlayer> players;
    for (const Bettor& bettor : bettors) {
      FakePlayer& player = players.emplace_back(server, bettor.name);
      if (bettor.capped) player.SetBalance(kMaxBalance);
      player.Join(kTaiXiu, true);
    }
    players[0].Await("minigame_taixiu_new_match");
    for (size_t i = 0; i < bettors.size(); ++i) {
      players[i].Send("minigame_taixiu.minigame_taixiu_bet",
                      ParamObject().PutLong("money", bettors[i].stake).PutInt("type", bettors[i].side));
      ASSERT_TRUE(players[i].Take("minigame_taixiu_bet").GetBool("is")) << bettors[i].name;
      if (bettors[i].filledUp) players[i].SetBalance(kMaxBalance);
    }
    const ParamObject result = players[0].Await("minigame_taixiu_result_match");
    const int winner = result.GetInt("d1") + result.GetInt("d2") + result.GetInt("d3") >= 11 ? kTai : kXiu;
    testing::internal::CaptureStderr();
    players[0].Await("minigame_taixiu_new_match");
    const std::string log = testing::internal::GetCapturedStderr();

    for (size_t i = 0; i < bettors.size(); ++i) {
      const Bettor& bettor = bettors[i];
      const bool won = bettor.side == winner;
      const int64_t before = bettor.capped ? kMaxBalance : kStartMoney;
      if (bettor.filledUp) {
        expected[bettor.name] = kMaxBalance;
        if (won) keeper = bettor.name;
      } else if (bettor.capped) {
        expected[bettor.name] = won ? kMaxBalance : kMaxBalance - bettor.stake;
      } else {
        expected[bettor.name] = before + (won ? bettor.stake : -bettor.stake);
      }
      EXPECT_EQ(players[i].Money(), expected[bettor.name]) << bettor.name;
      const std::optional<ParamObject> finish = players[i].TryTake("minigame_taixiu_finish_match");
      EXPECT_TRUE(finish) << bettor.name;
      if (finish) {
        EXPECT_EQ(finish->GetLong("m"), expected[bettor.name]) << bettor.name;
      }
      if (finish && bettor.capped && !bettor.filledUp && won) {
        EXPECT_EQ(finish->GetLong("mw"), 0);
        EXPECT_EQ(finish->GetLong("mr"), bettor.stake);
      }
    }
    EXPECT_EQ(log, "server: a stake cannot be given back, and is kept for the next start\n");

    // The next round strikes off only its own.
    players[0].Await("minigame_taixiu_finish_match");
  }
  const auto expectAll = [&](const std::string& when) {
    Server server(options);
    for (const Bettor& bettor : bettors) EXPECT_EQ(MoneyOf(server, bettor.name), expected[bettor.name]) << when;
  };
  testing::internal::CaptureStderr();
  expectAll("after a start that cannot give the kept stake back");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("kept"));
  testing::internal::CaptureStderr();
  {
    Server server(options);
    const int id = server.Accounts().FindByName(keeper).value().id;
    ASSERT_TRUE(server.Accounts().ChangeBalance(id, -bettors.back().stake));
  }
  testing::internal::GetCapturedStderr();
  expectAll("after the start that gives it back");
  expectAll("after one more start");
}

// Each trio opens the file as a server does, and going without settling is what a killed server does.
TEST(HeldStakes, WhatIsReturnedOrSettledIsNotGivenBackAgain) {
  const scratch::Folder folder;
  const auto file = folder / "server.sqlite";
  int an = 0;
  {
    // A file written before any stake was held.
    Database database(file);
    an = AccountStore(database).Create(LoginType::kSocial, "an", "")->id;
  }
  {
    // A stake as an older server held it, by room alone, with the lock file that it kept beside the database.
    Database database(file);
    AccountStore accounts(database);
    const HeldStakes stakes(database, accounts);
    ASSERT_TRUE(accounts.ChangeBalance(an, -30));
    database.Run("INSERT INTO held_stakes VALUES (7, ?, 'dice', 30)", an);
    std::ofstream(folder / "server.sqlite-stakes.lock").flush();
  }
  {
    Database database(file);
    AccountStore accounts(database);
    HeldStakes stakes(database, accounts);
    EXPECT_FALSE(stakes.Take(an, "table", 1, kStartMoney + 1));
    EXPECT_FALSE(stakes.Take(an, "table", 1, -1));
    ASSERT_TRUE(stakes.Take(an, "table", 1, 300) && stakes.Take(an, "table", 1, 200));
    ASSERT_TRUE(stakes.Take(an, "dice", 1, 50) && stakes.Take(an, "dice", 2, 20));
    EXPECT_TRUE(stakes.Return(an, "table", 1, 100));
    EXPECT_THROW((void)stakes.Return(an, "table", 1, 401), std::range_error);
    EXPECT_THROW((void)stakes.Return(an, "table", 2, 1), std::range_error);
    // The round before was never settled, and is left to the next start.
    stakes.Settle("dice", 2);
    EXPECT_EQ(accounts.Get(an).money, kStartMoney - 470);
  }
  for (int start = 0; start < 2; ++start) {
    Database database(file);
    AccountStore accounts(database);
    const HeldStakes stakes(database, accounts);
    EXPECT_EQ(accounts.Get(an).money, kStartMoney - 20) << "start " << start;
  }
}

}  // namespace
}  // namespace zv::server
