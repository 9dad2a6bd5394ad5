/*
 * Lays out a four-slot bar and a screen-filling background, each when its node is created or
 * enabled, and shakes a node frame by frame.
 */
#include "core/ui/small_widgets.h"

#include "core/config/config.h"
#include "engine/scene/stage.h"

namespace zv {

// Each child stands in the middle of its slot, in whole units.
void FixPositionMenu::OnCreate() {
  constexpr int kSlots = 4;
  const int width = static_cast<int>(Owner().Get<Sprite>()->Size().x);
  for (int i = 0; i < kSlots; ++i) {
    // A width of 800 gives -300, -100, 100 and 300. Multiplying before the integer division keeps
    // the precision.
    Owner().Child(i).SetPosition(glm::ivec2(width * (2 * i + 1 - kSlots) / (2 * kSlots), 0));
  }
}

void BGScale::SetResolution() const {
  const Vec2 screen = Stage::Current().PixelSize();
  const bool twiceAsWide = screen.x >= 2 * screen.y;
  // A screen of 2400 by 1000 is scaled to the design height, and one of 1600 by 1000 to the design
  // width.
  bg->SetSize(glm::trunc(twiceAsWide ? screen * kDesignSize.y / screen.y : screen * kDesignSize.x / screen.x));
}

void CameraShake::OnEnable() {
  if (!camTransform) camTransform = Owner();
  originalPos = camTransform.Position();
}

void CameraShake::OnFrame(float delta) {
  // A reference, so the countdown is written back to Config.
  float& left = Config.__SHAKE_DURATION__;
  if (left <= 0) return;
  left = std::max(left - delta * decreaseFactor, 0.0F);
  // The frame that uses up the time shakes by 0, which puts the node back exactly at originalPos.
  camTransform.SetPosition(originalPos + Stage::Current().Chance().InsideUnitCircle() * (left > 0 ? shakeAmount : 0));
}

}  // namespace zv
