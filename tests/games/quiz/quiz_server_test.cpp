/*
 * Checks the quiz rules on the server itself, with fake players who send commands and read the
 * replies, and no screen. The fixture gives each test a fresh server, and Enter brings a player
 * into a mode. Ask is for commands answered at once, while Await is for messages that come later
 * in the match. The question file is tested on its own first, because RightIndexOf relies on it to
 * find the right answers.
 */
#include <set>

#include "tests/games/quiz/quiz_fixtures.h"
#include "tests/localserver/fake_player.h"

namespace zv::server {
namespace {

ParamObject Choice(int answer) { return ParamObject().PutInt("selected", answer); }
ParamObject Lifeline(std::string_view id) { return ParamObject().PutString("id", id); }
ParamObject Pack(int bet) { return ParamObject().PutInt("bet_money_solo", bet); }

struct QuizServer : testing::Test {
  // The room has to be joined before the mode. The reply to the mode's join is left untaken, so a
  // test can still read it.
  FakePlayer Enter(const std::string& name, const std::string& mode) {
    FakePlayer player(server, name);
    player.Join("mivo_0");
    player.Send("mivo.mivo_join_" + mode);
    return player;
  }

  static ParamObject Ask(FakePlayer& player, const std::string& command, const ParamObject& params = {}) {
    player.Send("mivo." + command, params);
    return player.Take(command);
  }

  // A refusal must carry a message and leave the gold as it was. A missing message reads as empty
  // and fails as well.
  static void ExpectRefused(FakePlayer& player, const std::string& command, const ParamObject& params = {}) {
    const int64_t before = player.Money();
    const ParamObject reply = Ask(player, command, params);
    EXPECT_FALSE(reply.GetBool("is_success")) << command;
    EXPECT_NE(reply.GetStringOr("message", ""), "") << command;
    EXPECT_EQ(player.Money(), before) << command;
  }

