/*
 * Drives the Bầu Cua table through scripted server replies and checks what the player sees, hears
 * and sends. A table reply sets the doors, chips, history and phase, and later replies carry the
 * result, the payout and the next match. Since these arrive one by one while animations run,
 * several tests wait a measured time and then look at a state between two steps. The last test
 * plays a whole match against the local server.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/config/config.h"
#include "engine/widgets/label.h"
#include "localserver/server.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace zv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

std::string Door(int id) { return fmt::format("BauCuaPanel/baucua/doors/{}", id); }

// Opens the table with 9000 in hand. The phase is pasted into the JSON as raw members after
// id_match, so it must be a comma-separated list without braces of its own. By default the match
// is open for bets.
Driver AtTheTable(std::string_view phase = R"("is_playing":true,"time_remain":30)") {
  Driver game = Driver::Scripted("baucua");
  game.Reply("baucua_get_table_info",
             fmt::format(R"({{"bets":[0,0,0,0,0,0],"total_bets":[0,0,0,0,0,12000],"unit_bets":[100,200,300],
                              "history":[{{"result":[0,0,0]}},{{"result":[4,1,2]}}],"money":9000,"id_match":5,{}}})",
                         phase));
  return game;
}

TEST(BauCua, ADoorSendsTheChosenChipIfThePlayerHasIt) {
  Driver game = AtTheTable();
  // Row 0 of the history shows the last entry of the list, 4-1-2, and not the first, 0-0-0.
  EXPECT_EQ(game.SpriteName("BauCuaPanel/baucua/historyMatch/0/0"), "baucua/symbol_4");
  EXPECT_THAT(game.Texts(), Contains("12,000"));
  // No chip has been picked yet, and the tap bets 200, the second of the unit bets, on the door
  // with index 4.
  game.Tap(Door(4));
  game.Tap("10000");
  // With the 10000 chip picked and 9000 in hand, this tap must send nothing and bring up the
  // message about too little money.
  game.Tap(Door(1));
  game.Wait(0.1);
  const std::vector<SentCommand> sent = game.Sent();
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(sent[0].params, ParamObject().PutLongArray("bets", {0, 0, 0, 0, 200, 0}));
  EXPECT_THAT(game.Sounds(), ElementsAre("to", "to"));
  EXPECT_THAT(game.Texts(), Contains("Bạn không đủ tiền để đặt cược!"));
}

TEST(BauCua, HistorySaysItIsEmptyUntilItsFirstMatch) {
  Driver game = Driver::Scripted("baucua");
  game.Reply("baucua_get_table_info", R"({"bets":[0,0,0,0,0,0],"total_bets":[0,0,0,0,0,0],"unit_bets":[100,200],
                                         "history":[],"money":9000,"id_match":5,"is_playing":true,"time_remain":30})");
  EXPECT_THAT(game.Texts(), Contains("Chưa có ván nào."));
  game.Reply("baucua_result_match", R"({"items":[1,2,3],"total_bets":[0,0,0,0,0,0],"history":[{"result":[1,2,3]}]})");
  EXPECT_EQ(game.SpriteName("BauCuaPanel/baucua/historyMatch/0/0"), "baucua/symbol_1");
  EXPECT_THAT(game.Texts(), Not(Contains("Chưa có ván nào.")));
}

TEST(BauCua, HitDoorsAreBadgedUntilTheNextMatchShakesTheBowl) {
  Driver game = AtTheTable(R"("is_playing":false,"time_finish":9,"items":[3,5,3])");
  game.Wait(1.1);
  // The dice are 3, 5 and 3. Door 3 was hit twice and wears the badge for two, while door 5, hit
  // once, is enlarged but has no such badge.
  EXPECT_TRUE(game.Sees(Door(3) + "/2"));
  EXPECT_FALSE(game.Sees(Door(3) + "/3"));
  EXPECT_FALSE(game.Sees(Door(5) + "/2"));
  EXPECT_GT(game.Find(Door(5)).Scale().x, 1);
  // Of the 9 seconds, 1.1 have passed, and the 7.9 that remain are shown as 7.
  EXPECT_THAT(game.Texts(), Contains("Ván chơi mới sẽ diễn ra sau 7s"));
  game.Tap(Door(0));
  EXPECT_THAT(game.Sent(), IsEmpty());

  game.Reply("baucua_new_match", R"({"id_match":6,"time_remain":30})");
  game.Wait(1.6);
  EXPECT_FALSE(game.Sees(Door(3) + "/2"));
  EXPECT_EQ(game.Find(Door(5)).Scale().x, 1);
  EXPECT_THAT(game.Sounds(), ElementsAre("xocdia_open_disk", "Button_Click", "xocdia_shuffle"));
}

// The first opening holds a result whose reveal may still be pending when the panel closes. The
// bowl of the second opening belongs to match 6, so its lid has to stay fully opaque.
TEST(BauCua, AResultFromAnEarlierOpeningDoesNotLiftTheNewBowl) {
  Driver game = AtTheTable(R"("is_playing":false,"time_finish":9,"items":[3,5,3])");
  game.Tap("close_baucua");
  game.Wait(0.6);
  game.Open("baucua");
  game.Reply("baucua_new_match", R"({"id_match":6,"time_remain":30})");
  EXPECT_EQ(game.Find("BauCuaPanel/baucua/bowl/lid").Alpha(), 1);
}

TEST(BauCua, WinPopupCountsUpAndGoes) {
  Driver game = AtTheTable();
  game.Reply("baucua_finish_match", R"({"total_money_win":2100000,"money":1,"result":[0,5,5]})");
  // The amount is still climbing at 1.25 seconds, stands at its full value after 6.05, and the
  // popup is gone by 6.45.
  game.Wait(1.25);
  EXPECT_THAT(game.Texts(), Contains("+ 100.000"));
  game.Wait(4.8);
  EXPECT_THAT(game.Texts(), Contains("+ 2.100.000"));
  game.Wait(0.4);
  EXPECT_FALSE(game.Find("BauCuaPanelWinMoney"));
}

TEST(BauCua, LongAmountsStayOnTheirChipsAndTheWinTitleOffTheDoorsBadges) {
  Driver game = Driver::Scripted("baucua");
  game.Reply("baucua_get_table_info", R"({"bets":[0,0,0,0,0,0],"total_bets":[0,0,0,0,0,0],"history":[],"money":9000,
      "unit_bets":[1000,10000,100000,1000000,10000000],"id_match":5,"is_playing":true,"time_remain":30})");
  // Clear of the rim by more than its outline.
  constexpr Vec2 kRim{6, 0};
  for (const char* chip : {"1000", "10000", "100000", "1000000", "10000000"}) {
    const Sight sight;
    const Rect face = sight.Bounds(sight.Find(chip)).Grown(-kRim);
    const Rect amount = sight.Bounds(sight.Find(fmt::format("BauCuaPanel/baucua/listBtBet/{}/amount", chip)));
    // The intersection equals the amount just when the whole text lies inside the chip's face,
    // already narrowed by the rim.
    EXPECT_EQ(amount.Intersection(face), amount) << chip;
  }

  game.Reply("baucua_result_match", R"({"items":[3,3,5],"total_bets":[0,0,0,0,0,0],"history":[]})");
  game.Reply("baucua_finish_match", R"({"total_money_win":2100000,"money":1,"result":[3,3,5]})");
  game.Wait(1.1);
  // The badge must be on show first, because a missing one would overlap nothing and let the check
  // below pass.
  ASSERT_TRUE(game.Sees(Door(3) + "/2"));
  const Sight sight;
  const Node scroll = game.Find("BauCuaPanelWinMoney/scroll");
  // The title is measured by its own label and carried to the screen by the node's transform,
  // apart from the bounds of the whole node, which serve for the lower limit. Mapping two corners
  // is enough as long as the node is not rotated.
  const Rect title = scroll.Get<Label>()->Bounds();
  const Affine toScreen = scroll.WorldTransform();
  const Rect shown{toScreen.Apply(title.min), toScreen.Apply(title.max)};
  EXPECT_TRUE(shown.Intersection(sight.Bounds(sight.Find(Door(3) + "/2"))).Empty());
  const Rect whole = sight.Bounds(scroll);
  EXPECT_GE(whole.min.y, -360);
}

// Symbols run from 0 to 5, so 6 is out of range, and the other two replies have lists that are too
// short. A rejected reply must have no partial effect: the payout's balance of 1 is not taken
// over.
TEST(BauCua, BadSymbolsAndShortListsAreRejected) {
  Driver game = AtTheTable();
  game.Reply("baucua_result_match", R"({"items":[0,1,6],"total_bets":[0,0,0,0,0,0],"history":[]})");
  game.Reply("baucua_finish_match", R"({"total_money_win":5,"money":1,"result":[0]})");
  game.Reply("baucua_update_match", R"({"total_bets":[1,2]})");
  EXPECT_EQ(game.Rejected().size(), 3U);
  EXPECT_EQ(Config.__MONEY__, 9000);
}

TEST(BauCua, PlaysAMatchAgainstTheLocalServer) {
  Driver game = Driver::Local("baucua");
  game.Wait(0.5);
  // With a stake on each of the six doors, whatever the dice show hits one of them, so the win
  // popup that is awaited below is sure to come.
  for (int id = 0; id < 6; ++id) game.Tap(Door(id));
  game.Wait(26, 10);
  game.WaitFor("BauCuaPanelWinMoney");
  EXPECT_EQ(Config.__MONEY__, game.LocalServer().Sessions().front()->Money());
  game.Tap("close_baucua");
  game.Wait(0.6);
  EXPECT_FALSE(game.Find("BauCuaPanel"));
  EXPECT_THAT(game.Rejected(), IsEmpty());
}

}  // namespace
}  // namespace zv
