/*
 * Feeds server messages into a scripted arena screen and checks the texts, nodes, sounds and
 * commands that result. Joined opens the screen with a join reply, SitDown gives the player a
 * seat, and later pushes carry the match through questions, results, podium and reset. The order
 * and content of these pushes decide the state, so a test must join before it sits down. Wait
 * moves the time on, and several checks stand just before and just after the moment they are
 * about.
 */
#include <fmt/core.h>

#include "core/config/config.h"
#include "games/quiz/arena/arena_behaviour.h"
#include "tests/games/quiz/quiz_fixtures.h"

namespace zv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Both names come from the id, so a test can look for "Bạn 3" on the screen and name "rival3" in a
// push about the same player.
ParamObject Rival(int id, int state = 1) {
  return ParamObject()
      .PutString("avatar", "")
      .PutString("nick_name", fmt::format("Bạn {}", id))
      .PutString("user_name", fmt::format("rival{}", id))
      .PutLong("money", 5000)
      .PutInt("id", id)
      .PutInt("player_state", state);
}

// The number 7 is what the screen shows as "#7"; the reset pushes below move it on to 8.
Driver Joined(ParamArray players = {}, int state = 0) {
  Driver game = Driver::Scripted("arena");
  game.Reply("mivo_join_arena", WithStatistics({})
                                    .PutInt("game_secession", 7)
                                    .PutInt("game_state", state)
                                    .PutArray("players", std::move(players)));
  return game;
}

