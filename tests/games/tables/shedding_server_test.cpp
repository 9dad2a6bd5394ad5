/*
 * Checks the rules and the money of the local shedding tables, first by comparing combinations
 * directly, then by playing against a Server through FakePlayer. A player is seated, sends moves
 * or stays idle, and waits for the message that settles the point. The server provides further
 * opponents and its clock ends idle turns, so a match runs to its end without help. Clearing the
 * messages before a move keeps an older reply from being read as the new one.
 */
#include <gmock/gmock.h>

#include "localserver/tables/combinations.h"
#include "tests/games/tables/card_names.h"
#include "tests/localserver/fake_player.h"

namespace zv::server {
namespace {

using namespace shedding;

// An empty table asks merely whether the play is a combination at all. A table that is not one
// throws in value(), so a case must name a legal set there. As for the numbers, "3c" is parsed as
// 3 * 13 + 2 = 41.
bool Allows(Family family, const char* play, const char* table) {
  const std::optional<Combination> set = Classify(family, Parse(play));
  return set && (!*table || Beats(*set, Classify(family, Parse(table)).value()));
}

void Sit(FakePlayer& player, const std::string& room, int seat) {
  player.Join(room);
  player.Send("game.get_table_info");
  player.Send("game.player_seat", ParamObject().PutInt("seat", seat));
}

// Clears first, so that the fight taken is the answer to this move: 1 for accepted, 0 for refused.
int Fight(FakePlayer& player, const Cards& cards) {
  player.Clear();
  player.Send("game.fight", ParamObject().PutIntArray("cards", cards));
  return player.Take("fight").GetInt("can_fight");
}

TEST(SheddingServer, WhatBeatsWhat) {
  // In Tiến Lên the suit decides between equal ranks, so the nine of Cơ beats that of Rô; in Sâm
  // it does not. A two stands above the ace, yet Sâm also lets it serve low in a run, as in ace,
  // two, three. Four of a kind beats one or two twos but not an ace. In Tiến Lên alone, three
  // pairs in a row beat a single two, and four pairs beat four of a kind.
  const struct {
    const char *play, *table;
    bool inTienLen, inSam;
  } cases[] = {
      {"3c 4c", "", false, false},
      {"Kc Ac 2c", "", false, false},
      {"3c Ac 2c", "", false, true},
      {"Ac Qc Kc", "9h Th Jh", true, true},
      {"3c 4c 5c 6c", "3h 4h 5h", false, false},
      {"9h", "9d", true, false},
      {"2c", "Ah", true, true},
      {"5c 5h", "4c", false, false},
      {"3c 3s 3d 3h", "2h", true, true},
      {"3c 3s 3d 3h", "Ah", false, false},
      {"3c 3s 3d 3h", "2d 2h", true, true},
      {"3c 3h 4c 4h 5c 5h", "2h", true, false},
      {"3c 3h 4c 4h 5c 5h", "2d 2h", false, false},
      {"3c 3h 4c 4h 5c 5h 6c 6h", "9c 9s 9d 9h", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.play) + " on " + c.table);
    EXPECT_EQ(Allows(Family::kTienLen, c.play, c.table), c.inTienLen);
    EXPECT_EQ(Allows(Family::kSam, c.play, c.table), c.inSam);
  }
}

TEST(SheddingServer, RefusesPlaysOutOfTurnNotHeldOrTooWeak) {
  Server server;
  FakePlayer first(server, "first"), second(server, "second");
  Sit(first, "sam_0", 0);
  Sit(second, "sam_0", 2);
  first.Send("game.ready");
  const Cards hand = first.Take("deal_card").GetIntArray("cards");
  const Cards other = second.Take("deal_card").GetIntArray("cards");
  first.Send("game.sam", ParamObject().PutInt("notify", 1));
  // The declarer leads, so the refusals below happen on a known turn.
  ASSERT_EQ(first.Await("finish_sam").GetInt("fight_turn"), 0);

  EXPECT_EQ(Fight(second, {other[0]}), 0);
  EXPECT_EQ(Fight(first, {other[0]}), 0);
  EXPECT_EQ(Fight(first, {hand[0], hand[0]}), 0);
  EXPECT_EQ(Fight(first, {}), 0);
  first.Send("game.skip");
  EXPECT_EQ(first.Take("skip").GetInt("can_skip"), 0);

  second.Clear();
  // Plays the last card dealt, which has to outrank the first card of the other hand for the final
  // refusal to be about strength.
  ASSERT_EQ(Fight(first, {hand.back()}), 1);
  // Passes over the turns of other seats until seat 2 is to move.
  while (second.Await("fight_turn").GetInt("fight_turn") != 2) {
  }
  EXPECT_EQ(Fight(second, {other.front()}), 0);
}

// The player never moves, so every one of those turns is ended by the clock.
TEST(SheddingServer, MatchesEndAndTheirChangesAddUpToZero) {
  for (const char* room : {"tlmn_0", "tldl_0", "sam_0"}) {
    Server server;
    FakePlayer player(server, "sleeper");
    Sit(player, room, 0);
    for (int match = 0; match < 4; ++match) {
      const int64_t before = player.Money();
      const ParamObject finish = player.Await("finish_match", 900);
      int64_t sum = 0;
      for (const ParamObject& entry : finish.GetArray("game_result")) {
        sum += entry.GetLong("money_change");
        if (entry.GetInt("seat") != 0) continue;
        EXPECT_LT(entry.GetLong("money_change"), 0);
        EXPECT_EQ(player.Money(), before + entry.GetLong("money_change"));
      }
      EXPECT_EQ(sum, 0) << room;
      player.Clear();
    }
    player.Send("game.get_user_statistic");
    EXPECT_EQ(player.Take("get_user_statistic").GetArray("statistic").at(0).GetInt("lose"), 4);
  }
}

// The result board numbers its rows in the order they come, and writes each seat's verdict beside its number, so
// Miền Nam's rows come as the seats went out: first, second, third, then the last and whoever played nothing. A player
// who played nothing, and has almost nothing left to pay with, loses less than the last.
TEST(SheddingServer, MienNamResultsComeInTheOrderOfGoingOut) {
  // Puts the negative ranks behind the positive ones: 1, 2 and 3 stay, -1 becomes 11 and -2
  // becomes 12.
  const auto place = [](int rank) { return rank > 0 ? rank : 10 - rank; };
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    Server server({.seed = seed});
    FakePlayer player(server, "sleeper");
    Sit(player, "tlmn_0", 0);
    player.SetBalance(1);
    std::vector<int> places;
    const ParamObject finish = player.Await("finish_match", 900);
    for (const ParamObject& entry : finish.GetArray("game_result")) places.push_back(place(entry.GetInt("rank")));
    EXPECT_TRUE(std::ranges::is_sorted(places)) << "seed " << seed;
  }
}

