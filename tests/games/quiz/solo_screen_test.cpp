/*
 * Drives the solo screen with scripted replies, from choosing a pack through questions and
 * lifelines to the result. Joined supplies the packs and awards, and Asked goes on to a question
 * whose clock is running, with 9'000 gold on the screen. Helped and Judged build the server's
 * later replies on that balance, so their figures belong together. Two tests reach past the
 * screen: one checks the award sums alone, the other measures long texts in both modes.
 */
#include "engine/widgets/label.h"
#include "games/quiz/solo/question_packs.h"
#include "tests/games/quiz/quiz_fixtures.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;

// The awards start at question 4, so question 4 pays 100 and question 5 pays 250 with the pack of
// 3'000.
Driver Joined() {
  Driver game = Driver::Scripted("solo");
  game.Reply("mivo_join_solo", WithStatistics({})
                                   .PutIntArray("array_bet", {3000, 7000})
                                   .PutIntArray("array_award", {100, 250})
                                   .PutInt("bet_money_solo", 3000)
                                   .PutInt("min_question", 4));
  return game;
}

// With question 4 typed and its clock running.
Driver Asked(ParamArray lifelines = {}) {
  Driver game = Joined();
  game.Wait(12, 10);  // past the music that follows the opening jingle
  game.Reply("mivo_play_solo", Paid(9000));
  game.Reply("mivo_show_question", SomeQuestion(4, 0, std::move(lifelines)));
  game.Wait(0.5);
  game.Sounds();
  return game;
}

// The balance is Asked's 9'000 less 2'000, and the clock is set to 19.5 s.
ParamObject Helped(std::string_view id) { return Paid(7000).PutString("id", id).PutFloat("time_answer_solo", 19.5F); }

// The amount goes into both the balance and "diamond_win", so the two agree: 1'500 gives 10'500,
// and -500 gives 8'500.
ParamObject Judged(int selected, int rightAnswer, int amount) {
  return WithStatistics(Paid(9000 + amount))
      .PutInt("selected", selected)
      .PutFloat("time_answer", 3.5F)
      .PutInt("number_question", 4)
      .PutInt("answer_correct", rightAnswer)
      .PutInt("diamond_win", amount);
}

