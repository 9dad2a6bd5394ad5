/*
 * Feeds scripted server replies to a fishing table and checks what becomes of the fish: where they
 * swim, which are taken in, and how they leave by a catch or a wave. Each test steps game time
 * with Wait, so an expected state depends on the sum of the waits before it. Sounds hands over
 * what has played since its last call, so the order of those calls matters too.
 */
#include "tests/games/fishing/sea_script.h"

namespace zv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Fish, SwimsFromItsStartTimeFacingItsWayAndStandsStillInAFreeze) {
  Driver game = Table();
  // Speed 2 covers 100 units a second, so a start time of 1 puts the fish at -300 + 100 = -200 at
  // once.
  Generate(game, {Fish(1, 4, {{0, -300}, {0, 300}}, 2, 1)});
  const Node fish = LiveFish()[0].Owner();
  EXPECT_NEAR(fish.Position().y, -200, 6);
  EXPECT_NEAR(fish.Rotation(), 90, 1);

  game.Reply("use_forzen", R"({"can_forze": true, "seat": 2, "time_forzen_remain": 2})");
  const float frozenAt = fish.Position().y;
  game.Wait(1.9);
  EXPECT_EQ(fish.Position().y, frozenAt);
  EXPECT_TRUE(game.Sees("ice"));
  EXPECT_TRUE(Seat(game, 2, "active_skill").Active());
  EXPECT_FALSE(Seat(game, 0, "active_skill").Active());

  // The two waits add up to 3 seconds and the freeze takes 2 of them, which leaves one second of
  // swimming, or 100 units.
  game.Wait(1.1);
  EXPECT_NEAR(fish.Position().y, frozenAt + 100, 6);
  EXPECT_FALSE(game.Sees("ice"));
  EXPECT_FALSE(Seat(game, 2, "active_skill").Active());
}

TEST(Fish, OneThatCannotSwimIsSkippedAndTheRestOfTheReplyStands) {
  Driver game = Table();
  const std::vector<Vec2> across{{-500, 0}, {500, 0}};
  // Fish 1 to 3 are skipped for their speed, 4 for its type, 5 for its far end and 6 for having no
  // points. An odd start time is no reason to skip: 7 and 8 stay, at the start of their path.
  Generate(game, {Fish(1, 0, across, 0), Fish(2, 0, across, -1), Fish(3, 0, across, NAN), Fish(4, 32, across, 1),
                  Fish(5, 0, {{0, 0}, {1e30F, 0}}, 1), Fish(6, 1, {}, 1), Fish(7, 2, across, 1, -5),
                  Fish(8, 2, across, 1, 1e30F)});
  EXPECT_THAT(game.Rejected(), IsEmpty());
  ASSERT_THAT(LiveIds(), ElementsAre(7, 8));
  for (const auto& fish : LiveFish()) EXPECT_NEAR(fish.Owner().Position().x, -500, 3);
}

TEST(Fish, OneThatIsHandedOutAgainIsListedOnce) {
  Driver game = Table();
  Generate(game, {Fish(1, 3, {{0, 0}, {20, 0}}, 5)});
  const Handle<FishNode> first = LiveFish()[0];
  game.Wait(0.5);
  // The first fish has swum its 20 units by now, so its node is handed out again for this one of
  // the same type.
  Generate(game, {FishAt(2, 3, {0, 0})});
  EXPECT_THAT(LiveFish(), ElementsAre(first));
}

TEST(Fish, ACatchShowsItsAmountPaysTheLabelAndFreesTheFishOnTime) {
  Driver game = Table();
  Generate(game, {FishAt(1, 3, {0, 0}), FishAt(2, 24, {200, 0}), FishAt(3, 3, {-200, 0})});
  const auto fish = LiveFish();
  game.Sounds();
  // Fish 99 is not in the sea and is passed over; the two others still die.
  game.Reply("hit", R"({"seat": 0, "fishs_die": [2, 99, 1], "money_win": 12500, "money": 62500})");
  EXPECT_THAT(LiveIds(), ElementsAre(3));
  EXPECT_THAT(game.Sounds(), ElementsAre("fish_die1", "fish_gold_wheel"));
  EXPECT_GT(Config.__SHAKE_DURATION__, 0.7);

  game.Wait(0.5);
  EXPECT_THAT(game.Texts(), Contains("+12.500"));
  EXPECT_EQ(SeatText(game, 0, "money"), "50,000");
  game.Wait(1.6);
  EXPECT_EQ(SeatText(game, 0, "money"), "62,500");
  EXPECT_EQ(Config.__MONEY__, 50'000);
  EXPECT_FALSE(fish[0]->IsFree());
  game.Wait(0.2);
  EXPECT_TRUE(fish[0]->IsFree());
  game.Wait(0.6);
  EXPECT_FALSE(fish[1]->IsFree());
  game.Wait(0.2);
  EXPECT_TRUE(fish[1]->IsFree());
}

TEST(Fish, ABossIsAnnouncedAndTheWaveClearsTheSea) {
  Driver game = Table();
  Generate(game, {FishAt(1, 29, {0, 0})});
  game.Wait(4.9);
  EXPECT_FALSE(game.Sees("boss_warning"));
  game.Wait(0.2);
  EXPECT_TRUE(game.Sees("boss_warning"));
  game.Wait(6);
  EXPECT_FALSE(game.Sees("boss_warning"));
  EXPECT_THAT(game.Sounds(), Contains("boss_comming"));

  game.Reply("clear_all_fish", R"({"message": "Sóng!", "bg_id": 3, "id_music": 2, "time_ca_tran": 4})");
  game.Wait(1.9);
  EXPECT_THAT(LiveIds(), ElementsAre(1));
  game.Wait(0.2);
  EXPECT_THAT(LiveIds(), IsEmpty());
  EXPECT_EQ(game.Find("FishingGamePanel/background").Get<Sprite>()->GetPicture().Name(), "fishing/background/3");
  // By now 8.1 seconds have passed since the wave began, and its music has not yet given way to
  // the usual one.
  game.Wait(6);
  EXPECT_THAT(game.Sounds(), ElementsAre("fish_water_wave", "fish_water_wave", "fish_bgm_ca_tran2"));
  game.Wait(4);
  EXPECT_THAT(game.Sounds(), ElementsAre(testing::AnyOf("fish_bgm_1", "fish_bgm_2")));
}

}  // namespace
}  // namespace zv