TEST(SheddingServer, BeatenDeclarerPaysNoMoreThanTheBalanceAndLosesTheSeat) {
  Server server;
  FakePlayer player(server, "bold");
  Sit(player, "sam_0", 0);
  player.Send("game.ready");
  player.Send("game.sam", ParamObject().PutInt("notify", 1));
  player.SetBalance(25'000);
  const ParamObject finish = player.Await("finish_by_penalty_sam");
  std::vector<int64_t> changes;
  for (const ParamObject& entry : finish.GetArray("game_result")) changes.push_back(entry.GetLong("money_change"));
  // The 25'000 do not cover both opponents at the same rate: one gets 20'000, the other the 5'000
  // that is left.
  EXPECT_THAT(changes, testing::ElementsAre(20'000, 5'000, -25'000));
  EXPECT_EQ(player.Await("player_leave").GetInt("reason"), 4);
}

TEST(SheddingServer, GoingAwayDoesNotEscapeTheMatchAndTheTableThenRests) {
  Server server;
  FakePlayer player(server, "quitter");
  Sit(player, "tldl_0", 2);
  player.Send("game.ready");
  player.Send("game.leave_room");
  server.Advance(600);
  EXPECT_LT(player.Money(), kStartMoney);
  // No timer is pending, so the table does not go on dealing once the player has gone.
  EXPECT_EQ(server.Time().SecondsToNextTimer(), std::nullopt);
  player.Clear();
  Sit(player, "tldl_0", 2);
  EXPECT_EQ(player.Take("player_seat").GetInt("can_seat"), 1);
}

}  // namespace
}  // namespace zv::server
