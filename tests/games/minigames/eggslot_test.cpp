/*
 * Checks the egg slot's pay table, its stakes, the landing of its reels and its win banners.
 * Scripted replies follow the spins, and the tests wait on the banner's scale, since it marks the
 * moment from which the payout is timed. Reading the sent commands or the sounds also empties
 * their record, so each check sees just what came after the last one.
 */
#include "tests/games/minigames/jackpot_fixtures.h"
#include "tools/drive/sight.h"

namespace zv {
namespace {

using namespace testing;

const std::string kWindow = "EasterEggPanel/0/window";

TEST(EggSlot, ShowsItsFactorsAndSendsTheChosenStake) {
  Driver game = AtTable("eggslot", "easteregg", TableInfo().PutFloatArray("factor_arr", {0, 2.5F, 100, -1, 50}));
  // Factors are listed from the highest down, and those of zero or less are left out: 0, 2.5, 100,
  // -1, 50 becomes x100, x50, x2.5 and then a blank.
  EXPECT_EQ(game.Text("pay_table/0"), "x100");
  EXPECT_EQ(game.Text("pay_table/2"), "x2.5");
  EXPECT_EQ(game.Text("pay_table/3"), "");

  game.Tap("bets/2");
  game.Tap("minus_line");
  game.Wait(2);
  // One line fewer than 20 at 5000 each makes a stake of 95.000, and the jackpot of that level is
  // a thousand bets, 5.000.000.
  EXPECT_THAT(game.Texts(), IsSupersetOf({"95.000", "5.000.000"}));
  game.Tap("spin");
  EXPECT_EQ(game.Sent().at(0).params, ParamObject().PutInt("bet_money", 5000).PutInt("bet_number_lines", 19));
}

TEST(EggSlot, RowsLandUpsideDownAndTheBannerSuitsTheWin) {
  Driver game = AtTable("eggslot", "easteregg");
  game.Tap("auto_spin");
  // The first two cases sit on both sides of a limit: 8000 still gets the plain banner and 8001
  // the big one. In the third the total of 100 exceeds the line win of 99, and that difference is
  // what marks a jackpot. Line -7 does not exist and must not be drawn.
  const std::pair<ParamObject, std::string> cases[] = {
      {Accepted(8000, {1}), "banners/win"},
      {Accepted(8001, {1, -7}), "banners/big_win"},
      {Accepted(100, {1}).PutInt("money_win", 99), "banners/jackpot_win"}};
  for (const auto& [reply, name] : cases) {
    EXPECT_THAT(game.SentNames(), ElementsAre("easteregg.easteregg_bet"));
    game.Reply("easteregg_bet", reply);
    game.WaitUntil([&game, art = name + "/art"] { return game.Find(art).Scale().x > 0; }, 5);
    // The win joins the balance between 4.3 and 4.9 seconds after the banner starts to grow. The
    // next automatic bet follows within another 0.15, and the top of the loop, or the end of the
    // last round, relies on that order.
    game.Wait(4.3);
    EXPECT_THAT(ShownLines(game, kWindow), ElementsAre(1));
    EXPECT_LT(Config.__MONEY__, kFinalBalance);
    game.Wait(0.6);
    EXPECT_EQ(Config.__MONEY__, kFinalBalance);
    EXPECT_THAT(game.Sent(), IsEmpty());
    game.Wait(0.15);
  }
  // The reply's line_3 lands in the top row and line_1 in the bottom one. Three reels use just the
  // first three of the five numbers.
  EXPECT_THAT(ShownRow(game, kWindow, 0), ElementsAre("eggslot/symbol/7", "eggslot/symbol/8", "eggslot/symbol/9"));
  EXPECT_THAT(ShownRow(game, kWindow, 2), ElementsAre("eggslot/symbol/1", "eggslot/symbol/2", "eggslot/symbol/3"));
}

// Their art lies on the crest and their amount on the jackpot meter: nothing of them reaches the balances overhead,
// nor the reels and their lines.
TEST(EggSlot, EachWinBannerStaysBetweenTheLobbysTopBarAndTheReels) {
  const std::pair<ParamObject, std::string> cases[] = {{Accepted(8000, {1}), "win"},
                                                       {Accepted(90000, {1}), "big_win"},
                                                       {Accepted(100, {1}).PutInt("money_win", 99), "jackpot_win"}};
  for (const glm::ivec2 size : {glm::ivec2{1280, 720}, glm::ivec2{2340, 1080}, glm::ivec2{1024, 768}}) {
    for (const auto& [reply, banner] : cases) {
      SCOPED_TRACE(banner + " at " + std::to_string(size.x));
      Driver game = Driver::Scripted("eggslot", {.size = size});
      game.Reply("easteregg_get_table_info", TableInfo());
      game.Tap("spin");
      game.Reply("easteregg_bet", reply);
      const std::string art = "banners/" + banner + "/art";
      // Measuring waits for full size, as a banner that is still growing would take up less room
      // than it finally does.
      game.WaitUntil([&game, &art] { return game.Find(art).Scale().x >= 1; }, 10);
      game.Wait(0.5);
      const Sight sight;
      const Rect reels = sight.Bounds(sight.Find(kWindow));
      for (const std::string& part : {art, "banners/" + banner + "/plate"}) {
        const Rect shown = sight.Bounds(sight.Find(part));
        // An empty rectangle overlaps nothing, so the checks below would pass for a banner that is
        // not drawn.
        ASSERT_FALSE(shown.Empty()) << part;
        EXPECT_TRUE(shown.Intersection(reels).Empty()) << part;
        // The player's picture, name and balances, and the buttons.
        for (const Node& overhead : game.Find("top_bar").Children()) {
          EXPECT_TRUE(shown.Intersection(sight.Bounds(overhead)).Empty()) << part << " over " << overhead.Name();
        }
      }
    }
  }
}

TEST(EggSlot, AfterARefusalOnlyTheSpinButtonStartsAgain) {
  Driver game = AtTable("eggslot", "easteregg");
  game.Tap("auto_spin");
  game.Reply("easteregg_bet", R"({"can_bet": 0, "message": "Hết tiền"})");
  EXPECT_THAT(game.Texts(), Contains("TỰ QUAY"));
  // Drops the bet from before the refusal, so that the next check sees new commands alone.
  game.Sent();
  game.Tap("auto_spin");
  EXPECT_THAT(game.Sent(), IsEmpty());
  game.Tap("spin");
  EXPECT_THAT(game.SentNames(), ElementsAre("easteregg.easteregg_bet"));
}

}  // namespace
}  // namespace zv
