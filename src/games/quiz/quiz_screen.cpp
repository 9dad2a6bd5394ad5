/*
 * Takes a question from its arrival to the player's tap. ShowQuestion stores it and types it at
 * once, or leaves that to StepCountdown while delay_start is positive. When the question's
 * typewriter finishes, the answers are typed, the lifelines appear and checkCanAnswer opens
 * answering. StepClock closes it again when the time runs out, and TapAnswer when an answer is
 * tapped. The derived screen drives both step methods from its own frames.
 */
#include "games/quiz/quiz_screen.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/net/connector.h"
#include "core/ui/dialogs.h"
#include "core/ui/loading.h"
#include "core/ui/theme.h"
#include "core/ui/toast.h"
#include "core/util/saturating.h"
#include "engine/widgets/touch_area.h"
#include "engine/widgets/typewriter.h"

namespace zv {
namespace {

constexpr float kHurrySeconds = 6;

std::string_view MusicFor(int number) {
  // Question 3 still has the first track, 4 starts the second, and everything from 7 up has the
  // third.
  return number <= 3 ? "mivo_bg_1-3" : number <= 6 ? "mivo_bg_4-6" : "mivo_bg_7-10";
}

}  // namespace

// An override has to call this one, or the answers, lifelines and expert icons get no handlers and
// a typed question never leads on to its answers.
void QuizScreen::OnCreate() {
  m_Area.contentQuestion.Owner().Get<Typewriter>()->SetOnFinish([this] { QuestionTypewriterOnFinished(); });
  constexpr std::array kOnClick{&QuizScreen::AnswerAOnClick, &QuizScreen::AnswerBOnClick, &QuizScreen::AnswerCOnClick,
                                &QuizScreen::AnswerDOnClick};
  for (int i = 0; i < kAnswerCount; ++i) {
    m_Area.answers[i].button.Get<Button>()->SetOnClick([this, onClick = kOnClick[i]] { (this->*onClick)(); });
  }
  for (const LifelineButton& button : m_Area.goHelpArray) BindLifeline(button);
  for (const Handle<Sprite>& icon : m_Area.expertIcons) {
    icon.Owner().Get<Button>()->SetOnClick([this](const Node& tapped) { IconChuyenGiaOnClick(tapped); });
  }
}

bool QuizScreen::ToastIfRefused(const ParamObject& reply) {
  if (reply.GetBool("is_success")) return false;
  ShowToast(reply.GetString("message"));
  return true;
}

void QuizScreen::ConfirmLeaving(std::function<void()> onLeaving) const {
  // The dialog may be answered after the screen is gone, so the callback holds the node and a copy
  // of the room instead of `this`, and does nothing once the node is dead.
  Confirm(kLeaveRoomQuestion, [screen = Owner(), room = mRoom, onLeaving = std::move(onLeaving)] {
    if (!screen) return;
    ShowWaitting(true);
    SendMessage("mivo.mivo_leave_room", {}, room);
    onLeaving();
  });
  PlayClick();
}

void QuizScreen::ShowQuestion(Question question) {
  m_Question = std::move(question);
  // StepClock counts this copy down, while answerTime stays whole as the measure for the clock
  // ring.
  time_answer = m_Question.answerTime;
  SetTitle(m_Question.number);
  AudioManager::Instance().PlaySoundStartNumberQuestion(m_Question.number);
  AudioManager::Instance().PlayBGMusic(MusicFor(m_Question.number));
  m_Area.clockAnim.SetActive(false);
  // Without a delay the typing has to start here, because the solo screen calls StepCountdown only
  // during a countdown.
  if (!IsCountingDown()) TypeQuestion();
}

void QuizScreen::SetTitle(int number) const { m_Area.titleQuestion->SetText(fmt::format("Câu số: {}", number)); }

void QuizScreen::ClearQuestion() {
  // Ends the countdown too, so a question still waiting is never typed.
  m_Question.delay_start = 0;
  Erase(m_Area.contentQuestion);
  for (const auto& answer : m_Area.answers) Erase(answer.content);
}

void QuizScreen::StepCountdown(float delta) {
  // The step that reaches zero or passes it types the question: 0.1 left less a delta of 0.25
  // gives -0.15. IsCountingDown is false from then on.
  m_Question.delay_start -= delta;
  m_Area.clockAnim.SetActive(false);
  if (!IsCountingDown()) TypeQuestion();
}

void QuizScreen::TypeQuestion() {
  // Clears the old answers as well, so they can't be read or tapped while the new question is
  // being typed.
  ClearQuestion();
  Type(m_Area.contentQuestion, m_Question.questionText);
}

void QuizScreen::QuestionTypewriterOnFinished() {
  for (int i = 0; i < kAnswerCount; ++i) Type(m_Area.answers[i].content, m_Question.answers[i]);
  ShowHelp();
  // Answering opens while the answers are still being typed. TapAnswer turns away one whose label
  // is still empty.
  checkCanAnswer = true;
  OnAnswersShown();
}

void QuizScreen::Type(const Handle<Label>& label, std::string_view text) {
  const Handle<Typewriter> typewriter = label.Owner().Get<Typewriter>();
  // Erase switches the typewriter off, so it has to be enabled again for each new text.
  typewriter->SetEnabled(true);
  typewriter->Reset(text);
}

// Left running, the typewriter would report the empty text as typed.
void QuizScreen::Erase(const Handle<Label>& label) {
  label.Owner().Get<Typewriter>()->SetEnabled(false);
  label->SetText("");
}

bool QuizScreen::StepClock(float delta) {
  // A clock that has already run out reports true, so false comes just once: 0.1 left less 0.25
  // returns false, and the next call returns true.
  if (time_answer <= 0) return true;
  time_answer -= delta;
  const bool running = time_answer > 0;
  m_Area.clockAnim.SetActive(running);
  if (running) {
    m_Area.clockAnimLb->SetText(std::to_string(ToInt(time_answer)));
    // SetAnswerTime may grant more than answerTime. Dividing by the larger of the two keeps the
    // ring at full then: 20 left of 15 fills it, 5 left of 20 fills a quarter. The divisor is
    // above zero because the clock is running.
    m_Area.clockRing->SetFill(time_answer / std::max(m_Question.answerTime, time_answer))
        .SetColor(time_answer < kHurrySeconds ? ui::kRed : ui::kGold);
  } else {
    checkCanAnswer = false;
    HideHelpBtn();
  }
  return running;
}

void QuizScreen::TapAnswer(int answer) {
  // Empty means not typed yet or removed by a lifeline. Such a tap must not hide the lifelines or
  // use up the answer.
  if (m_Area.answers[answer].content->ReadableText().empty()) return;
  HideHelpBtn();
  if (checkCanAnswer) SendMessage(m_Commands.answer, ParamObject().PutInt("selected", answer), mRoom);
  // Cleared after the first tap, so a second one sends nothing.
  checkCanAnswer = false;
}

void QuizScreen::ShowAccepted(int selected) const {
  ShowMark(selected, &QuestionView::Answer::_bgChon);
  if (IsAnswer(selected)) AudioManager::Instance().PlaySoundSelected(selected);
}

// The mark is chosen by a member pointer, so one bounds check serves the choice, right and wrong
// backgrounds alike.
void QuizScreen::ShowMark(int answer, Node QuestionView::Answer::*mark) const {
  if (IsAnswer(answer)) (m_Area.answers[answer].*mark).SetActive(true);
}

void QuizScreen::HideAllBGSelect() const {
  for (const auto& answer : m_Area.answers) {
    for (const Node& mark : {answer._bgChon, answer._bgDung, answer._bgSai, answer._bgDungXem}) mark.SetActive(false);
  }
}

void QuizScreen::AnnounceVerdict(bool right, int rightAnswer) {
  // The index is that of the right answer in both cases, also when the player chose another.
  if (!IsAnswer(rightAnswer)) return;
  if (right) {
    AudioManager::Instance().PlaySoundCorrect(rightAnswer);
  } else {
    AudioManager::Instance().PlaySoundIncorrect(rightAnswer);
  }
}

}  // namespace zv