// Pushes the reply without a tap on "play", so no command is sent. The id 99 keeps clear of the
// rivals' ids.
void SitDown(Driver& game) {
  game.Reply("mivo_play_arena", Paid(50'000).PutString("avatar", "").PutString("nick_name", "Tôi").PutInt("id", 99));
}

// Climbs from the label with the nickname to the seat component above it, so the name must be on a
// seat when this is called.
Node SeatOf(const Driver& game, int id) {
  return game.Find(fmt::format("Bạn {}", id)).GetInParents<PlayerMIVOOther>().Owner();
}

// The right answer is index 1, which is B. A selected value of -1 stands for no answer.
ParamObject Result(int selected, ParamArray players = {}) {
  return WithStatistics({})
      .PutInt("question_number", 1)
      .PutArray("players", std::move(players))
      .PutInt("my_answer_selected", selected)
      .PutInt("my_answer_correct", 1);
}

// Uses the same right index as Result: 1 is a right choice, 0 a wrong one and -1 none at all.
ParamObject Answered(ParamObject player, int selected) {
  return player.PutInt("answer_selected", selected).PutInt("answer_correct", 1);
}

TEST(ArenaScreen, SaysWhenAMatchIsAlreadyRunning) {
  EXPECT_TRUE(Joined({}, 2).Sees("waiting_match"));
  // One seated player in the match is enough for the notice, even though the state here is 1 and
  // not 2.
  EXPECT_TRUE(Joined({Rival(1, kPlayerInMatch)}, 1).Sees("waiting_match"));
  const Driver game = Joined({Rival(1, kPlayerOut)});
  EXPECT_FALSE(game.Sees("waiting_match"));
  EXPECT_TRUE(game.Sees("mark_wrong") && game.Sees("#7"));
}

TEST(ArenaScreen, AWatcherWhoSitsDownWatchesOnUntilTheMatchMovesOn) {
  const std::pair<const char*, ParamObject> pushes[] = {
      {"mivo_arena_show_question", SomeQuestion(2, 0)},
      {"show_result_question", Result(-1)},
      {"mivo_arena_finish_match", ParamObject().PutArray("list_victory", {}).PutFloat("delay_time_finish_match", 3)},
      {"mivo_arena_reset_match", ParamObject().PutInt("game_secession", 8)},
  };
  for (const auto& [push, params] : pushes) {
    // A new game for each push shows that any one of the four ends the watching by itself.
    Driver game = Joined({}, 2);
    SitDown(game);
    EXPECT_TRUE(game.Sees("waiting_match")) << push;
    EXPECT_FALSE(game.Sees("invitation") || game.Sees("play")) << push;
    game.Reply(push, params);
    EXPECT_FALSE(game.Sees("waiting_match")) << push;
  }
}

TEST(ArenaScreen, KeepsThePlayersPlaceFreeUntilTheReset) {
  Driver game = Joined();
  // No reply has brought any diamonds yet, so the screen turns the tap down itself and sends
  // nothing.
  game.Tap("play");
  EXPECT_THAT(game.Sent(), IsEmpty()) << "too few diamonds";
  SitDown(game);
  EXPECT_TRUE(game.Sees("01/100"));
  const auto crowdIn = [&] {
    // Of the 43 rivals 40 find a seat, and with the player that makes 41. One seat stays empty
    // because the player's own place is held back.
    for (int id = 0; id < 43; ++id) game.Reply("mivo_new_player_arena", Rival(id));
  };
  crowdIn();
  EXPECT_TRUE(game.Sees("41/100") && game.Sees("empty_seat"));
  // The leaver is named by user name alone, and the count of rivals drops from 40 to 39.
  game.Reply("player_leave_room", R"({"user_name": "rival3"})");
  EXPECT_FALSE(game.Sees("Bạn 3"));
  EXPECT_EQ(game.Text("rivals"), "39");

  game.Reply("mivo_arena_reset_match", R"({"game_secession": 8})");
  EXPECT_FALSE(game.Sees("seat") || game.Sees("my_seat") || game.Sees("rivals"));
  crowdIn();
  // The reset took the player's seat away too, so the same crowd now fills all 41 places.
  EXPECT_EQ(game.Text("rivals"), "41");
  EXPECT_FALSE(game.Sees("empty_seat"));
}

TEST(ArenaScreen, CountsDownToTheMatch) {
  Driver game = Joined();
  SitDown(game);
  // Empties the list of sounds, so that the check below meets only those of the countdown.
  game.Sounds();
  game.Reply("mivo_arena_ready", R"({"time_ready": 3.5})");
  game.Wait(1);
  // After 1 s there are 2.5 s left, and the fraction is dropped.
  EXPECT_EQ(game.Text("ready_seconds"), "2");
  EXPECT_FALSE(game.Sees("waiting"));
  game.Wait(3);
  EXPECT_THAT(game.Sounds(), testing::AllOf(testing::SizeIs(4), testing::Each("CountDown")));
  EXPECT_TRUE(game.Sees("waiting"));
  // 3725.9 s is 3600 + 2 * 60 + 5 with the fraction dropped.
  EXPECT_EQ(MIVOArenaGameBehaviour::GetTimeStr(3725.9F), "01:02:05");
}

// An hour of frames summed in single precision lost seconds, more of them the
// higher the frame rate.
TEST(ArenaScreen, TheWaitingClockKeepsTheSecondOverAnHour) {
  struct Case {
    int fps;
    double seconds;
    std::string_view reads;
  };
  // The last case adds up 10'800 * 144 = 1'555'200 frames, and the text must still be right to the
  // second.
  for (const auto& [fps, seconds, reads] :
       {Case{60, 3725, "01:02:05"}, {144, 3725, "01:02:05"}, {144, 10'800, "03:00:00"}}) {
    SCOPED_TRACE(fmt::format("{} s at {} frames a second", seconds, fps));
    Driver game = Joined();
    SitDown(game);
    game.Wait(seconds, fps);
    EXPECT_EQ(game.Text("waiting_time"), reads);
  }
}

TEST(ArenaScreen, RankingShowsHowFarEachLeaderHasMoved) {
  Driver game = Joined();
  ParamArray ranking;
  // The figure shown is the old rank minus the new one: 3 to 1 gives +2, and 1 to 3 gives -2. The
  // jump from 60 to 2 shows no arrow, nor does the unchanged fourth rank.
  for (const auto& [previous, current] : {std::pair(3, 1), {60, 2}, {1, 3}, {4, 4}}) {
    ranking.push_back(Rival(current, kPlayerInMatch)
                          .PutInt("ranking_current", current)
                          .PutInt("ranking_old", previous)
                          .PutInt("total_question", 2)
                          .PutFloat("total_time", 7.25F));
  }
  // SomeQuestion has already put an empty ranking under this key, and the second put replaces it.
  game.Reply("mivo_arena_show_question", SomeQuestion(1, 3).PutArray("list_player_ranking", ranking));
  EXPECT_THAT(game.Sounds(), ElementsAre("mivo_start", "hkn_start_cau1", "mivo_bg_1-3"));
  EXPECT_TRUE(game.Sees("rank_1/up") && game.Sees("+2") && game.Sees("rank_3/down") && game.Sees("-2"));
  for (const char* hidden : {"rank_1/down", "rank_2/up", "rank_4/up", "rank_4/down", "rank_5"}) {
    EXPECT_FALSE(game.Sees(hidden)) << hidden;
  }
  EXPECT_EQ(game.Text("rank_4/badge"), "4");
  game.Reply("mivo_arena_reset_match", R"({"game_secession": 8})");
  EXPECT_FALSE(game.Sees("rank_1")) << "the next match starts with no leaders";
}

TEST(ArenaScreen, MarksTheRightAnswerInTheStyleOfTheOutcome) {
  for (const auto& [selected, mark] : {std::pair(1, "right_B"), {0, "missed_B"}, {-1, "unanswered_B"}}) {
    Driver game = Joined();
    SitDown(game);
    game.Reply("mivo_arena_show_question", SomeQuestion(1, 0));
    game.Reply("show_result_question", Result(selected));
    // The mark is still hidden 1.7 s after the result and must be there at 2 s. By 6.1 s the
    // question has gone and the seat carries the outcome.
    game.Wait(1.7, 20);
    EXPECT_FALSE(game.Sees(mark));
    game.Wait(0.3, 20);
    EXPECT_TRUE(game.Sees(mark));
    game.Wait(4.1, 20);
    EXPECT_FALSE(game.Sees("question"));
    EXPECT_TRUE(game.Sees(selected == 1 ? "my_seat/mark_right" : "my_seat/mark_wrong"));
  }
}

TEST(ArenaScreen, OnlySeatsThatAreOutKeepTheirMark) {
  Driver game = Joined({Rival(1), Rival(2)});
  SitDown(game);
  game.Reply("mivo_arena_show_question", SomeQuestion(1, 0));
  // This entry stands for the player: it has the id from SitDown, and the user name from Config
  // replaces "rival99". The offer to revive travels inside it.
  const ParamObject me =
      Rival(99).PutString("user_name", Config.__USER_NAME__).PutObject("help_revive", Offer("help_revive", 10'000));
  game.Reply("show_result_question", Result(0, {Answered(Rival(1), 1), Answered(Rival(2), -1), Answered(me, 0)}));
  game.Wait(6.2, 20);
  EXPECT_TRUE(SeatOf(game, 1).At("mark_right").Shown());
  game.Tap("help_revive");
  EXPECT_EQ(game.Sent().at(0).params, ParamObject().PutString("id", "help_revive"));
  // The offer goes away with the tap, before the server has replied.
  EXPECT_FALSE(game.Sees("help_revive"));
  game.Reply("mivo_arena_help", Paid(40'000).PutString("id", "help_revive").PutString("message", "Sống lại"));
  game.Reply("mivo_arena_show_question", SomeQuestion(2, 1));
  game.Wait(0.3);
  EXPECT_THAT(game.Texts(), IsSupersetOf({"Sống lại", "40.000"}));
  // The next question clears the marks of those still playing, the revived player among them.
  // Rival 2 gave no answer and was not revived, so that mark stays.
  EXPECT_FALSE(game.Sees("mark_right") || game.Sees("my_seat/mark_wrong"));
  EXPECT_TRUE(SeatOf(game, 2).At("mark_wrong").Shown());
}

TEST(ArenaScreen, ClockRunsThroughALifelineAndThePodiumEndsIt) {
  Driver game = Joined();
  game.Reply("mivo_arena_show_question", SomeQuestion(1, 0));
  game.Wait(0.5);
  game.Reply("mivo_arena_help", Paid(0).PutString("id", "help_khangia").PutIntArray("list_percent", {70, 10, 10, 10}));
  game.Wait(0.9);
  // At most 1.4 of the 20 s have passed, which leaves 18.6. A clock held by the help reply would
  // still read 19.
  EXPECT_EQ(game.Text("clock"), "18");
  // In this list "answer_correct" is a count of right answers, shown as "9 Câu", while in a
  // question's result it is an index.
  const ParamObject winner = Rival(5)
                                 .PutInt("money_win", 1'234'567)
                                 .PutInt("exp_win", 1000)
                                 .PutInt("answer_correct", 9)
                                 .PutFloat("time_win", 8);
  game.Sounds();
  game.Reply("mivo_arena_finish_match",
             ParamObject().PutArray("list_victory", {winner}).PutFloat("delay_time_finish_match", 3));
  EXPECT_THAT(game.Texts(), IsSupersetOf({"Bạn 5", "+1,234,567", "+1,000 EXP", "9 Câu", "8.0s"}));
  EXPECT_FALSE(game.Sees("winner_2"));
  game.Wait(3.1);
  EXPECT_FALSE(game.Sees("podium"));
  EXPECT_THAT(game.Sounds(), ElementsAre("mivo_finish_match", "mivo_bg_lobby"));
}

TEST(ArenaScreen, CountsUnreadLinesAndPlaysEmotionsOnTheirSeats) {
  Driver game = Joined({Rival(1)});
  // A message without a type is not counted as unread.
  game.Reply("mivo_chat_arena", Rival(1).PutString("message", "không có loại"));
  game.Reply("mivo_chat_arena", Rival(1).PutInt("type", 0).PutString("message", "chào"));
  // Rival 2 has no seat here, so this emotion has nowhere to play.
  game.Reply("mivo_chat_arena", Rival(2).PutInt("type", 1).PutString("message", "emo_2"));
  game.Reply("mivo_chat_arena", Rival(1).PutInt("type", 1).PutString("message", "emo_3"));
  // Only the typed text line counts; the two emotions add nothing.
  EXPECT_EQ(game.Text("unread"), "1");
  EXPECT_TRUE(SeatOf(game, 1).Find("playing_3").Active());
  game.Tap("chat");
  EXPECT_THAT(game.Texts(), Contains("Bạn 1: chào"));
  EXPECT_FALSE(game.Sees("unread"));
  EXPECT_THAT(game.Queue(), IsEmpty());
}

}  // namespace
}  // namespace zv
