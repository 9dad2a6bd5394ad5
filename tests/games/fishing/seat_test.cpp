/*
 * Checks what the player's seat sends to the server and what it shows of the replies. A test taps
 * or presses, reads the commands with Sent, then plays the server's part with Reply and looks at
 * labels, nodes and Config. Sent hands over the commands since its last call, so several calls
 * below serve only to drop what an earlier step has sent. Other seats are driven by replies alone.
 */
#include "tests/games/fishing/sea_script.h"

namespace zv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The balance is the starting 50,000 less the 100 that gun 0 costs.
constexpr std::string_view kOwnShot =
    R"({"can_shot": 1, "seat": 0, "gun": 0, "x": 9, "y": 0, "id": 41, "money": 49900})";
constexpr std::string_view kOwnLock =
    R"({"can_lock_target": true, "seat": 0, "time_lock_target": 2, "boost_speed": 2, "lock_target": 1})";

// A short touch that sets the gun's direction. It also fires, so the command is dropped to keep it
// out of the list that the test checks next.
void Aim(Driver& game, Vec2 at) {
  game.Press(at);
  game.Release(at);
  game.Sent();
}

TEST(FishingSeat, FiresAtItsCadenceWhileTheFingerIsDownOrAutoFireIsOn) {
  Driver game = Table();
  // Going down from gun 0 wraps round to the last one, gun 4, whose shots cost 50,000.
  game.Tap("gun_minus");
  EXPECT_EQ(SeatText(game, 0, "power"), "50K");
  game.Press(kOwnGun + Vec2{300, 400});
  // At one shot every 0.2 seconds, the first at once, 0.9 seconds give shots at 0, 0.2, 0.4, 0.6
  // and 0.8. The second after the release must add none to these five.
  game.Wait(0.9);
  game.Release({0, 0});
  game.Wait(1);
  const std::vector<SentCommand> sent = game.Sent();
  ASSERT_EQ(sent.size(), 5);
  EXPECT_EQ(sent[0].cmd, "banca.shot");
  EXPECT_EQ(sent[0].room, "banca_0");
  EXPECT_EQ(sent[0].params.GetInt("gun"), 4);
  EXPECT_NEAR(sent[0].params.GetFloat("x") / sent[0].params.GetFloat("y"), 0.75, 1e-3);

  game.Tap("auto");
  game.Wait(0.5);
  EXPECT_EQ(game.Sent().size(), 3);
  // A refused shot also switches auto fire off. What was sent up to then is dropped, so the empty
  // list below covers only the time after the refusal.
  game.Reply("shot", R"({"can_shot": 0, "seat": 0, "message": "Hết vàng"})");
  game.Sent();
  game.Wait(0.5);
  EXPECT_THAT(game.Sent(), IsEmpty());
  EXPECT_THAT(game.Texts(), Contains("Hết vàng"));
  EXPECT_TRUE(game.Sees("auto_off"));
}

TEST(FishingSeat, OnlyTheOwnBulletReportsItsHit) {
  Driver game = Table();
  Generate(game, {FishAt(7, 8, {kOwnGun.x, 0}), FishAt(8, 8, {280, 0})});
  Aim(game, {kOwnGun.x, 100});
  // The reply's direction points right, yet the bullet must strike fish 7, straight above the gun:
  // the player's own bullet keeps to the aim. The bullet of seat 2 flies down to fish 8, and seat
  // 1 is empty, so its shot draws nothing.
  game.Reply("shot", kOwnShot);
  game.Reply("shot", R"({"can_shot": 1, "seat": 2, "gun": 2, "x": 0, "y": -84, "id": 42, "money": 5000})");
  game.Reply("shot", R"({"can_shot": 1, "seat": 1, "gun": 2, "x": 0, "y": 84, "id": 43, "money": 1})");
  game.Wait(0.25);
  EXPECT_EQ(std::ranges::count_if(game.Find("fish_panel").Children(), &Node::Active), 4) << "two fish and two nets";

  const std::vector<SentCommand> sent = game.Sent();
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].cmd, "banca.hit");
  EXPECT_EQ(sent[0].params,
            ParamObject().PutInt("fish_id", 7).PutInt("fish_type", 8).PutInt("bullet_id", 41).PutInt("gun_id", 0));
  EXPECT_EQ(Config.__MONEY__, 49'900);
  EXPECT_EQ(SeatText(game, 2, "power"), "2K");
  EXPECT_EQ(SeatText(game, 2, "money"), "5,000");
  game.Wait(0.4);
  EXPECT_FALSE(game.Sees("luoi"));
}

TEST(FishingSeat, BulletsBounceAtTheVisibleEdgeAndShortArraysAreNotOverrun) {
  ParamObject info = TableInfo();
  // Only gun 0 has an entry in these arrays. Gun 1, chosen further down, lies past their end: its
  // label shows 500 and its bullet flies out over the edge without turning.
  info.PutIntArray("power_gun_fish", {300}).PutIntArray("bouncing_gun_fish", {1});
  Driver game = Table(info, {.size = {2340, 1080}});
  const auto farthestLeftAfterShot = [&](std::string_view name) {
    Aim(game, {-500, -100});
    game.Reply("shot", kOwnShot);
    // Looked up after the reply, which is what brings the bullet into play. The wait then runs
    // until the bullet goes inactive, for 5 seconds at most, and keeps the smallest x on the way.
    const Node bullet = game.Find("fish_panel").Find(name);
    float farthest = 0;
    game.WaitUntil([&] { return farthest = std::min(farthest, bullet.Position().x), !bullet.Active(); }, 5);
    return farthest;
  };
  EXPECT_NEAR(farthestLeftAfterShot("bullet_1"), -790, 10) << "it turns at the edge, 780 units out";
  game.Tap("gun_plus");
  EXPECT_EQ(SeatText(game, 0, "power"), "500");
  EXPECT_LT(farthestLeftAfterShot("bullet_2"), -830);
}

