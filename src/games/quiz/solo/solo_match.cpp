// A solo match, reply by reply: its start, the questions, the reveal of each answer, and the result.
#include <fmt/core.h>

#include "account/lobby/balances.h"
#include "core/audio/audio_manager.h"
#include "core/effects/fish_object_pool.h"
#include "core/net/connector.h"
#include "core/ui/loading.h"
#include "core/ui/toast.h"
#include "core/util/format_money.h"
#include "engine/scene/stage.h"
#include "games/quiz/solo/solo_behaviour.h"

namespace zv {
namespace {

// All in seconds. Added up, the verdict is announced 3.6 after the reply, the right answer is
// marked at 4.4, and the statistics and the award follow at 5.4.
constexpr float kSuspense = 3.6F;
constexpr float kVerdictToMark = 0.8F;
constexpr float kMarkToAward = 1;
constexpr float kLossToAmount = 0.5F;
constexpr float kAmountLingers = 2;

}  // namespace

void MIVOSoloGameBehaviour::OnPlay(const ParamObject& params) {
  // Comes before the check for a refusal, so that the mask raised by PlaySolo goes away whichever
  // way the reply turns out.
  ShowWaitting(false);
  if (ToastIfRefused(params)) return SetBtnStatePlay(false);
  StoreBalances(params);
  PlaySound("mivo_start");
  SetBtnStatePlay(true);
  UpdateMoneyNow();
  ClearQuestionArea();
  m_View.ladder.ResetTimeAnswer();
}

void MIVOSoloGameBehaviour::OnQuestion(const ParamObject& params) {
  Question question = ReadQuestion(params, "time_answer_solo");
  // The share of the delay that one frame takes: with a delay of 4 seconds and a frame of 0.02 it
  // is 0.005, or 200 frames for a full ring. A delay of 0 would divide by zero, so it leaves the
  // former value.
  if (question.delay_start > 0) deltaFilled = Stage::Current().UnscaledDelta() / question.delay_start;
  m_View.filled_next_quest->SetFill(0);
  HideAllBGSelect();
  ShowQuestionArea(true);
  // Moved from last, since delay_start is read from the question above.
  ShowQuestion(std::move(question));
}

void MIVOSoloGameBehaviour::OnAnswer(const ParamObject& params) {
  if (ToastIfRefused(params)) return;
  // Everything the reveal needs is copied out of the reply here, because the sequence runs for
  // seconds after this method has returned.
  const Verdict verdict{.selected = params.GetInt("selected"),
                        .rightAnswer = params.GetInt("answer_correct"),
                        .amount = params.GetInt("diamond_win"),
                        .question = params.GetInt("number_question"),
                        .levelUp = params.GetIntOr("level_up", 0),
                        .statistics = QuizStatistics::Read(params)};
  const float seconds = ReadSeconds(params, "time_answer");
  // The labels follow only after the reveal, so that they do not give the verdict away.
  StoreBalances(params);
  ShowAccepted(verdict.selected);
  m_View.ladder.SetTimeAnswer(verdict.question, seconds);
  Owner().Start(ShowAnswerCorrectEffect(kSuspense, verdict));
}

Sequence MIVOSoloGameBehaviour::ShowAnswerCorrectEffect(float delay, Verdict verdict) {
  const bool right = verdict.selected == verdict.rightAnswer;
  co_await Seconds(delay);
  AnnounceVerdict(right, verdict.rightAnswer);
  co_await Seconds(kVerdictToMark);
  ShowMark(verdict.rightAnswer, &QuestionView::Answer::_bgDung);
  co_await Seconds(kMarkToAward);
  ShowThongKe(verdict.statistics);
  // Runs after ShowThongKe, so that this level is the last one written to the badges. 0, which
  // also stands for a missing field, changes nothing.
  if (verdict.levelUp != 0) m_Area.statistics.ShowLevel(verdict.levelUp);
  m_Area.clockAnim.SetActive(false);
  if (right) {
    co_await CoinEffect(verdict.amount, verdict.question);
  } else {
    co_await CoinEffectLose(verdict.amount, verdict.question);
  }
}

Sequence MIVOSoloGameBehaviour::CoinEffect(int amount, int question) {
  // The marker is set before its position is read, since the coins start from there.
  m_View.ladder.SetTangMoc(question);
  co_await PayIntoPurse(m_View.ladder.MarkerPosition(), m_View.posCoin, m_View.posAddCoin, amount);
}

Sequence MIVOSoloGameBehaviour::CoinEffectLose(int amount, int question) {
  m_View.ladder.SetTangMoc(question);
  co_await Seconds(kLossToAmount);
  FishObjectPool::Instance().GetMoneyEffectLose()->Init(m_View.posAddCoin.WorldPosition(), Dotted(amount));
  // Goes through the connector's responses instead of a direct call to UpdateMoneyNow, and only
  // once the lost amount has been put on screen.
  Connector::Instance().m_Response.Append("update_money_now");
  // ShowAnswerCorrectEffect awaits this sequence, so a wrong answer keeps it running until 7.9
  // seconds after the reply: 5.4 for the reveal, 0.5 before the amount and 2 here.
  co_await Seconds(kAmountLingers);
}

// An accepted stop keeps the mask up until the match's end has been shown.
void MIVOSoloGameBehaviour::OnStop(const ParamObject& params) { ShowWaitting(!ToastIfRefused(params)); }

void MIVOSoloGameBehaviour::OnFinishMatch(const ParamObject& params) {
  const float delay = ReadSeconds(params, "delay_time");
  MatchResult result{.message = params.GetString("message"),
                     .questions = params.GetInt("current_question_solo"),
                     .seconds = ReadSeconds(params, "total_time_answer"),
                     .gold = params.GetInt("money_trace"),
                     .exp = params.GetInt("exp_trace"),
                     .statistics = QuizStatistics::Read(params)};
  // The lifelines go at once, while the rest of the screen waits out delay_time.
  HideHelpBtn();
  Owner().Start(ShowFinishMatch(delay, std::move(result)));
}

Sequence MIVOSoloGameBehaviour::ShowFinishMatch(float delay, MatchResult result) {
  co_await Seconds(delay);
  ClearQuestionArea();
  SetBtnStatePlay(false);
  ShowToast(result.message);
  ShowThongKe(result.statistics);
  m_View.resultQuestLb->SetText(Dotted(result.questions) + " Câu");
  m_View.resultTimeLb->SetText(FormatSeconds(result.seconds));
  // The sign is written apart from the digits, so a loss goes to Dotted as a positive number, and
  // 0 gets a plus. Widening to 64 bits first keeps std::abs defined for the lowest int.
  m_View.resultGoldLb->SetText((result.gold < 0 ? "-" : "+") + Dotted(std::abs(int64_t{result.gold})));
  m_View.resultExpLb->SetText(fmt::format("+{} EXP", Dotted(result.exp)));
  m_View.fxResult.SetActive(true);
  m_View.popupResult->ChangeBoardState(true, true);
  PlaySound("mivo_finish_match");
  AudioManager::Instance().PlayBGMusic("mivo_bg_lobby");
  // Takes down the mask that an accepted stop left up. By now the buttons are reset and the result
  // is open, so no half-changed screen is uncovered.
  ShowWaitting(false);
}

// At both ends of a match, since a lifeline that was bought just before a stop plays on after it.
void MIVOSoloGameBehaviour::ClearQuestionArea() {
  ClearQuestion();
  HideAllBGSelect();
  HideHelpBtn();
  checkCanAnswer = false;
  m_Area.clockAnim.SetActive(false);
  m_Area.titleQuestion->SetText("Chuẩn bị");
  // Left to itself, WaitWithNotice would hide the plate only at the end of its wait, which can be
  // 7 seconds.
  m_View.lifelineNotice.Owner().SetActive(false);
}

}  // namespace zv
