/*
 * Runs the net through one showing: Init takes it into use and opens it, OnFrame counts the time
 * down, and the end of the closing tween marks it free again.
 */
#include "games/fishing/luoi_fish.h"

#include "core/scene/scene_main.h"
#include "engine/motion/tween.h"

namespace zv {
namespace {

constexpr float kOpenSeconds = 0.2F;
constexpr float kShowSeconds = 0.3F;
constexpr float kCloseSeconds = 0.1F;

}  // namespace

void LuoiFish::Init(Vec2 position, int id) {
  const Picture net = SceneMain::Instance().fishingGameScriptable.GetLuoiFish(id);
  img->SetPicture(net).SetSize(net.Size());
  isFree = false;
  // The time includes the opening, so the net is fully open for about 0.1 seconds.
  countTime = kShowSeconds;
  Owner().SetActive(true).SetWorldPosition(position).SetScale(0.0F);
  TweenScale(Owner(), 1.0F, kOpenSeconds).Eased(Ease::kOutQuad);
}

void LuoiFish::OnFrame(float delta) {
  // Once the time is up later frames stop here, so the closing starts once.
  if (countTime <= 0) return;
  countTime -= delta;
  if (countTime <= 0) SetInActive();
}

void LuoiFish::SetInActive() {
  TweenScale(Owner(), 0.0F, kCloseSeconds).OnFinish([this] { SetInAvtive(); });
}

void LuoiFish::SetInAvtive() {
  isFree = true;
  Owner().SetActive(false);
}

}  // namespace zv
