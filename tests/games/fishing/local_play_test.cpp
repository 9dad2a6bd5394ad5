/*
 * Plays the fishing game against the local server, first through the real client and then with
 * fake players that send raw commands. The client tests check that balance and fish positions
 * agree on both sides. The FishingRoom tests share one server and the table info that Seated last
 * fetched, and they check what the server charges, pays, refuses and stores. The FishingItems
 * tests build a new server for each request and take its storage away, to see that a refusal
 * leaves the player's money and items alone.
 */
#include <tuple>

#include "core/scene/scene_main.h"
#include "localserver/fishing/shoals.h"
#include "localserver/fishing/species.h"
#include "localserver/not_stored.h"
#include "tests/games/fishing/sea_script.h"
#include "tests/localserver/failing_disk.h"
#include "tests/localserver/fake_player.h"
#include "tests/platform/scratch.h"

namespace zv {
namespace {

using server::FakePlayer;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

TEST(FishingPlay, FromEntryToExitTheBalanceIsTheServers) {
  Driver game = Driver::Local("fishing");
  // Reads the session's balance anew at each call, so every comparison is with the server's
  // current figure.
  const auto serverMoney = [&] { return game.LocalServer().Sessions().at(0)->Money(); };
  game.WaitFor("gun_plus");
  game.Tap("shop");
  game.Tap("buy_lock");
  game.Tap("close");
  game.Wait(0.2);
  EXPECT_EQ(Config.__SUM_LOCK_TARGET__, 8);
  EXPECT_EQ(Config.__MONEY__, serverMoney());

  game.Tap("gun_plus");
  game.Tap("freeze");
  game.Tap("lock");
  game.Press({0, 0});
  game.Wait(40);
  game.Release({0, 0});
  game.Wait(5);
  EXPECT_THAT(game.Sounds(), Contains(testing::StartsWith("fish_die")));

  // A shot's reply brings the balance up to date.
  game.Press({0, 0});
  game.Release({0, 0});
  // The check above has already taken the sounds of the long burst, so a gun sound found here
  // belongs to this last shot. Each poll takes the sounds played since the one before.
  game.WaitUntil([&] { return testing::Value(game.Sounds(), Contains("fish_gun_2")); }, 1);
  EXPECT_EQ(Config.__MONEY__, serverMoney());

  game.Tap("sound");
  EXPECT_TRUE(game.Sees("sound_off"));
  game.Tap("back");
  game.WaitFor("ok");
  game.Tap("ok");
  game.Wait(1);
  EXPECT_EQ(game.State(), static_cast<int>(GameState::__LOBBY__));
  EXPECT_FALSE(game.Find("FishingGamePanel"));
  EXPECT_THAT(game.Rejected(), IsEmpty());
}

// The bots aim by the server's own reckoning of the paths.
TEST(FishingPlay, TheServerKnowsWhereTheClientShowsAFish) {
  // The server's sea runs on a clock that the test moves by hand, apart from the driver's game
  // time, and the fixed seed gives the same shoals on each run.
  server::Clock clock(0);
  server::Random random(5);
  server::Sea sea(clock);
  Driver game = Table();
  for (int i = 0; i < 8; ++i) Generate(game, sea.Release(server::RandomShoal(random)));
  game.Wait(9);
  // The client has swum for 9 seconds without a freeze. The server's sea is frozen for 3 seconds
  // and its clock then moved by 12, so its fish have swum for 12 - 3 = 9 seconds as well and both
  // sides must agree.
  sea.Freeze(3);
  clock.Advance(12);
  for (const Handle<FishNode>& fish : LiveFish()) {
    // The server must still know each fish that the client shows, as the result of Find is used
    // unchecked. A server point holds x in its real part and y in its imaginary part.
    const server::Point at = sea.Position(*sea.Find(fish->GetFishId()));
    EXPECT_LT(glm::distance(fish.Owner().Position(), Vec2(at.real(), at.imag())), 30);
  }
}

class FishingRoom : public testing::Test {
 protected:
  // Seats a player at the table and keeps the table info. Each call replaces m_Info, so a
  // reference into its fish list does not outlive the next call, and tests seat everybody first.
  FakePlayer Seated(const std::string& name) {
    FakePlayer player(m_Server, name);
    player.Join("banca_0");
    player.Send("banca.banca_get_table_info");
    m_Info = player.Take("banca_get_table_info");
    return player;
  }

  // Clears the older replies first, so that the one taken belongs to this shot. It carries the
  // bullet's id and the balance after the charge.
  static ParamObject Shoot(FakePlayer& player, int gun) {
    player.Clear();
    player.Send("banca.shot", ParamObject().PutFloat("x", 0).PutFloat("y", 1).PutInt("gun", gun));
    return player.Take("shot");
  }

