/*
 * Runs one round of the chest game as a single coroutine. Play resets the chests that OnCreate
 * built, opens the board to taps and then waits on canClickBoxBonus. BoxBonusOnClick stores the
 * chosen index and clears that flag, which wakes Play to open the picked chest first and the
 * others after it. The real prize goes only into the picked chest; the amounts in the others are
 * made up on the spot.
 */
#include "games/minigames/slot/bonus_board.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/ui/board_fade.h"
#include "core/ui/pieces.h"
#include "core/util/format_money.h"
#include "engine/scene/stage.h"

namespace zv {
namespace {

constexpr int kBoxCount = 3;
constexpr float kBoxPitch = 250;
constexpr Vec2 kBoxSize{220, 250};
constexpr int kLidFrames = 6;
constexpr float kLidFramesPerSecond = 14;

constexpr float kBeatSeconds = 0.5F;
constexpr float kOpeningSeconds = 1;
constexpr float kLookSeconds = 3;

// What a chest that was passed over claims to have held: as often several times the prize as less than it.
int64_t MadeUpAmount(int prize) {
  const float factor = RandomInt(0, 2) == 0 ? RandomFloat(2, 5) : RandomFloat(0, 0.9F);
  // Worked out in double, since a float could not hold a large prize exactly. A prize of 1000 with
  // a factor of 2.5 gives 2500.
  return static_cast<int64_t>(double{factor} * prize);
}

}  // namespace

void BonusBoard::OnCreate() {
  ui::Caption(Owner(), "Chọn một rương báu để nhận thưởng!", ui::kDisplay.Sized(30), {0, 136});
  std::vector<Picture> frames;
  for (int i = 0; i < kLidFrames; ++i) frames.emplace_back(fmt::format("slot/chest_{}", i));
  for (int i = 0; i < kBoxCount; ++i) {
    // Counting from the middle chest puts the three at x = -250, 0 and 250.
    const Vec2 at{kBoxPitch * static_cast<float>(i - 1), -28};
    const Node node = ui::Image(Owner(), std::to_string(i), at, "ui/row", kBoxSize).Owner();
    Box& box = m_Boxes.emplace_back();
    box.plate = ui::Image(node, "plate", {0, -90}, "minigames/meter", {190, 46}).Owner();
    box.value = ui::Text(box.plate, "value", {0, 0}, "", ui::kDisplay.Sized(28).Fit(160));
    box.lid =
        ui::Image(node, "chest", {0, 24}, frames[0]).Owner().Add<FrameAnimation>(frames, kLidFramesPerSecond, false);
    box.mark = ui::Image(node, "mark", {0, 0}, "ui/highlight", kBoxSize).Owner();
    // The captured index is also the chest's place in m_Boxes, which Play relies on to find the
    // pick.
    ui::Tappable(node, kBoxSize, [this, i] { BoxBonusOnClick(i); });
  }
}

Sequence BonusBoard::Play(int prize, std::function<void()> onFound) {
  for (const Box& box : m_Boxes) {
    box.lid->Pause();
    box.lid->Rewind();
    box.plate.SetAlpha(0);
    box.mark.SetActive(false);
  }
  canClickBoxBonus = true;
  FadeBoard(Owner(), true);
  co_await Until([this] { return !canClickBoxBonus; });

  std::vector<Box> others = m_Boxes;
  // Copied out before the erase, which would shift or destroy the element a reference names.
  // m_Boxes itself stays whole for the next round.
  const Box picked = others.at(idBoxBonusSelect);
  others.erase(others.begin() + idBoxBonusSelect);
  co_await Seconds(kBeatSeconds);
  picked.lid->Play();
  co_await Seconds(kOpeningSeconds);
  picked.value->SetText("+" + Dotted(prize));
  co_await FadeBoard(picked.plate, true);
  onFound();
  picked.mark.SetActive(true);
  co_await Seconds(kBeatSeconds - kFadeSeconds);

  for (const Box& box : others) box.lid->Play();
  co_await Seconds(kBeatSeconds);
  for (const Box& box : others) {
    box.value->SetText(Dotted(MadeUpAmount(prize)));
    FadeBoard(box.plate, true);
  }
  co_await Seconds(kLookSeconds);
  Hide();
}

void BonusBoard::Hide() {
  canClickBoxBonus = false;
  FadeBoard(Owner(), false);
}

void BonusBoard::BoxBonusOnClick(int box) {
  PlaySound("slot_bonus_click");
  // The exchange lets only the first tap of a round choose; later taps just make the sound.
  if (std::exchange(canClickBoxBonus, false)) idBoxBonusSelect = box;
}

}  // namespace zv
