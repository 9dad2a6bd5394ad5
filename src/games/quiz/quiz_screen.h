// What the solo and the arena screens do alike: typing a question, its clock, the answer taps and the lifelines.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/motion/sequence.h"
#include "engine/widgets/label.h"
#include "games/quiz/question_view.h"
#include "platform/net/game_client.h"
#include "wire/param_object.h"

namespace zv {

class QuizScreen : public Component {
 public:
  void QuestionTypewriterOnFinished();
  void AnswerAOnClick() { TapAnswer(0); }
  void AnswerBOnClick() { TapAnswer(1); }
  void AnswerCOnClick() { TapAnswer(2); }
  void AnswerDOnClick() { TapAnswer(3); }
  virtual void HelpOnClick(const Node& button);
  static void ShowNotEnoughMoney();
  void IconChuyenGiaOnClick(const Node& icon) const;

  void ShowHelp() const;
  void HideHelpBtn() const;
  void HideAllBGSelect() const;
  void ShowThongKe(const QuizStatistics& statistics) const { m_Area.statistics.ShowThongKe(statistics); }

 protected:
  struct Commands {
    std::string_view answer;
    std::string_view help;
  };

  QuizScreen(QuestionView area, Commands commands) : m_Area(std::move(area)), m_Commands(commands) {}

  void OnCreate() override;
  void BindLifeline(const LifelineButton& button);
  // Shows a refusal's message, and says whether there was one.
  static bool ToastIfRefused(const ParamObject& reply);
  // Asks first. `onLeaving` runs once the command has been sent.
  void ConfirmLeaving(std::function<void()> onLeaving = [] {}) const;

  // The question (quiz_screen.cpp).
  // Announces it and starts its countdown.
  void ShowQuestion(Question question);
  void SetTitle(int number) const;
  // Empties the five labels and gives up a question that is not yet typed.
  void ClearQuestion();
  bool IsCountingDown() const { return m_Question.delay_start > 0; }
  void StepCountdown(float delta);
  // False in the frame in which the time runs out.
  bool StepClock(float delta);
  void SetAnswerTime(float seconds) { time_answer = seconds; }
  virtual void OnAnswersShown() {}

  // Marks and the host. An index that is no answer shows and says nothing.
  void ShowAccepted(int selected) const;
  void ShowMark(int answer, Node QuestionView::Answer::*mark) const;
  static void AnnounceVerdict(bool right, int rightAnswer);

  // Lifelines (quiz_lifelines.cpp). Each mode times them in its own way.
  // Reads the reply at once; the sequence is empty for an id that has no display.
  Sequence ReadLifelineDisplay(const ParamObject& reply);
  virtual Sequence ShowHelp50(std::vector<int> removed) = 0;
  virtual Sequence ShowHelpKhanGia(PerAnswer<int> percents) = 0;
  virtual Sequence ShowHelpChuyenGia(int suggested) = 0;
  void RemoveAnswers(const std::vector<int>& removed) const;
  Sequence RaiseAudienceBars(PerAnswer<int> percents, float stepSeconds);
  Sequence SettleAudienceBars(PerAnswer<int> percents);
  void OpenExpertPanel(int suggested);
  Sequence CloseExpertPanelLater();
  static void ShowSuggestion(const QuestionView::Adviser& adviser, int answer);

  QuestionView m_Area;
  Question m_Question;
  Room mRoom;
  bool checkCanAnswer = false;

 private:
  void TapAnswer(int answer);
  void TypeQuestion();
  void ShowAudienceBars(const PerAnswer<int>& percents, int cap) const;
  static void Type(const Handle<Label>& label, std::string_view text);
  static void Erase(const Handle<Label>& label);

  Commands m_Commands;
  float time_answer = 0;  // what is left of it
  int answer_selected_chuyen_gia = 0;
};

}  // namespace zv
