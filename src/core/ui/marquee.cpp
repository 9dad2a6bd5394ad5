/*
 * Slides a label back and forth behind a clipping panel while its text is too wide. Each RunLabel
 * calls Stop to remove the running tween and measure the overflow, then sets the starting
 * position, and only then calls Slide, which takes the label's present position as one end of the
 * run. RunLabel must be called again when the text changes, as SetNickName does.
 */
#include "core/ui/marquee.h"

#include "engine/motion/tween.h"
#include "engine/scene/stage.h"
#include "engine/widgets/panel.h"

namespace zv {
namespace {

constexpr float kSlideSeconds = 2;
constexpr float kLeftDelay = 1;
constexpr float kLeastCentredDelay = 0.5F;
constexpr float kMostCentredDelay = 3;

// Each run rests for `delay` and then starts the way back.
void SlideBetween(const Node& label, Vec2 from, Vec2 to, float delay) {
  TweenPosition(label, to, kSlideSeconds).Delay(delay).OnFinish([=] { SlideBetween(label, to, from, delay); });
}

}  // namespace

int Marquee::Stop() const {
  RemoveTweens(Owner().Child(0), TweenKind::kPosition);
  // A text 250.7 wide in a panel of 200 gives 50; zero or less means that it fits.
  return static_cast<int>(GetLabel()->PrintedSize().x) - static_cast<int>(Owner().Get<Panel>()->Width());
}

void Marquee::Slide(int overflow, float delay) const {
  const Node label = Owner().Child(0);
  const Vec2 from = glm::trunc(label.Position());
  SlideBetween(label, from, from - Vec2(overflow, 0), delay);
}

void LabalLeftRunInScroll::OnCreate() {
  // Kept because Stop can leave the label in mid-slide, and RunLabel has to start from the
  // original place.
  m_HomeX = Owner().Child(0).Position().x;
  RunLabel();
}

void LabalLeftRunInScroll::RunLabel() {
  if (!Owner()) return;
  const int overflow = Stop();
  Owner().Child(0).SetX(m_HomeX);
  if (overflow > 0) Slide(overflow, kLeftDelay);
}

void LabalRunCenterScroll::RunLabel() {
  if (!Owner()) return;
  const int overflow = Stop();
  // An overflow of 60 starts the label at 30, with its left end showing, and slides it to -30. A
  // text that fits stays at 0.
  const int leftEndShowing = std::max(overflow, 0) / 2;
  GetLabel()->SetPivot(kCentre);
  Owner().Child(0).SetX(static_cast<float>(leftEndShowing));
  if (overflow > 0) Slide(overflow, RandomFloat(kLeastCentredDelay, kMostCentredDelay));
}

void NickNameRunScroll::SetNickName(std::string_view nickName) {
  if (Owner()) GetLabel()->SetText(nickName);
  RunLabel();
}

Node AddMarqueeStrip(const Node& parent, std::string_view name, Vec2 at, float width, const TextStyle& style) {
  Node strip = parent.AddChild(name, at);
  strip.Add<Panel>()->SetClip({width, style.size * 1.6F});
  // For a width of 200, a left pivot puts the label at -100 and a centred one at 0.
  strip.AddChild("label", {(style.pivot.x - 0.5F) * width, 0}).Add<Label>("", style);
  return strip;
}

}  // namespace zv
