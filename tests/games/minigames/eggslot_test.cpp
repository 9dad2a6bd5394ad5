#include "tests/games/minigames/jackpot_fixtures.h"

namespace zv {
namespace {

using namespace testing;

const std::string kWindow = "EasterEggPanel/0/window";

TEST(EggSlot, ShowsItsFactorsAndSendsTheChosenStake) {
  Driver game = AtTable("eggslot", "easteregg", TableInfo().PutFloatArray("factor_arr", {0, 2.5F, 100, -1, 50}));
  EXPECT_EQ(game.Text("pay_table/0"), "x100");
  EXPECT_EQ(game.Text("pay_table/2"), "x2.5");
  EXPECT_EQ(game.Text("pay_table/3"), "");

  game.Tap("bets/2");
  game.Tap("minus_line");
  game.Wait(2);
  EXPECT_THAT(game.Texts(), IsSupersetOf({"95.000", "5.000.000"}));
  game.Tap("spin");
  EXPECT_EQ(game.Sent().at(0).params, ParamObject().PutInt("bet_money", 5000).PutInt("bet_number_lines", 19));
}

TEST(EggSlot, RowsLandUpsideDownAndTheBannerSuitsTheWin) {
  Driver game = AtTable("eggslot", "easteregg");
  game.Tap("auto_spin");
  const std::pair<ParamObject, std::string> cases[] = {
      {Accepted(8000, {1}), "banners/win"},
      {Accepted(8001, {1, -7}), "banners/big_win"},
      {Accepted(100, {1}).PutInt("money_win", 99), "banners/jackpot_win"}};
  for (const auto& [reply, name] : cases) {
    EXPECT_THAT(game.SentNames(), ElementsAre("easteregg.easteregg_bet"));
    game.Reply("easteregg_bet", reply);
    game.WaitUntil([&game, art = name + "/art"] { return game.Find(art).Scale().x > 0; }, 5);
    game.Wait(4.3);
    EXPECT_THAT(ShownLines(game, kWindow), ElementsAre(1));
    EXPECT_LT(Config.__MONEY__, kFinalBalance);
    game.Wait(0.6);
    EXPECT_EQ(Config.__MONEY__, kFinalBalance);
    EXPECT_THAT(game.Sent(), IsEmpty());
    game.Wait(0.15);
  }
  EXPECT_THAT(ShownRow(game, kWindow, 0), ElementsAre("eggslot/symbol/7", "eggslot/symbol/8", "eggslot/symbol/9"));
  EXPECT_THAT(ShownRow(game, kWindow, 2), ElementsAre("eggslot/symbol/1", "eggslot/symbol/2", "eggslot/symbol/3"));
}

TEST(EggSlot, AfterARefusalOnlyTheSpinButtonStartsAgain) {
  Driver game = AtTable("eggslot", "easteregg");
  game.Tap("auto_spin");
  game.Reply("easteregg_bet", R"({"can_bet": 0, "message": "Hết tiền"})");
  EXPECT_THAT(game.Texts(), Contains("TỰ QUAY"));
  game.Sent();
  game.Tap("auto_spin");
  EXPECT_THAT(game.Sent(), IsEmpty());
  game.Tap("spin");
  EXPECT_THAT(game.SentNames(), ElementsAre("easteregg.easteregg_bet"));
}

}  // namespace
}  // namespace zv
