// An arena match, push by push: the questions, the lifelines, the result of each question, and the winners.
#include "account/lobby/balances.h"
#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/ui/toast.h"
#include "core/util/saturating.h"
#include "games/quiz/arena/arena_behaviour.h"

namespace zv {
namespace {

constexpr std::string_view kChime = "mivo_trogiup_50";
constexpr float kSuspense = 1;
constexpr float kVerdictToMark = 0.8F;
constexpr float kMarkStays = 2.5F;
constexpr float kQuestionToSeats = 1.5F;
constexpr float kFiftyFiftyDelay = 0.5F;
constexpr float kAudienceStep = 0.01F;

SeatResult Judged(bool right) { return right ? SeatResult::kRight : SeatResult::kWrong; }

// A seat that is out of the match keeps its mark.
void ClearMark(const Handle<PlayerMIVOOther>& seat) {
  if (seat->IsPlaying()) seat->SetStateResult(SeatResult::kNone);
}

}  // namespace

void MIVOArenaGameBehaviour::OnReady(const ParamObject& params) {
  // A time above 0 switches StepWaiting from the time waited to the countdown.
  time_ready = ReadSeconds(params, "time_ready");
  m_View.lbTimeStart->SetText(std::to_string(ToInt(time_ready)));
  m_View.goLbTimeStart.SetActive(true);
}

void MIVOArenaGameBehaviour::OnQuestion(const ParamObject& params) {
  // Everything is read before the screen changes, so a read that throws leaves the last question
  // as it was.
  Question question = ReadQuestion(params, "time_answer");
  const std::vector<RankingEntry> ranking = ReadEach(params.GetArray("list_player_ranking"), RankingEntry::Read);

  ClearQuestion();
  // The clock stands still until OnAnswersShown sets this again.
  checkAnimClockEnable = false;
  mivoState = MIVOArenaState::PLAYING;
  if (question.number == 1) PlaySound("mivo_start");
  ShowQuestionArea(true);
  ShowQuestion(std::move(question));
  m_View.ranking.Show(ranking);
  ClearMark(m_View.myPlayer);
  for (const auto& seat : m_View.stands.Occupied()) ClearMark(seat);
  // A remainder would make the next WAIT_PLAY resume the old countdown instead of showing the time
  // waited.
  time_ready = 0;
  m_View.goLbTimeStart.SetActive(false);
  CheckShowWaitingMatch();
}

void MIVOArenaGameBehaviour::OnAnswer(const ParamObject& params) {
  if (!ToastIfRefused(params)) ShowAccepted(params.GetInt("selected"));
}

void MIVOArenaGameBehaviour::OnResult(const ParamObject& params) {
  QuestionResult result = QuestionResult::Read(params);
  // Stops what still runs on this node, such as a lifeline's display, so that it cannot draw over
  // the result. It must come before Start, or it would stop the new sequence too.
  Owner().StopSequences();
  Owner().Start(ShowResultQuestion(std::move(result)));
  CheckShowWaitingMatch();
}

// Takes the result by value because the sequence runs on after OnResult has returned, when a
// reference would dangle.
Sequence MIVOArenaGameBehaviour::ShowResultQuestion(QuestionResult result) {
  using Answer = QuestionView::Answer;
  const bool answered = result.selected >= 0;
  const bool right = answered && result.selected == result.rightAnswer;
  m_View.goHelpRevive.Hide();
  co_await Seconds(kSuspense);
  ShowThongKe(result.statistics);
  AnnounceVerdict(right, result.rightAnswer);
  co_await Seconds(kVerdictToMark);
  // The mark goes on the right answer in each case, and its look tells how the player did. With 2
  // as the right answer, choosing 2 gives _bgDung, choosing 1 gives _bgSai, and -1, no answer,
  // gives _bgDungXem.
  ShowMark(result.rightAnswer, right ? &Answer::_bgDung : answered ? &Answer::_bgSai : &Answer::_bgDungXem);
  SetTitle(result.number);
  co_await Seconds(kMarkStays);
  HideAllBGSelect();
  m_View.goWaitPlay.SetActive(false);
  // The state is still PLAYING, in which OnFrame leaves the area alone, so the statistics stay up
  // until OnQuestion brings the area back.
  ShowQuestionArea(false);
  co_await Seconds(kQuestionToSeats);
  MarkSeats(result, right);
  PlaySound(kChime);
}

void MIVOArenaGameBehaviour::MarkSeats(const QuestionResult& result, bool right) const {
  // No answer counts as wrong here. A watcher's hidden seat is marked as well, and UpdateUserInfo
  // clears it when the player sits down.
  m_View.myPlayer->SetStateResult(Judged(right));
  for (const QuestionResult::Entry& entry : result.players) {
    if (const auto seat = m_View.stands.GetPlayerMIVOOtherByUserName(entry.user_name)) {
      seat->SetStateResult(Judged(entry.right));
    }
    if (entry.revive && entry.user_name == Config.__USER_NAME__ && IsSeated()) m_View.goHelpRevive.Show(*entry.revive);
  }
}

void MIVOArenaGameBehaviour::OnFinishMatch(const ParamObject& params) {
  std::vector<Winner> winners = ReadEach(params.GetArray("list_victory"), Winner::Read);
  const float seconds = ReadSeconds(params, "delay_time_finish_match");
  Owner().StopSequences();
  Owner().Start(ShowFinishMatch(std::move(winners), seconds));
  // From the next frame this hides both the waiting panel and the question area.
  mivoState = MIVOArenaState::FINISH_MATCH;
  CheckShowWaitingMatch();
  HideHelpBtn();
}

Sequence MIVOArenaGameBehaviour::ShowFinishMatch(std::vector<Winner> winners, float seconds) {
  PlaySound("mivo_finish_match");
  AudioManager::Instance().PlayBGMusic("mivo_bg_lobby");
  m_View.podium.Show(winners);
  co_await Seconds(seconds);
  m_View.podium.Hide();
}

void MIVOArenaGameBehaviour::HelpOnClick(const Node& button) {
  // Using any lifeline withdraws the offer to revive.
  m_View.goHelpRevive.Hide();
  QuizScreen::HelpOnClick(button);
}

void MIVOArenaGameBehaviour::OnHelp(const ParamObject& params) {
  if (ToastIfRefused(params)) return;
  Sequence display = ReadLifelineDisplay(params);
  const std::string message = params.GetString("id") == kHelpRevive ? params.GetString("message") : "";
  StoreBalances(params);
  // Follows StoreBalances because Myself reads the gold from Config. Init also sets the seat
  // playing again, so after a revival ClearMark removes the wrong mark at the next question.
  m_View.myPlayer->Init(Myself());
  Owner().Start(std::move(display));
  ShowToast(message);
}

Sequence MIVOArenaGameBehaviour::ShowHelp50(std::vector<int> removed) {
  // Answers are locked during the delay, so the player cannot choose one that is about to be
  // removed.
  checkCanAnswer = false;
  co_await Seconds(kFiftyFiftyDelay);
  PlaySound(kChime);
  RemoveAnswers(removed);
  checkCanAnswer = true;
}

Sequence MIVOArenaGameBehaviour::ShowHelpKhanGia(PerAnswer<int> percents) {
  co_await RaiseAudienceBars(percents, kAudienceStep);
  PlaySound(kChime);
  co_await SettleAudienceBars(percents);
}

Sequence MIVOArenaGameBehaviour::ShowHelpChuyenGia(int suggested) {
  OpenExpertPanel(suggested);
  // Answering opens again while the expert's panel is still up.
  checkCanAnswer = true;
  co_await CloseExpertPanelLater();
}

}  // namespace zv
