/*
 * Shows brief messages in a box that fits its text, fades in, waits and fades out. ToastBox does
 * this for both controllers and finds its picture and label by the child order that BuildBox sets
 * up. The system dialog also places its box by the current scene, once when shown and again on
 * each update while it is visible.
 */
#include "core/ui/toast.h"

#include "core/ui/board_fade.h"
#include "core/ui/pieces.h"
#include "core/ui/toast_place.h"

namespace zv {
namespace {

constexpr float kMargin = 20;
constexpr float kMiniGameMargin = 30;

void BuildBox(const Node& root, const TextStyle& style) {
  ui::Text(ui::Image(root, "background", {0, 0}, "ui/toast").Owner(), "label", {0, 0}, "", style);
}

// Wraps a message at the narrowest width that takes no more lines and no smaller letters than the widest, so that its
// last line is not left with a word or two.
void BalanceLines(Label& label, const TextStyle& widest) {
  constexpr int kSteps = 8;
  label.SetStyle(widest);
  const TextLayout& whole = label.Layout();
  const auto lines = std::ssize(whole.lines);
  // Without wrapping, a width limit or a second line there is nothing to balance.
  if (!widest.wrap || widest.room.x <= 0 || lines < 2) return;
  const float size = whole.fontSize;
  const auto wrappedAt = [&widest](float width) { return widest.With(&TextStyle::room, Vec2{width, widest.room.y}); };
  // Halves the range between an even share of the width and all of it. `wide` always holds a width
  // that keeps the line count and letter size, so it is the one used at the end. For two lines in
  // 860 the first trial is 645, and eight steps narrow the range from 430 to under 2.
  float narrow = widest.room.x / static_cast<float>(lines);
  float wide = widest.room.x;
  for (int step = 0; step < kSteps; ++step) {
    const float middle = (narrow + wide) / 2;
    const TextLayout trial(label.Text(), wrappedAt(middle));
    (std::ssize(trial.lines) == lines && trial.fontSize == size ? wide : narrow) = middle;
  }
  label.SetStyle(wrappedAt(wide));
}

}  // namespace

// m_Widest keeps the label's first style, because BalanceLines overwrites it with a narrower one
// that would otherwise limit the next message.
ToastBox::ToastBox(const Node& root, float margin)
    : mBg(root.Child(0).Get<Sprite>()),
      mLabel(root.Child(0).Child(0).Get<Label>()),
      m_Widest(mLabel->Style()),
      m_Margin(margin) {
  mBg.Owner().SetAlpha(0);
}

void ToastBox::Show(std::string_view message, float seconds, Vec2 room) {
  if (!mBg) return;
  mLabel->SetText(message);
  BalanceLines(*mLabel, room.x > 0 ? m_Widest.With(&TextStyle::room, room) : m_Widest);
  // Measured after balancing. The margin is the total per axis: a text of 300 by 40 with a margin
  // of 20 gets a box of 320 by 60.
  mBg->SetSize(glm::trunc(mLabel->PrintedSize()) + m_Margin);
  FadeBoard(mBg.Owner(), true);
  mIsShow = true;
  mTimeShow = seconds;
}

void ToastBox::CountDown(float delta) {
  if (!mIsShow) return;
  if (mTimeShow > 0) {
    mTimeShow -= delta;
  } else {
    // Cleared first, so the fade-out starts once and not on every later call.
    mIsShow = false;
    FadeOut();
  }
}

void ToastBox::FadeOut() const { FadeBoard(mBg.Owner(), false); }

void SystemDialogController::Init() { m_Box = ToastBox(ReplacePanel("DialogToast"), kMargin); }

void SystemDialogController::ShowSysDialog(std::string_view message, float dTime) {
  if (message.empty()) return;
  m_Box.Show(message, dTime, ToastRoom(CurrentToastScene()));
  // Comes after Show, because the place depends on the box's new size.
  Place();
}

void SystemDialogController::Update(float delta) {
  m_Box.CountDown(delta);
  // A board that closes, or a screen that opens, under a toast moves it to where the screen now wants it.
  if (m_Box.Visible()) Place();
}

void SystemDialogController::Place() const { m_GameObject.SetPosition(ToastPlace(CurrentToastScene(), m_Box.Size())); }

void DialogInMiniGameController::OnCreate() { m_Box = ToastBox(Owner(), kMiniGameMargin); }

void BuildToast(const Node& root) {
  root.Add<Panel>(ui::kToastDepth);
  BuildBox(root, ui::kBody.Sized(24).Wrap(860, 260));
}

Handle<DialogInMiniGameController> AddMiniGameToast(const Node& parent, Vec2 at, float width) {
  const Node root = parent.AddChild("toast", at);
  BuildBox(root, ui::kBody.Wrap(width, 200));
  return root.Add<DialogInMiniGameController>();
}

}  // namespace zv
