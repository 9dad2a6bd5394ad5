/*
 * Retires a closed panel: one constant times both the fade and the destruction, and SceneMain runs
 * the delay, not the panel.
 */
#include "games/minigames/shell/mini_game_controller.h"

#include "engine/motion/tween.h"

namespace zv {
namespace {

constexpr float kLingerSeconds = 0.5F;

}  // namespace

void RemoveClosedPanel(const Node& panel) {
  if (!panel) return;
  TweenAlpha(panel, 0, kLingerSeconds).Eased(Ease::kInQuad);
  SceneMain::Instance().StartInnerCoroutine(SceneMain::DelayAction(kLingerSeconds, [panel] { panel.Destroy(); }));
}

}  // namespace zv
