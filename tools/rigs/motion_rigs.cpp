/*
 * Builds two small scenes, each with a "subject" image, and drives them through components. The
 * fade scene runs from a delayed start set at creation. The bowl scene waits for a click, which
 * starts a coroutine that shows, plays and hides the subject.
 */
#include "tools/rigs/motion_rigs.h"

#include "core/ui/pieces.h"
#include "engine/motion/tween.h"
#include "engine/widgets/frame_animation.h"

namespace zv::rigs {
namespace {

constexpr float kFadeDelay = 10;
constexpr int kDieFaces = 6;
// One pass over six faces takes 6 / 4 = 1.5 seconds.
constexpr float kFacesPerSecond = 4;

}  // namespace

void Test::OnCreate() {
  Owner().Start(After(kFadeDelay, [this] { TweenAlpha(Owner(), m_ToAlpha, m_Seconds); }));
}

void TestController::OnCreate() {
  Owner().GetInChildren<Button>()->SetOnClick([this] { CloseButtonOnClick(); });
}

void TestController::CloseButtonOnClick() {
  // Otherwise an earlier run could hide the bowl midway through the new one.
  m_Playing.Stop();
  m_Playing = Owner().Start(bowlAction());
}

Sequence TestController::bowlAction() const {
  const auto animation = m_Bowl.Get<FrameAnimation>();
  animation->Rewind();
  animation->Play();
  m_Bowl.SetPosition({0, 0}).SetActive(true);
  co_await Seconds(animation->Duration());
  m_Bowl.SetActive(false);
}

void BuildFadeRig(const Node& root) {
  ui::Screen(root);
  ui::Image(root, "subject", {0, 40}, "ui/logo").Owner().Add<Test>(0.0F, 1.0F);
  ui::Text(root, "hint", {0, -240}, "Hình sẽ mờ dần sau 10 giây.", ui::kBody);
}

void BuildBowlRig(const Node& root) {
  ui::Screen(root);
  std::vector<Picture> faces;
  // Picture names run from dice/0 to dice/5.
  for (int face = 0; face < kDieFaces; ++face) faces.emplace_back("dice/" + std::to_string(face));
  const Node subject = ui::Image(root, "subject", {0, 0}, faces.front(), {180, 180}).Owner().SetActive(false);
  subject.Add<FrameAnimation>(faces, kFacesPerSecond, false);
  ui::GoldButton(root, "play", {0, -240}, {240, 68}, "CHẠY");
  // Added after the button, which OnCreate looks up under root.
  root.Add<TestController>(subject);
}

}  // namespace zv::rigs
