/*
 * Keeps the reticle up for as long as SetFollowPos keeps being called. Each call resets the timer
 * that OnFrame advances, and once more than a second passes without one, the icon and dots are
 * hidden.
 */
#include "games/fishing/lock_icon_controller.h"

namespace zv {
namespace {

constexpr int kShortestChain = 120;
constexpr float kLingerSeconds = 1;

}  // namespace

void LockIconController::SetFollowPos(Vec2 pos) {
  countTime = 0;
  iconLock.SetWorldPosition(pos);
  if (!enable) SetEnableIcon(true);

  const int gaps = static_cast<int>(listDot.size()) - 1;
  // Whole-number division: 8 dots make 7 gaps of at least 17 units. Below that the spacing becomes
  // 0, and all dots gather at the gun.
  const int leastSpacing = kShortestChain / gaps;
  float spacing = glm::length(iconLock.Position()) / static_cast<float>(gaps);
  if (spacing < static_cast<float>(leastSpacing)) spacing = 0;
  for (int i = 0; i <= gaps; ++i) listDot[i].SetPosition({0, spacing * static_cast<float>(i)});
}

void LockIconController::SetEnableIcon(bool value) {
  enable = value;
  iconLock.SetActive(value);
  for (const Node& dot : listDot) dot.SetActive(value);
}

void LockIconController::OnFrame(float delta) {
  if (!enable) return;
  countTime += delta;
  if (countTime > kLingerSeconds) SetEnableIcon(false);
}

}  // namespace zv
