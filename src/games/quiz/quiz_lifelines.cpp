// The lifeline buttons of the question area, and the steps from which each mode builds their displays.
#include <fmt/core.h>

#include <limits>

#include "core/audio/audio_manager.h"
#include "core/net/connector.h"
#include "core/ui/toast.h"
#include "core/util/saturating.h"
#include "engine/scene/stage.h"
#include "games/quiz/quiz_screen.h"

namespace zv {
namespace {

constexpr int kAudienceSteps = 100;
constexpr float kAudienceSettles = 2;
constexpr float kExpertStays = 8;
// A bar may outgrow its panel, but not the screen.
constexpr float kTallestBar = kDesignSize.y;

// Always yields one entry per answer: a shorter list leaves the remaining percents at zero, and
// surplus entries are ignored.
PerAnswer<int> ReadPercents(const ParamObject& reply) {
  const std::vector<int> sent = reply.GetIntArray("list_percent");
  PerAnswer<int> percents{};
  std::copy_n(sent.begin(), std::min(sent.size(), percents.size()), percents.begin());
  return percents;
}

}  // namespace

// The callback keeps the button's root node because HelpOnClick needs it twice: its name goes to
// the server, and the node itself picks the button to mark as used.
void QuizScreen::BindLifeline(const LifelineButton& button) {
  button.Bind([this, root = button.Root()] { HelpOnClick(root); }, ShowNotEnoughMoney);
}

void QuizScreen::ShowHelp() const {
  // Hiding first matters: a lifeline that is not in this question's list would otherwise keep the
  // button of the question before.
  HideHelpBtn();
  for (const Lifeline& lifeline : m_Question.helpArray) {
    for (const LifelineButton& button : m_Area.goHelpArray) {
      if (button.Root().Name() == lifeline.id) button.Show(lifeline);
    }
  }
}

void QuizScreen::HideHelpBtn() const {
  for (const LifelineButton& button : m_Area.goHelpArray) button.Hide();
  m_Area.bgTroGiupKhanGia.SetActive(false);
  m_Area.goChuyenGia.SetActive(false);
  m_Area.starCallFriend.card.SetActive(false);
}

void QuizScreen::HelpOnClick(const Node& button) {
  SendMessage(m_Commands.help, ParamObject().PutString("id", button.Name()), mRoom);
  PlayClick();
  for (const LifelineButton& lifeline : m_Area.goHelpArray) {
    // Marked as used straight after sending, without waiting for the reply.
    if (lifeline.Root() == button) lifeline.ShowUsed();
  }
}

void QuizScreen::ShowNotEnoughMoney() {
  ShowToast("Bạn không đủ [FFFF00]VÀNG[-] để sử dụng sự trợ giúp này!");
  PlayClick();
}

Sequence QuizScreen::ReadLifelineDisplay(const ParamObject& reply) {
  const std::string& id = reply.GetString("id");
  if (id == kHelpFiftyFifty) return ShowHelp50(reply.GetIntArray("answer_remove"));
  if (id == kHelpAudience) return ShowHelpKhanGia(ReadPercents(reply));
  if (id == kHelpExpert) return ShowHelpChuyenGia(reply.GetInt("answer_selected"));
  return {};
}

void QuizScreen::RemoveAnswers(const std::vector<int>& removed) const {
  for (const int answer : removed) {
    // Emptying the label also disables the answer, since TapAnswer ignores one without readable
    // text.
    if (IsAnswer(answer)) Erase(m_Area.answers[answer].content);
  }
}

// The percents are taken by value because the sequence reads them again after each frame it waits.
Sequence QuizScreen::RaiseAudienceBars(PerAnswer<int> percents, float stepSeconds) {
  for (const auto& [bar, percent] : m_Area.percentKhanGia) {
    bar->SetSize({kAudienceBarWidth, kAudienceBarPerPercent});
    percent->SetText("0%");
  }
  // Set before the bars rise, so the player may answer meanwhile. The solo clock runs only while
  // this is set.
  checkCanAnswer = true;
  m_Area.bgTroGiupKhanGia.SetActive(true);
  // Counted from the start: a wait for each step would round every one of them up to whole frames.
  float elapsed = 0;
  for (int step = 0; step < kAudienceSteps;) {
    co_await NextFrame();
    elapsed += Stage::Current().Delta();
    // The step is both the progress and the cap on every bar. With stepSeconds 0.25, 5 seconds
    // give step 20: a 10% bar stands at 10 and a 60% bar is still at 20.
    step = std::min(ToInt(elapsed / stepSeconds), kAudienceSteps);
    // Step 0 would shrink the bars to nothing, so the starting sliver stays until the first step
    // is reached.
    if (step > 0) ShowAudienceBars(percents, step);
  }
}

Sequence QuizScreen::SettleAudienceBars(PerAnswer<int> percents) {
  co_await Seconds(kAudienceSettles);
  // No cap this time: a percent above 100, held at 100 by the last step of the rise, now shows its
  // full value.
  ShowAudienceBars(percents, std::numeric_limits<int>::max());
}

void QuizScreen::ShowAudienceBars(const PerAnswer<int>& percents, int cap) const {
  for (int i = 0; i < kAnswerCount; ++i) {
    const int shown = std::min(percents[i], cap);
    // Only the bar is clamped, not its text: 45% is 90 units high, and a negative percent has no
    // height.
    const float height = std::clamp(kAudienceBarPerPercent * static_cast<float>(shown), 0.0F, kTallestBar);
    m_Area.percentKhanGia[i].bar->SetSize({kAudienceBarWidth, height});
    m_Area.percentKhanGia[i].percent->SetText(fmt::format("{}%", shown));
  }
}

void QuizScreen::OpenExpertPanel(int suggested) {
  // Kept until the player picks an expert, when IconChuyenGiaOnClick writes it on the card.
  answer_selected_chuyen_gia = suggested;
  m_Area.goChuyenGia.SetActive(true);
  m_Area.expertPicker.SetActive(true);
  m_Area.expert.card.SetActive(false);
}

Sequence QuizScreen::CloseExpertPanelLater() {
  co_await Seconds(kExpertStays);
  m_Area.goChuyenGia.SetActive(false);
}

void QuizScreen::IconChuyenGiaOnClick(const Node& icon) const {
  m_Area.expertPicker.SetActive(false);
  // The tapped icon lends only its picture. The suggested letter is the same whichever expert is
  // picked.
  m_Area.expert.portrait->SetPicture(icon.Get<Sprite>()->GetPicture());
  m_Area.expert.card.SetActive(true);
  ShowSuggestion(m_Area.expert, answer_selected_chuyen_gia);
}

void QuizScreen::ShowSuggestion(const QuestionView::Adviser& adviser, int answer) {
  if (IsAnswer(answer)) adviser.letter->SetText(AnswerLetter(answer));
}

}  // namespace zv
