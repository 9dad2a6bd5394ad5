/*
 * Queued notices wait in mListNotify until OnFrame finds the ticker idle; ShowNotifyServer then
 * fades the panel in and RunPass slides the text across. When a pass ends, OnPassFinished starts
 * another or fades the panel out. notifyEnable stays set until that fade has ended, so queued
 * notices don't overlap.
 */
#include "account/lobby/notify_server_controller.h"

#include "core/ui/board_fade.h"
#include "core/ui/pieces.h"
#include "engine/widgets/screen_fit.h"

namespace zv {
namespace {

// Between the top bar and the lobby's tiles.
constexpr Vec2 kWindow{540, 30};
constexpr float kBeyondEdge = 20;
constexpr float kSecondsPerWidth = 5;

}  // namespace

void NotifyServerController::OnFrame(float /*delta*/) {
  if (notifyEnable || mListNotify.empty()) return;
  notifyEnable = true;
  ShowNotifyServer(mListNotify.front().message, mListNotify.front().step);
  // The message was passed as a view into the front notice, so the notice may go only after the
  // call.
  mListNotify.pop_front();
}

void NotifyServerController::ShowNotifyServer(std::string_view message, int step) {
  mCountStep = step;
  FadeBoard(Owner(), true);
  m_Label->SetText(message);
  RemoveTweens(m_Label.Owner());
  RunPass();
}

void NotifyServerController::RunPass() {
  const float width = std::trunc(m_Clip->Width());
  const float textWidth = std::trunc(m_Label->PrintedSize().x);
  const float edge = std::floor(width / 2) + kBeyondEdge;
  const Node text = m_Label.Owner().SetX(edge);
  // Time grows with distance, which keeps the speed even: with a width of 540 and text 260 wide,
  // the text travels 840 units, from 290 to -550, in about 7.8 seconds.
  const float seconds = (width + textWidth + 2 * kBeyondEdge) * kSecondsPerWidth / width;
  TweenPosition(text, {-edge - textWidth, text.Position().y}, seconds).OnFinish([this] { OnPassFinished(); });
}

void NotifyServerController::OnPassFinished() {
  // A step of 3 gives three passes, and 0 or less still gives one.
  if (mCountStep > 1) {
    --mCountStep;
    return RunPass();
  }
  FadeBoard(Owner(), false).OnFinish([this] { notifyEnable = false; });
}

void BuildNotifyServerPanel(const Node& root) {
  root.SetAlpha(0).SetY(252);
  root.Add<Panel>(ui::kTickerDepth);
  root.Add<ScreenEdge>(Vec2{0, 1});
  ui::Decal(root, "ui/capsule", kWindow + Vec2{72, 2});
  ui::Decal(root, "lobby/broadcast", {26, 26}, {-kWindow.x / 2 - 8, 0});
  const Node window = root.AddChild("window", {18, 0});
  const Handle<Panel> clip = window.Add<Panel>();
  clip->SetClip(kWindow);
  root.Add<NotifyServerController>(clip, ui::Text(window, "notice", {0, 0}, "", ui::kBody.Sized(21).Pivoted(kLeft)));
}

}  // namespace zv