TEST(FishingSeat, ALockFollowsTheFishNearestTheTouchAndItsBulletsPassTheOthers) {
  Driver game = Table();
  // Fish 3 lies between the gun and fish 7. The touch at y = 250 is 50 units from fish 7 and 350
  // from fish 3, so the lock must choose fish 7.
  Generate(game, {FishAt(3, 8, {kOwnGun.x, -100}), FishAt(7, 8, {kOwnGun.x, 200})});
  Aim(game, {kOwnGun.x, 250});
  game.Tap("lock");
  EXPECT_THAT(game.SentNames(), ElementsAre("banca.use_lock_target"));
  game.Reply("use_lock_target", kOwnLock);
  game.Wait(1);
  const std::vector<SentCommand> shots = game.Sent();
  // The boost of 2 halves the 0.2 seconds between shots, which makes about ten a second.
  EXPECT_NEAR(shots.size(), 9, 1);
  EXPECT_EQ(shots.back().cmd, "banca.shot_target");
  EXPECT_EQ(shots.back().params, ParamObject().PutInt("gun", 0).PutInt("fish_id", 7));
  EXPECT_LT(glm::distance(Seat(game, 0, "lock_icon").WorldPosition(), LiveFish()[1]->GetPosLockTarget()), 1);

  // The waits add up to 2.1 seconds, so the lock of 2 seconds has run out. The bullet confirmed
  // after that still goes for fish 7 and passes fish 3.
  game.Wait(1.1);
  game.Sent();
  game.Reply("shot_target", R"({"can_shot": 1, "seat": 0, "gun": 0, "fish_id": 7, "id": 5, "money": 100})");
  // Fish 99 is not in the sea, so this reply is dropped whole: it brings no hit, and the balance
  // stays at 100 instead of falling to 1.
  game.Reply("shot_target", R"({"can_shot": 1, "seat": 0, "gun": 0, "fish_id": 99, "id": 6, "money": 1})");
  game.Wait(1);
  const std::vector<SentCommand> hits = game.Sent();
  ASSERT_EQ(hits.size(), 1);
  EXPECT_EQ(hits[0].params.GetInt("fish_id"), 7);
  EXPECT_EQ(Config.__MONEY__, 100);
  EXPECT_FALSE(game.Sees("lock_icon"));
  EXPECT_FALSE(game.Sees("active_skill"));
}

TEST(FishingSeat, AnItemIsSpentOnceAndARefusalGivesItBack) {
  Driver game = Table();
  game.Tap("freeze");
  // The table info gave the player one freeze, and the first tap takes it without waiting for the
  // reply, so the second tap sends nothing. The refusal brings the count back to 1, and the next
  // tap can send again.
  game.Tap("freeze");
  EXPECT_THAT(game.SentNames(), ElementsAre("banca.use_forzen"));
  game.Reply("use_forzen", R"({"can_forze": false, "forzen": 1, "message": "Chưa được"})");
  game.Tap("freeze");
  EXPECT_THAT(game.SentNames(), ElementsAre("banca.use_forzen"));
}

TEST(FishingSeat, AnEmotionIsSentByNumberAndDroppedWhileAnotherShows) {
  Driver game = Table();
  game.Tap("chat");
  game.Tap("close");
  EXPECT_FALSE(game.Sees("emotion_board"));
  game.Tap("chat");
  game.Tap("4");
  EXPECT_EQ(game.Sent().at(0).params, ParamObject().PutString("message", "emo_4"));
  EXPECT_FALSE(game.Sees("emotion_board"));

  const auto shownAfter = [&](std::string_view message) {
    game.Reply("chat_emo", ParamObject().PutInt("seat", 2).PutString("message", message));
    game.Wait(1.6);
    return Seat(game, 2, "emotion").Get<Sprite>()->GetPicture().Name();
  };
  EXPECT_EQ(shownAfter("emo_4"), "fishing/emotion/4");
  // An emotion still shows after 1.6 seconds, so the one that arrives then is dropped. After 3.2
  // seconds the first is over, and emo_9 gets through but shows picture 0.
  EXPECT_EQ(shownAfter("emo_1"), "fishing/emotion/4");
  EXPECT_EQ(shownAfter("emo_9"), "fishing/emotion/0");
}

TEST(FishingSeat, ASeatThatTheTableLacksChangesNothing) {
  Driver game = Table();
  Generate(game, {FishAt(1, 3, {0, 0})});
  const std::vector<std::string> before = game.Texts();
  for (const char* reply :
       {"new_player", "player_leave_room", "shot", "shot_target", "hit", "use_forzen", "use_lock_target", "chat_emo"}) {
    // One body serves all eight replies and holds the fields of each. Had any of them been
    // applied, it would show: fish 1 would die, a freeze would run or the speed would be boosted.
    game.Reply(reply, R"({"seat": 4, "avatar": "", "nick_name": "Ma", "money": 1, "can_shot": 1, "fishs_die": [1],
      "money_win": 1, "can_forze": true, "time_forzen_remain": 5, "can_lock_target": true, "time_lock_target": 5,
      "boost_speed": 3, "message": "emo_1"})");
  }
  EXPECT_THAT(game.Queue(), IsEmpty());
  EXPECT_EQ(game.Texts(), before);
  EXPECT_THAT(LiveIds(), ElementsAre(1));
  EXPECT_EQ(Config.__TIME_FORZEN_REMAIN__, 0);
  EXPECT_EQ(Config.__BOOST_SPEED__, 1);
}

}  // namespace
}  // namespace zv