  Server server{{.assetsDir = AssetsDir()}};
};

TEST(QuestionBank, HoldsDistinctQuestionsAndDrawsThemShuffledInRisingDifficulty) {
  QuestionBank bank(AssetsDir());
  std::set<std::string> texts;
  for (const QuizQuestion& question : bank.All()) {
    // RightAnswerTo looks a question up by its text alone, so two questions with the same text
    // would mix up their answers.
    EXPECT_TRUE(texts.insert(question.text).second) << question.text;
    EXPECT_EQ(std::set(question.answers.begin(), question.answers.end()).size(), 4U) << question.text;
  }
  EXPECT_GE(texts.size(), 150U);

  Random random(1);
  const std::vector<QuizQuestion> drawn = bank.Draw(20, random);
  EXPECT_TRUE(std::ranges::is_sorted(drawn, {}, &QuizQuestion::difficulty));
  std::set<int> places;
  for (const QuizQuestion& question : drawn) {
    // Each drawn text is erased from the set, so a second draw of it would erase nothing and
    // return 0.
    EXPECT_EQ(texts.erase(question.text), 1U) << "drawn twice: " << question.text;
    // The index must have moved along with the shuffled answers, so it is compared with the answer
    // in the unshuffled bank.
    EXPECT_EQ(question.answers[question.right], RightAnswerTo(question.text));
    places.insert(question.right);
  }
  EXPECT_EQ(places.size(), 4U);
}

TEST_F(QuizServer, SoloRefusesWhatIsNotAllowedWithoutCharging) {
  FakePlayer an = Enter("An", "solo");
  an.SetBalance(4000);
  ExpectRefused(an, "mivo_play_solo", Pack(10'000));
  ExpectRefused(an, "mivo_play_solo", Pack(-1));
  ExpectRefused(an, "mivo_stop_solo");
  // The pack of 5'000 is accepted with only 4'000 in the account, so its price is not charged
  // here.
  Ask(an, "mivo_play_solo", Pack(5000));
  ExpectRefused(an, "mivo_play_solo", Pack(5000));

  const int right = RightIndexOf(an.Await("mivo_show_question"));
  EXPECT_THAT(Ask(an, "mivo_solo_help", Lifeline("help_50")).GetIntArray("answer_remove"),
              testing::AllOf(testing::SizeIs(2), testing::Not(testing::Contains(right))));
  for (const char* id : {"help_50", "help_khangia", "help_revive"}) ExpectRefused(an, "mivo_solo_help", Lifeline(id));
  // Answers run from 0 to 3, so 4 is the first index out of range.
  ExpectRefused(an, "mivo_user_answer_solo", Choice(4));
  // 4'000 less 2'000 for the lifeline, plus 100 for the first question, is 2'100.
  EXPECT_EQ(Ask(an, "mivo_user_answer_solo", Choice(right)).GetLong("money"), 2100);
  ExpectRefused(an, "mivo_user_answer_solo", Choice(right));

  const int next = RightIndexOf(an.Await("mivo_show_question"));
  // The second question is left unanswered until the match ends; even its right answer is then too
  // late.
  an.Await("mivo_finish_match_solo");
  ExpectRefused(an, "mivo_user_answer_solo", Choice(next));
}

TEST_F(QuizServer, ResultsCountInTheLobbysTopList) {
  FakePlayer an = Enter("An", "solo");
  Ask(an, "mivo_play_solo", Pack(5000));
  for (int i = 0; i < 15; ++i) Ask(an, "mivo_user_answer_solo", Choice(RightIndexOf(an.Await("mivo_show_question"))));
  an.SendToZone("lobby.top_mivo");
  const ParamArray top = an.Take("top_mivo").GetArray("top");
  const auto row = std::ranges::find(top, "An", [](const ParamObject& each) { return each.GetString("nick_name"); });
  ASSERT_NE(row, top.end());
  EXPECT_EQ(row->GetInt("level"), an.Take("mivo_finish_match_solo").GetInt("level"));
  EXPECT_GT(row->GetInt("level"), 1);
  EXPECT_TRUE(std::ranges::is_sorted(top, std::greater(), [](const auto& each) { return each.GetLong("score"); }));
}

TEST_F(QuizServer, ALatecomerWatchesTheArenaAndAnEmptyOneRests) {
  FakePlayer an = Enter("An", "arena");
  // One diamond short of the 100'000 needed to sit down.
  an.SetBalance(kStartMoney, 99'999);
  ExpectRefused(an, "mivo_play_arena");
  an.SetBalance(kStartMoney);
  Ask(an, "mivo_play_arena");
  const int right = RightIndexOf(an.Await("mivo_arena_show_question"));

  FakePlayer binh = Enter("Bình", "arena");
  EXPECT_EQ(binh.Take("mivo_join_arena").GetInt("game_state"), 2);
  ExpectRefused(binh, "mivo_play_arena");
  ExpectRefused(binh, "mivo_user_answer_arena", Choice(right));
  // An is still in the match, so there is nothing to revive.
  ExpectRefused(an, "mivo_arena_help", Lifeline("help_revive"));

  EXPECT_EQ(an.Await("show_result_question").GetInt("my_answer_selected"), -1);
  ExpectRefused(an, "mivo_user_answer_arena", Choice(right));
  an.Await("mivo_arena_show_question");
  // An went out by not answering, but once the next question is there the chance to revive has
  // passed.
  ExpectRefused(an, "mivo_arena_help", Lifeline("help_revive"));

  an.Disconnect();
  EXPECT_EQ(binh.Take("player_leave_room").GetString("nick_name"), "An");
  // The match is played to its end with three winners, although An has gone and Bình only watched.
  EXPECT_EQ(binh.Await("mivo_arena_finish_match", 400).GetArray("list_victory").size(), 3U);
  Ask(binh, "mivo_leave_room");
  // With the last player gone no timer may remain, or an empty arena would keep running.
  EXPECT_FALSE(server.Time().SecondsToNextTimer());
}

}  // namespace
}  // namespace zv::server