TEST(QuestionPacks, AwardsDoNotDependOnTheWayToAPack) {
  QuestionPacks packs;
  packs.Load({{3000, 7000, 10'000}, {100, 250}, 3000});
  // Awards grow with the bet and lose their fraction: 100 * 7000 / 3000 gives 233. They have to be
  // worked out from the loaded values each time, since going from 233 to the pack of 10'000 would
  // give 332 and not 333. The last two steps wrap round the ends of the list.
  const std::pair<int, std::vector<int64_t>> pages[] = {{1, {233, 583}},  {1, {333, 833}},  {-1, {233, 583}},
                                                        {-1, {100, 250}}, {-1, {333, 833}}, {1, {100, 250}}};
  for (const auto& [step, awards] : pages) {
    packs.Page(step);
    EXPECT_EQ(packs.Awards(), awards);
  }
  // With no bets, or with a bet of 0 to scale from, the loaded awards stay as they are.
  for (const AwardBlock& odd : {AwardBlock{{}, {100}, 3000}, AwardBlock{{0, 7000}, {100}, 0}}) {
    packs.Load(odd);
    packs.Page(1);
    EXPECT_THAT(packs.Awards(), ElementsAre(100));
  }
}

TEST(SoloScreen, PagesAndConfirmsAPack) {
  Driver game = Joined();
  // 2 of 3 is cut to 66%, and 0 of 0 reads 0% with no division by zero.
  EXPECT_THAT(game.Texts(), IsSupersetOf({"MIỄN PHÍ", "Câu 5", "250", "2/3 (66%)", "0/0\n(0%)", "20/100"}));
  EXPECT_TRUE(game.Sees("5/milestone"));
  game.Tap("play");
  EXPECT_TRUE(game.Sees("Chơi MIỄN PHÍ với gói câu hỏi 3.000"));
  game.Tap("cancel");
  // Going back from the first pack wraps to the last, the one of 7'000.
  game.Tap("previous_pack");
  game.Tap("play");
  EXPECT_THAT(game.Texts(), IsSupersetOf({"583", "Đồng ý tham gia chơi với gói câu hỏi trị giá 7.000"}));
  game.Tap("ok");
  EXPECT_EQ(game.Sent().at(0).params, ParamObject().PutInt("bet_money_solo", 7000));
  EXPECT_TRUE(game.Mask());
  game.Reply("mivo_play_solo", R"({"is_success": false, "message": "Thiếu vàng"})");
  game.Wait(0.3);
  EXPECT_TRUE(game.Sees("Thiếu vàng"));
  // The refusal lifts the mask again, so the player can try once more.
  EXPECT_TRUE(game.CanTap("play"));
}

TEST(SoloScreen, TypesAfterTheCountdownAndFallsSilentWhenTimeRunsOut) {
  Driver game = Joined();
  game.Reply("mivo_show_question",
             SomeQuestion(4, 2, {Offer("help_50", 2000), Offer("help_khangia", 3000, true, false), Offer("other", 1)}));
  EXPECT_THAT(game.Sounds(), ElementsAre("hkn_start_cau4", "mivo_bg_4-6"));
  // The countdown of 2 s is not quite over: the question is still blank and the tap on an answer
  // does nothing.
  game.Wait(1.9);
  game.Tap("answer_A");
  EXPECT_EQ(game.Text("content_question"), "");
  game.Wait(0.8);
  EXPECT_THAT(game.Texts(), IsSupersetOf({"Câu số: 4", "Sông nào?", "Hương", "19", "2K"}));
  EXPECT_FALSE(game.Sees("countdown") || game.Sees("help_call_friend"));
  game.Tap("help_khangia");
  game.Wait(0.3);
  EXPECT_TRUE(game.Sees("Bạn không đủ VÀNG để sử dụng sự trợ giúp này!"));
  // This passes the 20 s for the answer, so the next tap is ignored too. The lifeline that was too
  // dear sent nothing either.
  game.Wait(20, 10);
  EXPECT_FALSE(game.Sees("clock") || game.Sees("help_50"));
  game.Tap("answer_A");
  EXPECT_THAT(game.Sent(), IsEmpty());
}

TEST(SoloScreen, FiftyFiftyHoldsTheClockAndThenRemovesTwoAnswers) {
  Driver game = Asked({Offer("help_50", 2000)});
  game.Tap("help_50");
  EXPECT_EQ(game.Sent().at(0).params, ParamObject().PutString("id", "help_50"));
  // The lifeline turns to its used face with the tap, not with the reply.
  EXPECT_TRUE(game.Sees("help_50/used_face"));
  // Indexes 1 and 3 take away B and D, while 9 matches no answer and is passed over.
  game.Reply("mivo_solo_help", Helped("help_50").PutIntArray("answer_remove", {1, 3, 9}));
  game.Wait(3.9);
  // The clock stands at 19 for almost 4 s, and B is still on the screen until the effect is over.
  EXPECT_THAT(game.Texts(), IsSupersetOf({"19", "Hương", "7.000"}));
  game.Wait(0.2);
  // B has been removed, C is sent as index 2, and A comes after the choice has been made, so just
  // one command goes out.
  game.Tap("answer_B");
  game.Tap("answer_C");
  game.Tap("answer_A");
  const std::vector<SentCommand> sent = game.Sent();
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(sent[0].cmd, "mivo.mivo_user_answer_solo");
  EXPECT_EQ(sent[0].params, ParamObject().PutInt("selected", 2));
}

TEST(SoloScreen, AudienceFriendAndExpertKeepTheirTimes) {
  Driver game = Asked();
  game.Reply("mivo_solo_help", Helped("help_khangia").PutIntArray("list_percent", {45, 130, 15}));
  game.Wait(4.9);
  EXPECT_FALSE(game.Sees("audience"));
  EXPECT_TRUE(game.Sees("lifeline_notice"));
  game.Wait(2.2, 20);
  EXPECT_FALSE(game.Sees("lifeline_notice"));
  // The bars climb together: 45 and 15 have arrived, while 130 is only passing 100. The fourth
  // percentage is missing from the reply and reads 0%.
  EXPECT_THAT(game.Texts(), IsSupersetOf({"45%", "100%", "15%", "0%"}));
  game.Wait(2);
  EXPECT_TRUE(game.Sees("130%"));

  game.Reply("mivo_solo_help", Helped("help_call_friend").PutInt("answer_selected", 1));
  game.Wait(7.1);
  // The sounds were last emptied in Asked, so this list covers the audience as well as the call.
  EXPECT_THAT(game.Sounds(), ElementsAre("hkn_help_ask", "hkn_conect_call", testing::MatchesRegex("trogiup_._2")));
  EXPECT_FALSE(game.Sees("friend_card"));
  game.Wait(5);
  EXPECT_TRUE(game.Sees("friend_card"));
  EXPECT_EQ(game.Text("friend_card/letter"), "B");
  game.Wait(4);
  EXPECT_FALSE(game.Sees("friend_card"));

  game.Reply("mivo_solo_help", Helped("help_chuyegia").PutInt("answer_selected", 3));
  // The tap decides which portrait appears; the letter comes from the reply, where index 3 is D.
  game.Tap("expert_2");
  EXPECT_EQ(game.Text("expert_card/letter"), "D");
  EXPECT_EQ(game.SpriteName("expert_card/portrait"), "quiz/expert_2");
  game.Wait(10.8);
  EXPECT_TRUE(game.Sees("experts"));
  game.Wait(0.3);
  EXPECT_FALSE(game.Sees("experts"));
}

TEST(SoloScreen, RevealsARightAnswerAndPaysItWhenTheCoinsLand) {
  Driver game = Asked();
  game.Tap("answer_B");
  game.Reply("mivo_user_answer_solo", Judged(1, 1, 1500).PutInt("level_up", 9));
  game.Wait(3.5);
  EXPECT_THAT(game.Sounds(), ElementsAre(StartsWith("hkn_ans_2_")));
  EXPECT_TRUE(game.Sees("chosen_B") && game.Sees("3.5s"));
  game.Wait(0.8);
  EXPECT_THAT(game.Sounds(), ElementsAre(StartsWith("hkn_true_")));
  EXPECT_FALSE(game.Sees("right_B"));
  game.Wait(1.3);
  // The mark is out, but the balance still shows the old 9'000, although the reply already held
  // 10'500. It changes only when the coins land.
  EXPECT_TRUE(game.Sees("right_B") && game.Sees("9.000"));
  EXPECT_EQ(game.Text("level_next"), "10");
  EXPECT_EQ(game.Find("rung_marker").Position(), game.Find("ladder").Find("4").Position());
  game.Wait(1.6);
  EXPECT_THAT(game.Texts(), IsSupersetOf({"+1.500", "10.500"}));
  EXPECT_THAT(game.Sounds(), ElementsAre("coin_init", "coin_add"));
}

TEST(SoloScreen, StoppingLeavesNothingForTheNextMatch) {
  Driver game = Asked();
  game.Reply("mivo_solo_help", Helped("help_khangia").PutIntArray("list_percent", {70, 10, 10, 10}));
  // The next question arrives while the audience is still voting, and the match is stopped during
  // its countdown. Both leave something running that must not reach the next match.
  game.Reply("mivo_show_question", SomeQuestion(5, 2, {Offer("help_50", 2000)}));
  game.Tap("stop");
  game.Reply("mivo_stop_solo", Success());
  game.Reply("mivo_finish_match_solo", WithStatistics({})
                                           .PutFloat("delay_time", 1)
                                           .PutString("message", "Đã dừng")
                                           .PutInt("current_question_solo", 4)
                                           .PutFloat("total_time_answer", 12.34F)
                                           .PutInt("money_trace", -1500)
                                           .PutInt("exp_trace", 1200));
  // The screen stays masked between the end of the match and its result, which waits for the delay
  // of 1 s.
  EXPECT_TRUE(game.Mask());
  game.Wait(1.5);
  EXPECT_THAT(game.Texts(), IsSupersetOf({"Đã dừng", "4 Câu", "12.3s", "-1.500", "+1.200 EXP"}));
  EXPECT_THAT(game.Sounds(), IsSupersetOf({"mivo_finish_match", "mivo_bg_lobby"}));
  game.Tap("continue");
  game.Wait(5, 10);  // the audience votes on
  game.Reply("mivo_play_solo", Paid(9000));
  // No question has been pushed for this match, so any text, clock or vote seen now would come
  // from the last one.
  game.Wait(2);
  EXPECT_EQ(game.Text("content_question"), "");
  EXPECT_FALSE(game.Sees("help_50") || game.Sees("clock") || game.Sees("audience"));
}

TEST(SoloScreen, AnswerIndexesOutOfRangeMarkNothing) {
  Driver game = Asked();
  // The largest int would overflow if 1 were added to it. Neither index may mark an answer or play
  // a sound, yet the balance still follows the reply.
  game.Reply("mivo_user_answer_solo", Judged(-1, std::numeric_limits<int>::max(), -500));
  game.Wait(6.2, 20);
  EXPECT_THAT(game.Sounds(), IsEmpty());
  EXPECT_THAT(game.Texts(), IsSupersetOf({"-500", "8.500"}));
}

TEST(QuestionArea, LongTextsStayReadableInsideTheirFrames) {
  const auto repeated = [](int times) {
    std::string text;
    while (times-- > 0) text += "Nghiêng mà";
    return text;
  };
  for (const bool solo : {true, false}) {
    Driver game = Driver::Scripted(solo ? "solo" : "arena");
    game.Reply(solo ? "mivo_show_question" : "mivo_arena_show_question",
               SomeQuestion(1, 0).PutString("question", repeated(25)).PutString("a", repeated(6)));
    game.Wait(8, 10);
    // The repeated piece has 10 characters with its space, so 25 of them make 250 letters and 6
    // make 60. Accented letters count once, however many bytes they take, and none may be dropped
    // to make the text fit.
    for (const auto& [name, letters] : {std::pair("content_question", 250U), std::pair("content_A", 60U)}) {
      const Node node = game.Find(name);
      const Rect frame = node.Parent().Get<Widget>()->Bounds();
      const Rect text = DrawnBounds(node).value();
      // The overlap equals the text only if the text lies wholly inside the frame.
      EXPECT_EQ(text.Intersection(frame), text) << name;
      EXPECT_EQ(node.Get<Label>()->Layout().letters.size(), letters) << name;
      // Shrinking the text to fit must stop while a line is still at least 20 high.
      EXPECT_GE(node.Get<Label>()->Layout().LineHeight(), 20) << name;
    }
  }
}

}  // namespace
}  // namespace zv
