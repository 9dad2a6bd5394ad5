#include <gmock/gmock.h>
#include <sqlite3.h>

#include <set>

#include "localserver/not_stored.h"
#include "tests/localserver/failing_disk.h"
#include "tests/localserver/fake_player.h"
#include "tests/platform/scratch.h"

namespace zv::server {
namespace {

using testing::IsEmpty;

constexpr int kCall = 2;
constexpr int kRaise = 4;
constexpr int64_t kBuyIn = 50'000;

ParamObject Enter(FakePlayer& player, const std::string& room) {
  player.Join(room);
  player.Send("game.get_table_info");
  return player.Take("table_info");
}

FakePlayer SitDown(Server& server, const std::string& room, const std::string& name = "An", int seat = 0,
                   int64_t buyIn = kBuyIn) {
  FakePlayer player(server, name);
  Enter(player, room);
  player.Send("game.player_seat", ParamObject().PutInt("seat", seat).PutLong("money_join", buyIn));
  return player;
}

// What a newcomer sees on all the seats, and in the pots of a running hand of Poker.
int64_t ChipsIn(const ParamObject& table) {
  int64_t chips = 0;
  for (const ParamObject& seat : table.GetArray("list_players")) chips += seat.GetLong("money");
  if (!table.GetBool("is_playing")) return chips;
  const ParamObject& hand = table.GetObject("match_info");
  for (const ParamObject& seat : hand.GetArray("list_player_state")) chips += seat.GetLong("bet_money");
  return chips + hand.GetLong("total_bet");
}

ParamObject AwaitOwnTurn(FakePlayer& player) {
  ParamObject turn = player.Await("bet_turn");
  while (turn.GetInt("bet_turn") != 0) turn = player.Await("bet_turn");
  player.Clear();
  return turn;
}

void Bet(FakePlayer& player, int choice, int amount = 0) {
  player.Send("game.player_bet", ParamObject().PutInt("bet_choice", choice).PutInt("bet_money", amount));
}

// While the accounts cannot be read, a player who asks for a seat at any table is told so, and the seat stays free
// for when they can be read again.
TEST(TableRoom, ASeatAskedForWhileTheAccountsCannotBeReadIsRefusedAndStaysFree) {
  for (const char* room : {"tlmn_0", "tldl_0", "sam_0", "bacay_0", "poker_0", "xocdia_0"}) {
    SCOPED_TRACE(room);
    Server server;
    FakePlayer player(server, "An");
    Enter(player, room);
    const ParamObject seat = ParamObject().PutInt("seat", 0).PutLong("money_join", kBuyIn);
    server.Db().Run("ALTER TABLE accounts RENAME TO accounts_away");
    for (const std::string request : {"choose_seat", "player_seat"}) {
      player.Send("game." + request, seat);
      const ParamObject refusal = player.Take(request);
      EXPECT_EQ(refusal.GetInt("can_seat"), 0) << request;
      EXPECT_EQ(refusal.GetString("des"), kNotStored) << request;
      // Only then does the client show the text of a refused "player_seat".
      if (request == "player_seat") EXPECT_EQ(refusal.GetInt("reason"), 1);
    }
    server.Db().Run("ALTER TABLE accounts_away RENAME TO accounts");
    player.Clear();
    player.Send("game.player_seat", seat);
    EXPECT_EQ(player.Take("player_seat").GetInt("can_seat"), 1);
  }
}

TEST(PokerRoom, RefusesBetsOutOfTurnOutOfBoundsOrAboveTheBalance) {
  Server server;
  FakePlayer player = SitDown(server, "poker_0");
  FakePlayer watcher(server, "Bình");
  Enter(watcher, "poker_0");
  player.Await("player_role");
  EXPECT_FALSE(watcher.Take("deal_card").Has("cards"));
  Bet(player, kCall);
  EXPECT_FALSE(player.Has("player_bet"));

  const auto least = static_cast<int>(AwaitOwnTurn(player).GetLong("raise_min"));
  Bet(watcher, kCall);
  Bet(player, kRaise, least - 1);
  Bet(player, kRaise, kBuyIn + 1);
  player.SetBalance(least);
  Bet(player, kRaise, least + 1);
  EXPECT_THAT(player.ReplyNames(), IsEmpty());
  Bet(player, kRaise, least);
  EXPECT_EQ(player.Take("player_bet").GetLong("bet_money"), least);
  EXPECT_EQ(player.Money(), 0);
}

TEST(PokerRoom, AnAllInKeepsEveryChipOnTheTableAndIsSettledWithTheAccount) {
  Server server;
  FakePlayer player = SitDown(server, "poker_0");
  FakePlayer watcher(server, "Bình");
  const int64_t chips = ChipsIn(Enter(watcher, "poker_0"));
  Bet(player, kRaise, static_cast<int>(AwaitOwnTurn(player).GetLong("raise_max")));
  EXPECT_EQ(player.Money(), kStartMoney - kBuyIn);

  ParamObject table;
  do {
    server.Advance(0.5);
    table = Enter(watcher, "poker_0");
    ASSERT_EQ(ChipsIn(table), chips);
  } while (table.GetBool("is_playing"));
  EXPECT_EQ(player.Money(), kStartMoney - kBuyIn + table.GetArray("list_players")[0].GetLong("money"));
}

TEST(PokerRoom, AHandIsPlayedOutAtOnceWhenTheLastPersonGoes) {
  Server server;
  FakePlayer player = SitDown(server, "poker_0");
  AwaitOwnTurn(player);
  Bet(player, kCall);
  player.Disconnect();
  FakePlayer next(server, "Bình");
  EXPECT_FALSE(Enter(next, "poker_0").GetBool("is_playing"));
  next.Disconnect();
  server.Advance(60);
  EXPECT_FALSE(server.Time().SecondsToNextTimer());
}

// Calls whatever is bet until the hand ends, and returns its results, or nothing if it ended by a fold. Throws if it
// does not end in time.
std::optional<ParamArray> CallToTheEnd(Server& server, FakePlayer& player) {
  constexpr double kStep = 0.1;
  constexpr double kLongestHand = 300;
  for (double played = 0; played < kLongestHand; played += kStep) {
    for (const ParamObject& turn : player.TakeAll("bet_turn")) {
      if (turn.GetInt("bet_turn") == 0) Bet(player, kCall);
    }
    if (const std::optional<ParamObject> end = player.TryTake("finish_match")) return end->GetArray("game_result");
    if (player.TryTake("finish_by_fold")) return std::nullopt;
    server.Advance(kStep);
  }
  throw std::runtime_error("the hand never ended");
}

// The stack that a newcomer sees on seat 0, if that is still taken.
std::optional<int64_t> StackOnFirstSeat(FakePlayer& watcher) {
  const ParamArray seats = Enter(watcher, "poker_0").GetArray("list_players");
  if (seats.empty() || seats[0].GetInt("seat") != 0) return std::nullopt;
  return seats[0].GetLong("money");
}

// Plays until An at seat 0 and Bình at seat 1 are both all in, each calling or raising whatever they can, and says
// whether they were before the hand ended.
bool GoAllIn(Server& server, FakePlayer& an, FakePlayer& binh) {
  constexpr double kStep = 0.1;
  constexpr double kLongestHand = 300;
  std::set<int> allIn;
  for (double played = 0; played < kLongestHand; played += kStep) {
    for (const ParamObject& turn : an.TakeAll("bet_turn")) {
      if (turn.GetInt("bet_turn") == 0) Bet(an, kRaise, static_cast<int>(turn.GetLong("raise_max")));
      if (turn.GetInt("bet_turn") == 1) Bet(binh, kCall);
    }
    for (const ParamObject& role : an.TakeAll("player_role")) {
      if (role.GetLong("small_player_total_money") == 0) allIn.insert(role.GetInt("small_id"));
      if (role.GetLong("big_player_total_money") == 0) allIn.insert(role.GetInt("big_id"));
    }
    for (const ParamObject& bet : an.TakeAll("player_bet")) {
      if (bet.GetLong("player_total_money") == 0) allIn.insert(bet.GetInt("player_bet"));
    }
    if (allIn.contains(0) && allIn.contains(1)) return true;
    if (an.TryTake("finish_match") || an.TryTake("finish_by_fold")) return false;
    server.Advance(kStep);
  }
  throw std::runtime_error("the hand never ended");
}

int64_t HeldStakesIn(const std::filesystem::path& database) {
  sqlite3* connection = nullptr;
  sqlite3_open_v2(database.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* count = nullptr;
  sqlite3_prepare_v2(connection, "SELECT count(*) FROM held_stakes", -1, &count, nullptr);
  const int64_t rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int64(count, 0) : -1;
  sqlite3_finalize(count);
  sqlite3_close(connection);
  return rows;
}

// An's all-in is more than Bình can call, so when the bots fold, what nobody matched goes back as the round closes.
// Each time An has gone all in the disk fills up, for longer than the hand can last: whichever step meets it, the hand
// ends, and the table deals again once there is room. A clean stop during a hand then gives back all that it holds.
TEST(PokerRoom, AHandThatMeetsAFullDiskEndsAndTheTableDealsAgainOnceThereIsRoom) {
  constexpr int kHands = 12;
  constexpr double kFullSeconds = 60;
  FailingDisk disk;
  const scratch::Folder folder;
  {
    Server server({.dataDir = folder.Path()});
    FakePlayer an = SitDown(server, "poker_0", "An", 0, 200'000);
    FakePlayer binh = SitDown(server, "poker_0", "Bình", 1, 2'000);
    testing::internal::CaptureStderr();
    const auto sitAgain = [&] {
      // Whoever has lost all their chips has lost the seat too.
      an.Send("game.player_seat", ParamObject().PutInt("seat", 0).PutLong("money_join", 200'000));
      binh.Send("game.player_seat", ParamObject().PutInt("seat", 1).PutLong("money_join", 2'000));
    };
    int filled = 0;
    for (int hand = 0; hand < kHands; ++hand) {
      if (GoAllIn(server, an, binh)) {
        ++filled;
        disk.Fill();
        server.Advance(kFullSeconds);
        disk.MakeRoom();
      }
      an.Await("reset_match", 600);
      an.Clear();
      binh.Clear();
      sitAgain();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("database or disk is full"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("timer:")));
    EXPECT_GT(filled, 0);

    while (!GoAllIn(server, an, binh)) {
      an.Await("reset_match", 600);
      an.Clear();
      sitAgain();
    }
    ASSERT_LT(an.Money(), kStartMoney - 100'000);
  }
  EXPECT_EQ(HeldStakesIn(folder.Path() / "server.sqlite"), 0);
}

// A capped account holds all that a balance may, so none of its wins can be credited. Chips leave the account as they
// are bet, and come back to it as they are won.
TEST(PokerRoom, AWinThatTheBalanceCannotTakeGivesTheStakeBackAndTheHandsGoOn) {
  Server server;
  FakePlayer player = SitDown(server, "poker_0");
  FakePlayer watcher(server, "Bình");
  int givenBack = 0;
  for (int hand = 0; hand < 40; ++hand) {
    const std::optional<int64_t> before = StackOnFirstSeat(watcher);
    if (!before) break;
    player.SetBalance(kMaxBalance);
    const std::optional<ParamArray> results = CallToTheEnd(server, player);
    const std::optional<int64_t> after = StackOnFirstSeat(watcher);
    EXPECT_EQ(player.Money() - after.value_or(0), kMaxBalance - *before);
    if (results && results->front().GetInt("seat") == 0 && results->front().GetLong("money_win") == 0) {
      EXPECT_EQ(after, before);
      ++givenBack;
    }
  }
  EXPECT_GT(givenBack, 0);
}

TEST(BaCayRoom, TakesOnlyGoodBetsAndSettlesToNothing) {
  Server server;
  FakePlayer player = SitDown(server, "bacay_0");
  const auto accepts = [&player](int64_t amount) {
    player.Clear();
    player.Send("game.bet_master", ParamObject().PutInt("seat", 0).PutInt("bet_money", static_cast<int>(amount)));
    return player.Take("bet_master").GetInt("can_bet") == 1;
  };
  EXPECT_FALSE(accepts(1000));
  const ParamObject bounds = player.Await("start_bet_money");
  EXPECT_FALSE(accepts(bounds.GetLong("bet_min") - 1));
  EXPECT_FALSE(accepts(bounds.GetLong("bet_max") + 1));
  player.SetBalance(5000);
  EXPECT_FALSE(accepts(5001));
  EXPECT_TRUE(accepts(5000));
  const std::vector<int> cards = player.Await("deal_card").GetIntArray("cards");
  EXPECT_FALSE(accepts(1000));

  FakePlayer watcher(server, "Bình");
  EXPECT_TRUE(Enter(watcher, "bacay_0").GetObject("match_info").GetBool("is_deal_card"));
  const ParamArray results = player.Await("finish_match").GetArray("game_result");
  int64_t total = 0;
  for (const ParamObject& result : results) total += result.GetLong("money_change");
  EXPECT_EQ(total, 0);
  EXPECT_EQ(results[0].GetIntArray("cards"), cards);
  EXPECT_GE(std::abs(results[0].GetLong("money_change")), 5000);
  EXPECT_EQ(player.Money(), 5000 + results[0].GetLong("money_change"));
}

// A capped account holds all that a balance may: as a player it cannot be paid a win, and as the banker it cannot take
// what the bank wins. Whoever it would have paid or been paid plays for nothing.
TEST(BaCayRoom, AWinThatTheBalanceCannotTakeIsPlayedForNothingAndTheMatchesGoOn) {
  Server server;
  FakePlayer player = SitDown(server, "bacay_0");
  player.SetBalance(kMaxBalance);
  int forNothing = 0;
  for (int match = 0; match < 20; ++match) {
    const int64_t before = player.Money();
    const ParamArray results = player.Await("finish_match").GetArray("game_result");
    int64_t total = 0;
    for (const ParamObject& result : results) total += result.GetLong("money_change");
    EXPECT_EQ(total, 0);
    const int64_t change = results[0].GetLong("money_change");
    EXPECT_EQ(player.Money(), before + change);
    forNothing += change == 0 ? 1 : 0;
  }
  EXPECT_GT(forNothing, 0);
}

TEST(BaCayRoom, TheBankChangesHandsAndABankerCannotBet) {
  Server server;
  FakePlayer player = SitDown(server, "bacay_0");
  while (player.Await("update_master", 3600).GetInt("host_id") != 0) player.Clear();
  player.Clear();
  player.Send("game.bet_master", ParamObject().PutInt("seat", 0).PutInt("bet_money", 1000));
  EXPECT_EQ(player.Take("bet_master").GetInt("can_bet"), 0);
}

}  // namespace
}  // namespace zv::server
