// An arena match from its first question to its podium.
#include <algorithm>

#include "localserver/guarded.h"
#include "localserver/quiz/arena.h"
#include "localserver/server.h"

namespace zv::server {
namespace {

// Must be a multiple of kQuizDifficulties: the draw in Start uses their quotient, and Current
// needs a question for each number up to this one.
constexpr int kQuestions = 10;
constexpr std::array kOffers{kFiftyFifty, kAudience, kExpert};
constexpr float kQuestionDelay = 3.9F;
constexpr float kAnswerSeconds = 20;
// The screen takes 5.8 s to show a result.
constexpr float kResultSeconds = 7.3F;
// Added to the result's time only when somebody may revive.
constexpr float kReviveSeconds = 5;
constexpr float kPodiumSeconds = 9;
constexpr size_t kRankingLength = 10;

struct Prize {
  int gold;
  int exp;
};
// Indexed by rank less one; the length also decides how many places are rewarded.
constexpr Prize kPrizes[] = {{100'000, 300}, {50'000, 200}, {25'000, 100}};

// How often the weakest bot is right, by difficulty; talent makes up part of the rest.
constexpr double kBotKnows[kQuizDifficulties] = {0.92, 0.82, 0.66, 0.5, 0.36};
constexpr double kTalentMakesUp = 0.5;
constexpr double kQuickestBot = 2;
constexpr double kSlowestBot = 10;

}  // namespace

void Arena::Start() {
  m_Match = m_Questions.Draw(kQuestions / kQuizDifficulties, m_Server.Rng());
  // Ask raises the number before using it, so the first question is 1.
  m_Number = 0;
  // A record that cannot be kept stops no match.
  Guarded("arena record", [this] {
    for (const Contestant& contestant : m_Contestants) {
      if (contestant.session) m_Records.Update(contestant.id, [](QuizRecord& record) { ++record.arenaMatches; });
    }
  });
  Ask();
}

void Arena::Ask() {
  // Clears what is left of the previous stage, such as a bot's remark that is still to come.
  m_Timers.CancelAll();
  m_Phase = Phase::kQuestion;
  ++m_Number;
  const double untilClock = kQuestionDelay + TypingSeconds(Current());
  // Lies in the future: if the text takes 4 s to type, the clock starts 7.9 s from now. Answers
  // are timed from this moment, not from when the question is sent.
  m_ClockStarts = m_Server.Time().Now() + untilClock;
  // The deadline holds even if some never answer. The grace lets an answer sent at the last moment
  // still arrive.
  m_Timers.After(untilClock + kAnswerSeconds + kAnswerGrace, [this] { Judge(); });
  // Must come before the push is built, as the offers of help depend on a cleared answer. Clearing
  // mayRevive also closes the time for reviving.
  for (Contestant& contestant : m_Contestants) {
    contestant.selected = kNoAnswer;
    contestant.mayRevive = false;
    if (contestant.inMatch && !contestant.session) PlanAnswer(contestant);
  }

  ParamObject push = DescribeQuestion(Current(), m_Number, kQuestionDelay)
                         .PutFloat("time_answer", kAnswerSeconds)
                         .PutFloat("time_read_question", static_cast<float>(TypingSeconds(Current())))
                         .PutArray("list_player_ranking", Rank());
  for (Session* player : m_Audience) {
    // Looked up after Rank has reordered the contestants. Viewers without a seat, and those who
    // are out, get an empty list of help.
    const Contestant* contestant = Find(player->UserId());
    push.PutArray("help_array",
                  AwaitsAnswer(contestant) ? contestant->lifelines.Describe(kOffers, *player) : ParamArray{});
    player->Send("mivo_arena_show_question", push);
  }
}

// Sorts the contestants, and returns the leaders.
ParamArray Arena::Rank() {
  // More right answers come first, then those still in the match, then the shorter time. Someone
  // out with 4 right in 20 s ranks below someone still in with 4 right in 35 s, and both rank
  // below anyone with 5. Full ties keep their earlier order.
  std::ranges::stable_sort(m_Contestants, {}, [](const Contestant& each) {
    return std::tuple(-each.rightAnswers, !each.inMatch, each.totalSeconds);
  });
  ParamArray leaders;
  int rank = 0;
  for (Contestant& contestant : m_Contestants) {
    // A rank of 0 means not ranked before; the old place is then given as the current one, so no
    // movement shows.
    const int previous = std::exchange(contestant.rank, ++rank);
    // Goes on instead of stopping, because those below the tenth place need their rank too, for
    // the next comparison.
    if (leaders.size() == kRankingLength) continue;
    leaders.push_back(Describe(contestant)
                          .PutInt("ranking_current", rank)
                          .PutInt("ranking_old", previous == 0 ? rank : previous)
                          .PutInt("total_question", contestant.rightAnswers)
                          .PutFloat("total_time", static_cast<float>(contestant.totalSeconds)));
  }
  return leaders;
}

void Arena::PlanAnswer(const Contestant& bot) {
  Random& random = m_Server.Rng();
  const double least = kBotKnows[Current().difficulty];
  const double edge = kTalentMakesUp * bot.botTalent;
  // With least = 0.82 and a talent of 0.6, edge is 0.3 and the chance 0.82 + 0.18 * 0.3 = 0.874.
  // Even full talent closes just half of the gap to certainty.
  const int selected = Guess(Current(), least + (1 - least) * edge, random);
  // Talent shortens the random part: an edge of 0.3 gives 2 to 7.6 s after the clock starts, and
  // the greatest edge, 0.5, gives 2 to 6 s.
  const double seconds = kQuickestBot + random.Real(0, kSlowestBot - kQuickestBot) * (1 - edge);
  // Captures the id and not a pointer, since Ask sorts the contestants right after the plans are
  // made.
  m_Timers.After(m_ClockStarts - m_Server.Time().Now() + seconds,
                 [this, id = bot.id, selected] { Accept(*Find(id), selected); });
}

// Takes null, so the result of Find can be passed straight in. A true result means that the
// contestant exists, which the callers rely on.
bool Arena::AwaitsAnswer(const Contestant* contestant) const {
  return m_Phase == Phase::kQuestion && contestant && contestant->inMatch && contestant->selected == kNoAnswer;
}

void Arena::Answer(Session& player, int selected) {
  constexpr std::string_view kReply = "mivo_user_answer_arena";
  Contestant* contestant = Find(player.UserId());
  // Also turns down a second answer to the same question: the first one stands.
  if (!AwaitsAnswer(contestant)) return player.Send(kReply, Refused(kNoOpenQuestion));
  if (!IsQuizAnswer(selected)) return player.Send(kReply, Refused(kNoSuchAnswer));
  player.Send(
      kReply,
      ParamObject().PutBool("is_success", true).PutInt("selected", selected).PutInt("question_number", m_Number));
  Accept(*contestant, selected);
}

void Arena::Accept(Contestant& contestant, int selected) {
  contestant.selected = selected;
  // An answer given before the clock starts counts as 0 s, and one within the grace as 20 s.
  contestant.answerSeconds = std::clamp<double>(m_Server.Time().Now() - m_ClockStarts, 0, kAnswerSeconds);
  JudgeIfAllHaveAnswered();
}

void Arena::Help(Session& player, std::string_view id) {
  Contestant* contestant = Find(player.UserId());
  // A revive is bought while the result is shown; the other offers only while the contestant still
  // owes an answer.
  const bool revives = contestant && contestant->mayRevive && id == kRevive.id;
  if (!revives && !AwaitsAnswer(contestant)) {
    return player.Send("mivo_arena_help", Refused(id == kRevive.id ? "Đã hết thời gian hồi sinh." : kNoOpenQuestion));
  }
  Transaction purchase(m_Server.Db());
  // Works on a copy, which replaces the contestant's own set only after the commit. If buying,
  // sending or committing throws, the lifeline is not marked as used.
  Lifelines lifelines = contestant->lifelines;
  ParamObject reply = lifelines.Buy(revives ? &kRevive : FindOffer(kOffers, id), player, Current(), m_Server.Rng());
  const bool bought = reply.GetBool("is_success");
  player.Send("mivo_arena_help", std::move(reply));
  purchase.Commit();
  if (!bought) return;
  contestant->lifelines = std::move(lifelines);
  // The missed question stays missed: rightAnswers is not raised, so the player remains one behind
  // those who knew it.
  if (revives) contestant->inMatch = true;
}

void Arena::JudgeIfAllHaveAnswered() {
  // The host first finishes remarking on the last answer.
  constexpr double kPause = 1.5;
  const auto thinking = [this](const Contestant& each) { return AwaitsAnswer(&each); };
  // Those who are out do not count as thinking. The check of the phase lets Leave call this at any
  // time.
  if (m_Phase != Phase::kQuestion || std::ranges::any_of(m_Contestants, thinking)) return;
  // Drops the deadline set by Ask, so that the question is not judged twice.
  m_Timers.CancelAll();
  m_Timers.After(kPause, [this] { Judge(); });
}

void Arena::Judge() {
  m_Timers.CancelAll();
  m_Phase = Phase::kResult;
  ParamArray players;
  for (Contestant& contestant : m_Contestants) {
    // Skips those who fell at an earlier question. Whoever falls at this one is still listed,
    // because Score changes inMatch only afterwards.
    if (!contestant.inMatch) continue;
    Score(contestant);
    players.push_back(
        Describe(contestant).PutInt("answer_selected", contestant.selected).PutInt("answer_correct", Current().right));
    if (contestant.mayRevive) {
      // The session is not null here: Score leaves a bot before it could set mayRevive.
      players.back().PutObject("help_revive", contestant.lifelines.Describe(kRevive, *contestant.session));
    }
  }
  // 7.3 s as a rule, and 12.3 s when at least one player may revive.
  const float delay =
      kResultSeconds + (std::ranges::any_of(m_Contestants, &Contestant::mayRevive) ? kReviveSeconds : 0);
  for (Session* player : m_Audience) {
    const Contestant* contestant = Find(player->UserId());
    // The record is read after the scoring above, so it includes the experience just earned.
    player->Send("show_result_question",
                 m_Records.Get(player->UserId())
                     .AddTo({})
                     .PutFloat("delay", delay)
                     .PutInt("game_state", kArenaRunning)
                     .PutInt("question_number", m_Number)
                     .PutArray("players", players)
                     .PutInt("my_answer_selected", contestant ? contestant->selected : kNoAnswer)
                     .PutInt("my_answer_correct", Current().right));
  }
  m_Timers.After(kResultSeconds - 1, [this] { LetBotChat(); });
  m_Timers.After(delay, [this] { GoOn(); });
}

// Having chosen nothing counts as a wrong answer. Time is added for right answers alone, so a
// wrong guess does not worsen the total. There is no revive after the last question, nor a second
// one in the same match.
void Arena::Score(Contestant& contestant) {
  const bool right = contestant.inMatch = contestant.selected == Current().right;
  if (right) {
    ++contestant.rightAnswers;
    contestant.totalSeconds += contestant.answerSeconds;
  }
  if (!contestant.session) return;
  contestant.mayRevive = !right && m_Number < kQuestions && !contestant.lifelines.IsUsed(kRevive);
  Guarded("arena record", [&] {
    m_Records.Update(contestant.id, [&](QuizRecord& record) {
      ++record.arenaAnswers;
      if (!right) return;
      ++record.arenaRight;
      record.bestQuestion = std::max(record.bestQuestion, m_Number);
      record.totalExp += kExpPerRightAnswer;
    });
  });
}

// Whoever is left alone plays on only to catch up, as after a revive.
void Arena::GoOn() {
  const auto left = std::ranges::count(m_Contestants, true, &Contestant::inMatch);
  const auto unbeaten = [this](const Contestant& each) { return each.rightAnswers == m_Number; };
  // If the only one left has 6 right after question 6, the match ends. Had that player revived at
  // question 6, the count would be 5 and another question follows. A missed question is not made
  // up, so this goes on until a wrong answer or question ten.
  const bool decided = left == 0 || (left == 1 && std::ranges::any_of(m_Contestants, unbeaten));
  decided || m_Number == kQuestions ? Finish() : Ask();
}

void Arena::Finish() {
  m_Phase = Phase::kFinished;
  // Called for the order and the ranks it leaves behind; the list of leaders is not needed.
  Rank();
  ParamArray winners;
  for (Contestant& contestant : m_Contestants) {
    contestant.mayRevive = false;
    // Without a right answer there is no prize, so the podium can hold fewer than three, or
    // nobody.
    if (contestant.rank <= std::ssize(kPrizes) && contestant.rightAnswers > 0) {
      winners.push_back(Reward(contestant, contestant.rank - 1));
    }
  }
  Broadcast("mivo_arena_finish_match",
            ParamObject().PutArray("list_victory", winners).PutFloat("delay_time_finish_match", kPodiumSeconds));
  m_Timers.After(kPodiumSeconds, [this] { Reset(); });
}

// A prize that cannot be stored is not given, and the podium shows it as nothing.
ParamObject Arena::Reward(const Contestant& winner, int place) {
  // A copy, so that it can be set to nothing when storing fails. A bot's prize is shown but stored
  // nowhere.
  Prize prize = kPrizes[place];
  if (winner.session) {
    try {
      Transaction transaction(m_Server.Db());
      winner.session->Earn(prize.gold);
      m_Records.Update(winner.id, [&](QuizRecord& record) {
        ++record.arenaPlaces[place];
        record.totalExp += prize.exp;
      });
      transaction.Commit();
    } catch (const std::exception& error) {
      // Nor is one that the balance cannot take.
      fmt::print(stderr, "server: arena prize: {}\n", error.what());
      prize = {};
    }
  }
  // Described after the payment, so a player's "money" already includes the gold won.
  return Describe(winner)
      .PutInt("money_win", prize.gold)
      .PutInt("exp_win", prize.exp)
      .PutInt("answer_correct", winner.rightAnswers)
      .PutFloat("time_win", static_cast<float>(winner.totalSeconds));
}

}  // namespace zv::server