  // Claims that the bullet has hit every fish in the sea, with the largest gun.
  void HitEverything(FakePlayer& player, int bulletId) const {
    for (const ParamObject& fish : m_Info.GetArray("list_fish")) Hit(player, bulletId, fish);
  }

  // The claimed type 31 and gun 4 are the same for every fish and every bullet, whatever was
  // really fired at what. The server has to go by its own records, and the payout checked below
  // shows that it does.
  static void Hit(FakePlayer& player, int bulletId, const ParamObject& fish) {
    ParamObject hit;
    hit.PutInt("fish_id", fish.GetInt("id")).PutInt("fish_type", 31).PutInt("bullet_id", bulletId).PutInt("gun_id", 4);
    player.Send("banca.hit", hit);
  }

  // A disk that is not full unless a test fills it.
  server::FailingDisk m_Disk;
  // Members are built in this order and destroyed in reverse, so the folder exists before the
  // server opens its data there and is removed only after the server is gone.
  const scratch::Folder m_Folder;
  server::Server m_Server{server::ServerOptions{.dataDir = m_Folder.Path()}};
  ParamObject m_Info;
};

TEST_F(FishingRoom, ChargesEachShotAndRefusesOneAboveTheBalance) {
  FakePlayer an = Seated("an");
  an.SetBalance(1400);
  // Gun 2 costs 1000 here: 1400 - 1000 = 400. That is too little for gun 1 and for the item asked
  // for next.
  EXPECT_EQ(Shoot(an, 2).GetLong("money"), 400);
  EXPECT_EQ(Shoot(an, 1).GetInt("can_shot"), 0);
  an.Send("banca.buy_component", ParamObject().PutInt("id", 0));
  EXPECT_FALSE(an.Take("buy_component").GetBool("is_success"));
  // Gun 0 costs 100, which the balance of 400 would cover, so the refusal is due to the lock
  // alone.
  an.Send("banca.shot_target", ParamObject().PutInt("gun", 0).PutInt("fish_id", 1));
  EXPECT_EQ(an.Take("shot_target").GetInt("can_shot"), 0) << "no lock runs";
  EXPECT_EQ(an.Money(), 400);
}

TEST_F(FishingRoom, AHitCountsOnceAndOnlyForTheShootersOwnBullet) {
  FakePlayer an = Seated("an");
  FakePlayer binh = Seated("binh");
  const int bullet = Shoot(an, 0).GetInt("id");
  // Three false claims come first: another player's bullet, a bullet id that was not fired, and a
  // fish that does not exist. The third one uses up the bullet, which is why the last round of
  // claims, with the right bullet and real fish, brings nothing.
  HitEverything(binh, bullet);
  HitEverything(an, bullet + 1);
  Hit(an, bullet, ParamObject().PutInt("id", -7));
  HitEverything(an, bullet);
  EXPECT_FALSE(an.Has("hit"));

  // Honest hits do catch, and pay by the gun that fired.
  const ParamArray& sea = m_Info.GetArray("list_fish");
  const ParamObject& smallest =
      *std::ranges::min_element(sea, {}, [](const auto& fish) { return fish.GetInt("fish_type"); });
  int64_t before = 0;
  // A hit catches only by chance, so up to 100 shots are tried. The reply has to be looked for
  // before the next Shoot, which would clear it.
  for (int shots = 0; shots < 100 && !an.Has("hit"); ++shots) {
    const ParamObject shot = Shoot(an, 0);
    before = shot.GetLong("money");
    Hit(an, shot.GetInt("id"), smallest);
  }
  const int won = an.Take("hit").GetInt("money_win");
  // The win is the price of gun 0, 100, times the odds of the fish's real species, not those of
  // the claimed gun and type.
  EXPECT_EQ(won, 100 * server::kSpecies.at(smallest.GetInt("fish_type")).odds);
  EXPECT_EQ(an.Money(), before + won);
}

TEST_F(FishingRoom, ACatchThatTheBalanceCannotTakeIsAMissAndTheFishStays) {
  FakePlayer an = Seated("an");
  const ParamArray& sea = m_Info.GetArray("list_fish");
  const ParamObject& smallest =
      *std::ranges::min_element(sea, {}, [](const auto& fish) { return fish.GetInt("fish_type"); });
  for (int shots = 0; shots < 100; ++shots) {
    // Filled to the limit again for each shot. The shot makes room for just 100, so a catch that
    // pays more than its price would go over the limit and has to count as a miss.
    an.SetBalance(server::kMaxBalance);
    const ParamObject shot = Shoot(an, 0);
    EXPECT_EQ(shot.GetLong("money"), server::kMaxBalance - 100);
    Hit(an, shot.GetInt("id"), smallest);
    ASSERT_FALSE(an.Has("hit")) << "shot " << shots;
    EXPECT_EQ(an.Money(), server::kMaxBalance - 100);
  }
  an.SetBalance(server::kStartMoney);
  // The same fish can still be caught once there is room for the win, which proves that the tries
  // above left it in the sea.
  for (int shots = 0; shots < 100 && !an.Has("hit"); ++shots) Hit(an, Shoot(an, 0).GetInt("id"), smallest);
  EXPECT_THAT(an.Take("hit").GetIntArray("fishs_die"), testing::ElementsAre(smallest.GetInt("id")));
}

// A catch that cannot be stored is told to nobody and credits nothing, and its bullet stays in flight: the same hit,
// sent again once there is room, is judged again, and many of those catches land.
TEST_F(FishingRoom, ACatchThatCannotBeStoredLeavesItsBulletInFlight) {
  FakePlayer an = Seated("an");
  FakePlayer binh = Seated("binh");
  // A copy, as it gets sorted. The index below moves on by one with each catch, so it points at
  // the lowest type not caught yet.
  ParamArray sea = m_Info.GetArray("list_fish");
  std::ranges::sort(sea, {}, [](const ParamObject& fish) { return fish.GetInt("fish_type"); });
  constexpr int kUnstored = 40;
  int unstored = 0;
  int caught = 0;
  for (int shots = 0; shots < 20 * kUnstored && unstored < kUnstored; ++shots) {
    const ParamObject& fish = sea.at(caught);  // the smallest left
    const int bullet = Shoot(an, 0).GetInt("id");
    const int64_t paid = an.Money();
    binh.Clear();
    // The disk is filled only after the shot has been charged and the other player's replies
    // cleared. What follows, be it an error or a reply, can then come only from the hit.
    m_Disk.Fill();
    testing::internal::CaptureStderr();
    Hit(an, bullet, fish);
    // Nobody is told of a catch that fails to be stored, so the server's error output is the one
    // sign that tells it from a miss.
    const bool judgedACatch = testing::internal::GetCapturedStderr().find("disk is full") != std::string::npos;
    m_Disk.MakeRoom();
    ASSERT_THAT(an.ReplyNames(), IsEmpty());
    ASSERT_THAT(binh.ReplyNames(), IsEmpty());
    ASSERT_EQ(an.Money(), paid);
    // A miss is a final judgement and uses up the bullet, so the round does not count.
    if (!judgedACatch) continue;

    ++unstored;
    Hit(an, bullet, fish);
    if (const std::optional<ParamObject> hit = an.TryTake("hit")) {
      ++caught;
      EXPECT_THAT(hit->GetIntArray("fishs_die"), testing::ElementsAre(fish.GetInt("id")));
      EXPECT_EQ(an.Money(), paid + hit->GetInt("money_win"));
      EXPECT_EQ(hit->GetLong("money"), an.Money());
      EXPECT_TRUE(binh.Has("hit"));
    }
    // Judged, whichever way, and struck off.
    Hit(an, bullet, sea.at(caught));
    EXPECT_FALSE(an.Has("hit"));
  }
  EXPECT_EQ(unstored, kUnstored);
  // The second judgement is again by chance, so only a lower bound is set: more than 40 / 8 = 5 of
  // the 40 repeated hits must land.
  EXPECT_GT(caught, kUnstored / 8);
}

TEST_F(FishingRoom, PeopleReplaceBotsItemsAreKeptAndAnEmptyTableRests) {
  std::vector<FakePlayer> players;
  for (const char* name : {"an", "binh", "chi", "dung"}) players.push_back(Seated(name));
  // The first player hears of the three people who sit down after them. With four people the table
  // is full, as bots give way but people do not.
  EXPECT_EQ(players[0].TakeAll("new_player").size(), 3);
  EXPECT_FALSE(FakePlayer(m_Server, "em").Join("banca_0"));

  players[0].Send("banca.use_forzen");
  players[0].Await("clear_all_fish", 200);
  for (FakePlayer& player : players) player.Send("banca.banca_leave_room");
  EXPECT_EQ(players[1].TakeAll("banca_leave_room").size(), 1);
  // With nobody left at the table, no timer may remain pending on the server.
  EXPECT_FALSE(m_Server.Time().SecondsToNextTimer());
  Seated("an");
  // Of the 3 freezes that a new player has, one was used above. The count of 2 has outlasted
  // leaving the table and sitting down again.
  EXPECT_EQ(m_Info.GetInt("forzen"), 2);
}

// A shot's flag is a number.
bool Done(const ParamObject& reply, std::string_view flag) {
  return flag == "can_shot" ? reply.GetInt(flag) == 1 : reply.GetBool(flag);
}

TEST(FishingItems, ARequestThatCannotBeStoredIsRefusedWithNothingTakenAndTheNextOneIsStored) {
  struct Request {
    const char* command;
    ParamObject params;
    const char* reply;
    const char* done;
    const char* shown;  // what the client is to show, when the reply has it
    int value;
  };
  const ParamObject item = ParamObject().PutInt("id", 0);
  for (const auto& [command, params, reply, done, shown, value] :
       {Request{"banca.buy_component", item, "buy_component", "is_success", nullptr, 0},
        Request{"banca.use_forzen", item, "use_forzen", "can_forze", "forzen", 3},
        Request{"banca.use_lock_target", item, "use_lock_target", "can_lock_target", "lock_target", 3},
        Request{"banca.shot", ParamObject().PutFloat("x", 0).PutFloat("y", 1).PutInt("gun", 0), "shot", "can_shot",
                "seat", 0}}) {
    // Each request gets its own disk, folder and server, so nothing that one request changes can
    // show up in the next.
    server::FailingDisk disk;
    const scratch::Folder folder;
    server::Server server({.dataDir = folder.Path()});
    FakePlayer an(server, "an");
    an.Join("banca_0");
    const auto table = [&] {
      an.Send("banca.banca_get_table_info");
      return an.Take("banca_get_table_info");
    };
    // Fetched once while the disk still has room. The later call, with the disk full, then shows
    // whether the refused request changed any count.
    table();
    disk.Fill();
    an.Clear();

    an.Send(command, params);
    const std::optional<ParamObject> refused = an.TryTake(reply);
    ASSERT_TRUE(refused) << command;
    EXPECT_FALSE(Done(*refused, done)) << command;
    EXPECT_THAT(refused->GetString("message"), Not(IsEmpty())) << command;
    if (shown) {
      EXPECT_EQ(refused->GetInt(shown), value) << command;
    }
    // The refusal has been taken, so an empty list means that it was the only reply.
    EXPECT_THAT(an.ReplyNames(), IsEmpty()) << command;
    EXPECT_EQ(an.Money(), server::kStartMoney) << command;
    const ParamObject after = table();
    EXPECT_EQ(after.GetInt("forzen"), 3) << command;
    EXPECT_EQ(after.GetInt("lock_target"), 3) << command;
    EXPECT_EQ(after.GetFloat("time_forzen_remain"), 0) << command;

    disk.MakeRoom();
    an.Send(command, params);
    const std::optional<ParamObject> accepted = an.TryTake(reply);
    ASSERT_TRUE(accepted) << command;
    EXPECT_TRUE(Done(*accepted, done)) << command;
  }
}

// A database that can no longer be read, as one emptied under the server, still has each use of an item answered: the
// count that comes back is the one last read.
TEST(FishingItems, ARequestThatCannotBeReadIsRefusedWithTheCountLastRead) {
  for (const auto& [command, reply, done, count] :
       {std::tuple{"banca.buy_component", "buy_component", "is_success", ""},
        std::tuple{"banca.use_forzen", "use_forzen", "can_forze", "forzen"},
        std::tuple{"banca.use_lock_target", "use_lock_target", "can_lock_target", "lock_target"}}) {
    server::Server server;
    FakePlayer an(server, "an");
    an.Join("banca_0");
    an.Send("banca.banca_get_table_info");
    an.Take("banca_get_table_info");
    // The table info above was the last good read of the items. With the table gone, a count of 3
    // in the refusal can only be what the server remembers.
    server.Db().Run("DROP TABLE fishing_items");
    an.Clear();

    testing::internal::CaptureStderr();
    an.Send(command, ParamObject().PutInt("id", 0));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("no such table")) << command;
    const std::optional<ParamObject> refused = an.TryTake(reply);
    ASSERT_TRUE(refused) << command;
    EXPECT_FALSE(refused->GetBool(done)) << command;
    // The player gets the same message as for a failed write, though here it was a missing table
    // that stopped the request.
    EXPECT_EQ(refused->GetString("message"), server::kNotStored) << command;
    if (*count) {
      EXPECT_EQ(refused->GetInt(count), 3) << command;
    }
    EXPECT_EQ(an.Money(), server::kStartMoney) << command;
  }
}

}  // namespace
}  // namespace zv
