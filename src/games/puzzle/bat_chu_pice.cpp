/*
 * Builds one numbered cover of the picture and runs its two signals, a pulsing number and a finger
 * that times itself out. The covers share a grid centred on the picture.
 */
#include "games/puzzle/bat_chu_pice.h"

#include <fmt/core.h>

#include "core/ui/pieces.h"
#include "engine/motion/tween.h"
#include "engine/scene/stage.h"

namespace zv {
namespace {

constexpr int kColumns = 3;
// 420 x 280 over 3 columns and 2 rows gives square covers of 140.
constexpr Vec2 kCoverSize = kPictureSize / Vec2{kColumns, kPieceCount / kColumns};
constexpr float kPulseScale = 1.3F;
constexpr float kPulseSeconds = 0.5F;
constexpr Vec2 kFingerAt{20, -40};

}  // namespace

void BatChuPice::ShowHint(bool isShow, float dTime) {
  hint.SetActive(isShow);
  delayShowResult = dTime;
}

void BatChuPice::SetCurrent(bool current) {
  // The old pulse goes first, or it would keep changing the scale that is reset below.
  m_Pulse.Remove();
  m_Number.SetScale(1.0F).Get<Sprite>()->SetPicture(ui::Toned("round", current ? ui::Tone::kJade : ui::Tone::kSlate));
  if (current) m_Pulse = TweenScale(m_Number, kPulseScale, kPulseSeconds).Eased(Ease::kInOutSine).PingPong();
}

void BatChuPice::OnFrame(float /*delta*/) {
  // A hint shown with a time of 0 or less never counts down, so it stays until the next ShowHint.
  if (delayShowResult <= 0) return;
  delayShowResult -= Stage::Current().UnscaledDelta();
  if (delayShowResult <= 0) hint.SetActive(false);
}

Handle<BatChuPice> AddPieceCover(const Node& covers, int number) {
  // Number 4 is column 1, row 1: (0, -0.5) times 140 puts it at (0, -70), the middle of the lower
  // row.
  const Vec2 at = (Vec2(number % kColumns, -(number / kColumns)) + Vec2{-1, 0.5F}) * kCoverSize;
  const Node cover = ui::Image(covers, std::to_string(number), at, fmt::format("puzzle/cover_{}", number)).Owner();
  const Node disc = ui::Image(cover, "number", {0, 0}, ui::Toned("round", ui::Tone::kSlate), {54, 54}).Owner();
  ui::Caption(disc, std::to_string(number + 1), ui::kHeading.Sized(28));

  const Handle<Sprite> finger = ui::Image(cover, "hint", kFingerAt, "puzzle/finger", {60, 60});
  finger->SetDepth(1);  // over the neighbours
  TweenPosition(finger.Owner(), kFingerAt - Vec2{0, 14}, 0.35F).Eased(Ease::kInOutSine).PingPong();
  ui::Tappable(cover, kCoverSize);
  return cover.Add<BatChuPice>(disc, finger.Owner().SetActive(false));
}

}  // namespace zv
