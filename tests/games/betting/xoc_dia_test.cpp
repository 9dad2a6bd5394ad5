/*
 * Runs the betting screen with six doors, a disk of four coins and a host whom players can
 * replace. Scripted replies put it into a phase, then waits step through the animations, because
 * amounts on screen change when a chip lands and not when the reply comes. Reading the commands or
 * sounds also clears them, so each check starts afresh. The last test plays both as a bettor and
 * as host against the local server, comparing the balances of the two sides.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/config/config.h"
#include "core/scene/scene_main.h"
#include "localserver/server.h"
#include "tools/drive/driver.h"

namespace zv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The inside of a JSON object without its braces. It is passed to fmt::format as an argument, so
// that it can be set into different replies.
constexpr const char* kTotals = R"("money_big_even":9000,"money_big_odd":1500,"money_small_0":5000,"money_small_1":0,
                                   "money_small_3":0,"money_small_4":0)";
constexpr const char* kChipPanel = "GamePlayPanel/6/2/1";
// Seat 3 is the one that Seated() takes.
constexpr const char* kOwnMoney = "GamePlayPanel/seat_3/1";

// By its place among the children.
std::string Door(int child, std::string_view part = "") { return fmt::format("GamePlayPanel/6/2/0/{}{}", child, part); }

// Watching a match whose bets are open, with one player at seat 10.
Driver Watching() {
  Driver game = Driver::Scripted("xocdia");
  // The doubled braces come out as single ones, since the text goes through fmt::format.
  game.Reply("table_info", fmt::format(R"({{"is_playing":true,"table_fee":200,"host_id":-1,
      "list_players":[{{"nick":"Na","seat":10,"money":700,"user_id":"na","avatar":""}}],
      "player_info":{{"avatar":"","money":50000}},"match_info":{{{},"game_state":3,"time_remain":12}}}})",
                                       kTotals));
  return game;
}

Driver Seated() {
  Driver game = Watching();
  game.Reply("player_seat", R"({"can_seat":1,"seat":3,"total_money":50000,"host_id":-1})");
  game.Wait(0.3);
  game.Sounds();
  return game;
}

TEST(XocDia, JoiningDuringTheBettingRestoresItAndEachDoorSendsItsName) {
  Driver game = Seated();
  EXPECT_EQ(game.Text(Door(1, "/0")), "1.5K");
  // The countdown started at 12 and 0.3 seconds have passed; the 11.7 left are shown as 11.
  EXPECT_EQ(game.Text(Door(7)), "11");
  game.Tap("10K");
  // The type and cua of each door, in the order of the nodes. That order isn't numeric: after even
  // and odd come 0, 4, 3 and 1, so a node's index can't be sent as its number.
  const std::pair<int, int> names[] = {{1, 0}, {1, 1}, {0, 0}, {0, 4}, {0, 3}, {0, 1}};
  for (int child = 0; const auto& [type, cua] : names) {
    game.Tap(Door(child++));
    EXPECT_EQ(game.Sent().at(0).params, ParamObject().PutInt("type", type).PutInt("cua", cua).PutLong("money", 10'000));
  }
}

TEST(XocDia, ABetChangesItsDoorWhenTheChipLandsAndAReturnFliesBack) {
  Driver game = Seated();
  game.Reply("reset_match");
  game.Reply("player_bet",
             fmt::format(R"({{"is_success":true,"seat":3,"type":1,"cua":1,"money_remain":48500,{}}})", kTotals));
  // The chip is still in flight, so the door keeps its old amount until it lands.
  EXPECT_EQ(game.Text(Door(1, "/0")), "0");
  game.Wait(0.25);
  EXPECT_EQ(game.Text(Door(1, "/0")), "1.5K");
  // The reply has 9000 for this door as well, but just the door that was bet on changes.
  EXPECT_EQ(game.Text(Door(0, "/0")), "0");
  EXPECT_EQ(Config.__MONEY__, 48'500);

  // The amounts returned are listed by door node, so 500 comes back from node 2. The seventh entry
  // has no door and changes nothing.
  game.Reply("dat_lai", fmt::format(R"({{"list_money_return":[0,0,500,0,0,0,9],"seat":3,"money":49000,{}}})", kTotals));
  EXPECT_EQ(game.Text(Door(2, "/0")), "5K");
  EXPECT_EQ(game.Text(kOwnMoney), "48.500");
  game.Wait(0.25);
  EXPECT_EQ(game.Text(kOwnMoney), "49.000");
}

TEST(XocDia, OnlyASeatedHostSells) {
  Driver game = Watching();
  game.Reply("begin_bet", R"({"time":5000})");
  game.Reply("ban_cua", R"({"host_id":-1})");
  game.Tap(Door(1));
  EXPECT_THAT(game.Sent(), IsEmpty());

  game.Reply("player_seat", R"({"can_seat":1,"seat":3,"total_money":50000,"host_id":-1})");
  // Seated but not the host, so this tap sends nothing either; the list of names at the end would
  // show it.
  game.Tap(Door(1));
  game.Tap("register_host");
  game.Reply("update_host", R"({"host_id":3,"message":"x"})");
  game.Wait(0.1);
  EXPECT_THAT(game.Texts(), Contains("Đăng ký làm cái thành công!"));
  game.Tap(Door(1));
  EXPECT_THAT(game.Texts(), Contains("Bán cửa Lẻ"));
  game.Tap("cancel_host");
  EXPECT_THAT(game.SentNames(),
              ElementsAre("game.player_register_host", "game.player_ban_cua", "game.player_cancel_host"));
}

TEST(XocDia, ResultPlaysBackInOrderAndItsBalanceCarriesIntoTheNextMatch) {
  Driver game = Seated();
  const auto finish = [&](int returned) {
    game.Reply("finish_match", fmt::format(R"({{"big_result":1,"small_result":3,"list_players_result":[
        {{"seat":11,"list_money_return":[],"money_change":1,"money":1}},
        {{"seat":3,"list_money_return":[0,0,{},0,0,0],"money_change":4000,"money":60000}}]}})",
                                           returned));
  };
  finish(2000);
  EXPECT_FALSE(game.Sees(kChipPanel));
  game.Wait(1.3);
  // The 2000 returned leave the door, 5000 - 2000, and join the player's money, 50000 + 2000. The
  // winnings follow later.
  EXPECT_EQ(game.Text(Door(2, "/0")), "3K");
  EXPECT_EQ(game.Text(kOwnMoney), "52.000");
  EXPECT_THAT(game.Texts(), Contains("Cân cửa đặt!"));
  game.Wait(2.1);
  EXPECT_FALSE(game.Sees(Door(1, "/2")));
  game.Wait(0.3);
  // The result is odd with three reds, which lights nodes 1 and 4.
  for (int child = 0; child < 6; ++child) EXPECT_EQ(game.Sees(Door(child, "/2")), child == 1 || child == 4) << child;
  EXPECT_EQ(game.SpriteName(Door(6, "/1/0")), "xocdia/coin_black");
  EXPECT_EQ(game.SpriteName(Door(6, "/1/1")), "xocdia/coin_red");
  game.Wait(3.4);
  EXPECT_THAT(game.Sounds(), ElementsAre("xocdia_money_back", "xocdia_open_disk", "xocdia_win"));
  EXPECT_EQ(Config.__MONEY__, 60'000);

  game.Reply("new_match");
  EXPECT_FALSE(game.Sees(Door(1, "/2")));
  finish(0);
  game.Wait(1.3);
  // Counts from the 60000 of the last result and not from the 50000 brought to the table.
  EXPECT_EQ(game.Text(kOwnMoney), "60.000");
}

TEST(XocDia, ACountdownThatOutlastsTheOpeningLeavesTheCoinsInSight) {
  Driver game = Watching();
  const auto offCentre = [&] { return glm::distance(game.Find(Door(7)).Position(), game.Find(Door(6)).Position()); };
  game.Reply("finish_match", R"({"big_result":0,"small_result":2,"list_players_result":[]})");
  game.Wait(3.5, 10);
  // Of the 12 seconds, 8.5 are left, so the countdown is still running while the disk is open. It
  // has moved aside, and the reset puts it back over the disk.
  EXPECT_EQ(game.Text(Door(7)), "8");
  EXPECT_GT(offCentre(), 100);
  game.Reply("reset_match");
  EXPECT_EQ(offCentre(), 0);
}

TEST(XocDia, HistoryPutsTheNewestFirstAndSkipsImpossibleResults) {
  Driver game = Watching();
  game.Reply("update_history", R"({"list_history":[-1]})");
  EXPECT_TRUE(game.Sees("Chưa có kết quả"));
  game.Reply("update_history", R"({"list_history":[4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4]})");
  EXPECT_FALSE(game.Sees("Chưa có kết quả"));
  // The newest result is last in the list and goes to cell 0.
  game.Reply("update_history", R"({"list_history":[0,-1,1]})");
  const auto reds = [&](int cell) {
    int count = 0;
    for (int coin = 0; coin < 4; ++coin) {
      count += game.SpriteName(fmt::format("GamePlayPanel/2/3/11/{}/{}", cell, coin)) == "xocdia/coin_red" ? 1 : 0;
    }
    return count;
  };
  // A result is its number of reds. Cell 1 belongs to the impossible -1 and keeps the 4 reds of
  // the list before, as does cell 14, which this shorter list doesn't reach.
  EXPECT_THAT((std::array{reds(0), reds(1), reds(2), reds(14)}), ElementsAre(1, 4, 0, 4));
}

TEST(XocDia, BetsThenHostsAgainstTheLocalServerAndGoesBackToTheLobby) {
  Driver game = Driver::Local("xocdia");
  // Reads both sides anew at each call, so it can be used after every match.
  const auto balancesAgree = [&] { return Config.__MONEY__ == game.LocalServer().Sessions().front()->Money(); };
  game.Wait(0.5);
  game.Tap("GamePlayPanel/2/3/3");
  game.WaitFor(kChipPanel);
  for (const char* button : {"door_even", "door_3", "register_host"}) game.Tap(button);
  game.Wait(28, 10);
  EXPECT_TRUE(balancesAgree());

  // This button appears once the server has made the player host.
  game.WaitFor("cancel_host");
  game.Wait(21, 10);
  game.WaitFor("Chờ nhà cái bán cửa!");
  game.Tap("door_1");
  game.Tap("cancel_host");
  game.Wait(0.5);
  // Node 5 is the door tapped above as door_1; once sold, it holds no bets.
  EXPECT_EQ(game.Text(Door(5, "/0")), "0");
  game.Wait(17, 10);
  game.WaitFor("register_host");
  EXPECT_TRUE(balancesAgree());

  // The first tap gives up the seat and the second leaves the table for the lobby.
  game.Tap("back");
  game.Wait(0.5);
  game.Tap("back");
  game.Wait(0.5);
  EXPECT_EQ(game.State(), static_cast<int>(GameState::__LOBBY__));
  EXPECT_THAT(game.Rejected(), IsEmpty());
}

}  // namespace
}  // namespace zv
