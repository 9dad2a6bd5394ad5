// The quiz played by taps against the local server, from its lobby tile and back.
#include "core/config/config.h"
#include "core/util/format_money.h"
#include "tests/games/quiz/quiz_fixtures.h"
#include "tests/localserver/fake_player.h"

namespace zv {
namespace {

using server::kStartMoney;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Returns once the statistics are shown and a further 0.3 s have passed, so the caller can tap at
// once.
Driver Enter(std::string_view tile) {
  Driver game = Driver::Local("lobby");
  game.Tap(tile);
  game.WaitFor("statistics");
  game.Wait(0.3);
  return game;
}

// Reads the account on the server, which gives the tests a figure to hold against the balance on
// the screen.
int64_t GoldOnServer(const Driver& game) { return game.LocalServer().Accounts().Get(Config.__USER_ID__).money; }

void PlayPack(Driver& game) {
  game.Tap("play");
  game.Tap("ok");
}

// The balance must agree on the screen and in the server's account. The last tap closes the
// result, so the caller can start the next match straight away.
void ExpectResult(Driver& game, const std::string& questions, const std::string& gold, int64_t balance) {
  AwaitNode(game, "result");
  game.Wait(0.5, 10);
  EXPECT_THAT(game.Texts(), IsSupersetOf({questions, gold, Dotted(balance)}));
  EXPECT_EQ(GoldOnServer(game), balance);
  game.Tap("continue");
  game.Wait(0.5, 10);
}

// Also works in the middle of a match, because "ok" confirms the wish to leave. The client's own
// balance must then equal the server's.
void LeaveForTheLobby(Driver& game) {
  game.Tap("back");
  game.Tap("ok");
  game.WaitFor("mivo_solo");
  game.Wait(0.5);
  EXPECT_EQ(Config.__MONEY__, GoldOnServer(game));
  EXPECT_FALSE(game.Mask());
  EXPECT_THAT(game.Rejected(), IsEmpty());
}

TEST(LocalSolo, ClimbsTheWholeLadderWithEveryLifeline) {
  Driver game = Enter("mivo_solo");
  game.Tap("next_pack");
  PlayPack(game);
  const std::vector<std::string> lifelines{"help_50", "help_khangia", "help_call_friend", "help_chuyegia"};
  for (size_t question = 0; question < 15; ++question) {
    AwaitAnswers(game);
    // Each of the first four questions uses up a different lifeline; the other eleven are answered
    // without help.
    if (question < lifelines.size()) {
      game.Tap(lifelines[question]);
      game.Wait(8, 10);
    }
    TapAnswer(game, true);
  }
  // The gold on the result is net: 240'000 won, less 10'000 for the pack and 13'000 for the four
  // lifelines, is 217'000.
  ExpectResult(game, "15 Câu", "+217.000", kStartMoney - 10'000 - 13'000 + 240'000);
  EXPECT_THAT(game.Texts(), Contains("15/15 (100%)"));
  LeaveForTheLobby(game);
}

TEST(LocalSolo, AWrongAnswerFallsToTheMilestoneButStoppingOrTheClockDoesNot) {
  Driver game = Enter("mivo_solo");
  const auto climb = [&](int rungs) {
    PlayPack(game);
    // The wait comes before every check of the count, so climb(2) answers two questions and
    // returns with the third ready, while climb(0) only waits for the first.
    for (AwaitAnswers(game); rungs-- > 0; AwaitAnswers(game)) TapAnswer(game, true);
  };
  // Six right answers and a wrong seventh still read "6 Câu", but the gold falls back to 1'500.
  climb(6);
  TapAnswer(game, false);
  ExpectResult(game, "6 Câu", "+1.500", kStartMoney + 1500);
  climb(2);
  game.Tap("stop");
  ExpectResult(game, "2 Câu", "+250", kStartMoney + 1750);
  // Nobody taps from here on: the clock runs out while ExpectResult waits for the result.
  climb(1);
  ExpectResult(game, "1 Câu", "+100", kStartMoney + 1850);

  // Leaving in mid-match still pays the one right answer, so the total goes from 1'850 to 1'950.
  climb(0);
  TapAnswer(game, true);
  LeaveForTheLobby(game);
  EXPECT_EQ(Config.__MONEY__, kStartMoney + 1950);
}

TEST(LocalArena, TwoPlayersShareAMatchAndItsChat) {
  Driver game = Enter("mivo_online");
  server::FakePlayer lan(game.LocalServer(), "Lan");
  lan.Join("mivo_0");
  lan.Send("mivo.mivo_join_arena");
  lan.Send("mivo.mivo_play_arena");
  game.Tap("play");
  // The name sent along is not believed: the line must appear under "Lan", the name of the
  // connection.
  lan.Send("mivo.mivo_chat_arena",
           ParamObject().PutInt("type", 0).PutString("message", "chào bạn").PutString("nick_name", "Giả"));
  game.Wait(0.3);
  game.Tap("chat");
  game.Fill("chat_input", "chào Lan");
  game.Tap("chat_send");
  game.Wait(0.3);
  EXPECT_THAT(game.Texts(), IsSupersetOf({"Lan", "Lan: chào bạn"}));
  EXPECT_EQ(lan.TakeAll("mivo_chat_arena").back().GetString("message"), "chào Lan");
  game.Tap("close_chat");

  // Lan is out at once. The player slips on the second question, revives, and is right from then on.
  for (int number = 1; !game.Sees("podium"); ++number) {
    AwaitAnswers(game);
    // One question is taken in each round, so that the check at the end of the loop can only be
    // met by the next one.
    const ParamObject question = lan.Take("mivo_arena_show_question");
    ASSERT_EQ(question.GetString("question"), game.Text("content_question"));
    // The neighbour of the right index is always wrong, and the remainder wraps 3 round to 0.
    lan.Send("mivo.mivo_user_answer_arena", ParamObject().PutInt("selected", (RightIndexOf(question) + 1) % 4));
    // Lan's first answer is accepted although it is wrong; after it she is out, and the later ones
    // are refused.
    EXPECT_EQ(lan.Take("mivo_user_answer_arena").GetBool("is_success"), number == 1);
    TapAnswer(game, number != 2);
    if (number == 2) {
      AwaitNode(game, "help_revive");
      game.Tap("help_revive");
    }
    while (!lan.Has("mivo_arena_show_question") && !lan.Has("mivo_arena_finish_match")) game.Wait(0.5, 10);
    game.Wait(0.3, 10);
  }
  const ParamArray winners = lan.Take("mivo_arena_finish_match").GetArray("list_victory");
  const auto me = std::ranges::find(winners, Config.__USER_ID__, [](const auto& each) { return each.GetInt("id"); });
  ASSERT_NE(me, winners.end());
  EXPECT_THAT(game.Texts(), Contains("+" + FormatMoney::formatAddChar(me->GetInt("money_win"), ",")));
  // The 10'000 is the price of the revival. Sitting down costs no gold, as Lan's untouched balance
  // shows.
  EXPECT_EQ(GoldOnServer(game), kStartMoney - 10'000 + me->GetInt("money_win"));
  EXPECT_EQ(lan.Money(), kStartMoney);

  AwaitNode(game, "play");
  EXPECT_TRUE(game.Sees("#2"));
  game.Wait(0.3);
  const std::string places[] = {"arena_first", "arena_second", "arena_third"};
  // The player's position among the winners picks the statistic that must have gone up from 0 to
  // 1.
  EXPECT_EQ(game.Text(places[me - winners.begin()]), "1");
  LeaveForTheLobby(game);
}

}  // namespace
}  // namespace zv
