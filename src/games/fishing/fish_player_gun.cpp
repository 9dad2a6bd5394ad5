// A seat's gun: choosing it, aiming it, asking for shots at its cadence, and showing those that are confirmed.

#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/effects/fish_object_pool.h"
#include "core/util/format_money.h"
#include "engine/motion/tween.h"
#include "engine/scene/stage.h"
#include "games/fishing/bullet.h"
#include "games/fishing/fishing_controller.h"

namespace zv {
namespace {

constexpr std::array<int, kBulletTypes> kBuiltInPrices{100, 500, 1000, 10'000, 100'000};
constexpr float kRecoilScale = 0.9F;
constexpr float kRecoilSeconds = 0.08F;
// Slower than this, but not stopped, the game takes no touches.
constexpr float kSlowMotion = 0.01F;

}  // namespace

void FishPlayerController::OnCreate() {
  boxCollider->onPress = [this](Vec2 point) { OnTouch(point, true); };
  boxCollider->onRelease = [this](Vec2 point) { OnTouch(point, false); };
  // Moves count only during a press. Otherwise a move alone would set mPressed and start the gun
  // firing.
  boxCollider->onMove = [this](Vec2 point) {
    if (mPressed) OnTouch(point, true);
  };
  btPlus.Get<Button>()->SetOnClick([this] { PlusOnClick(); });
  btMinus.Get<Button>()->SetOnClick([this] { MinusOnClick(); });
}

void FishPlayerController::SelectGun(int gunIndex) {
  const int guns = static_cast<int>(listGunImg.size());
  // Adding the gun count keeps a step below zero from giving a negative remainder. With five guns,
  // minus from gun 0 gives (-1 + 5) % 5 = 4, and plus from gun 4 gives (5 + 5) % 5 = 0. The list
  // of gun pictures must not be empty.
  idGun = (gunIndex + guns) % guns;
  ShowGunSelect();
}

void FishPlayerController::ShowGunSelect() const {
  for (int i = 0; i < std::ssize(listGunImg); ++i) listGunImg[i].SetActive(i == idGun);
  const std::vector<int>& powers = Config.__POWER_GUN_FISH__;
  // The configured power wins. A gun beyond the end of that list shows its built-in price instead.
  powerLB->SetText(FormatMoney::formatShorter(idGun < std::ssize(powers) ? powers[idGun] : getPriceById()));
}

// A gun index outside the table throws here instead of reading past its end.
int FishPlayerController::getPriceById() const { return kBuiltInPrices.at(idGun); }

void FishPlayerController::OnTouch(Vec2 point, bool pressed) {
  const float timeScale = Stage::Current().TimeScale();
  if (timeScale < kSlowMotion && timeScale != 0) return;
  mPressed = pressed;
  // During a lock the touch does not turn the gun. It only marks the point where TrackLock looks
  // for a fish, and dropping fishLock below makes it look there on the next frame.
  if (IsLocking()) {
    mLastPos = point;
  } else {
    SetRotateGun(point);
  }
  fishLock = {};
}

void FishPlayerController::SetRotateGun(Vec2 currentPos) {
  // PointAt comes through here too, so during a lock this point follows the fish. When that fish
  // is lost, the search for the next one starts where it was last aimed at.
  mLastPos = currentPos;
  gun.SetWorldRotation(ConfigRecord::GetFishGunRotation(currentPos - gun.WorldPosition()));
}

void FishPlayerController::OnFrame(float delta) {
  if (!mIsMySeat) return;
  // A lock shortens the wait between shots by running the cooldown faster. With a boost of 2, a
  // frame of 0.02 s takes 0.04 s off it.
  coldownShot -= delta * (IsLocking() ? Config.__BOOST_SPEED__ : 1);
  if (IsLocking()) {
    time_lock_target -= delta;
    TrackLock();
    // Asked again because the countdown just above may have ended the lock in this very frame. The
    // marker and the fish are then dropped once, and the shot below is a plain one.
    if (!IsLocking()) {
      active_skill.SetActive(false);
      fishLock = {};
    }
  }
  // The cooldown keeps falling below zero while nobody fires, so the first press after a pause
  // shoots without waiting.
  if (coldownShot > 0) return;
  // A locked fish is fired at without any press. While the lock has found no fish, the plain shot
  // still needs a press or auto-shot.
  if (IsLocking() && fishLock) {
    ShotLockTargetSendToServer(*fishLock);
  } else {
    ShotSendToServer();
  }
}

// Takes one step a frame: find a fish, aim at it, or let it go once it is off screen. A fish found
// now is therefore first aimed at on the next frame.
void FishPlayerController::TrackLock() {
  if (!fishLock) {
    fishLock = FishingGameController::Instance().GetFishNodeByPos(mLastPos);
  } else if (fishLock->IsInScreen()) {
    PointAt(*fishLock);
  } else {
    fishLock = {};
  }
}

void FishPlayerController::PointAt(const FishNode& fish) {
  SetRotateGun(fish.GetPosLockTarget());
  lockIconController->SetFollowPos(fish.GetPosLockTarget());
}

void FishPlayerController::ShotSendToServer() {
  // Returns before the cooldown is set, so an idle gun stays ready.
  if (!mPressed && !Config.__AUTO_SHOT__) return;
  coldownShot = Config.__TIME_BULLET__;
  // Only asks for the shot. The bullet appears when ShotClient is called.
  FishingGameController::Instance().ShotSendToServer(Barrel().x, Barrel().y, idGun);
}

void FishPlayerController::ShotLockTargetSendToServer(const FishNode& fish) {
  coldownShot = Config.__TIME_BULLET__;
  FishingGameController::Instance().ShotTargetSendToServer(idGun, fish.GetFishId());
}

void FishPlayerController::ShotClient(int g, int bullet_id, Vec2 aim, int64_t money) {
  // The own bullet leaves along the barrel as it points now and keeps its id. Bullets of other
  // seats carry kOthersBullet instead of the id that was passed.
  if (mIsMySeat) return Launch(Barrel(), bullet_id, kNoFishLock, money);
  if (g != idGun) SelectGun(g);
  // The aim is relative to the pivot, while SetRotateGun wants a world point. With the pivot at
  // (100, 50), an aim of (0, 80) becomes the point (100, 130).
  SetRotateGun(gun.WorldPosition() + aim);
  Launch(aim, kOthersBullet, kNoFishLock, money);
}

void FishPlayerController::ShotClientTarget(int g, int bullet_id, int64_t money, const FishNode& fLock) {
  if (mIsMySeat) return Launch(Barrel(), bullet_id, fLock.GetFishId(), money);
  if (g != idGun) SelectGun(g);
  PointAt(fLock);
  Launch(fLock.GetPosLockTarget() - gun.WorldPosition(), kOthersBullet, fLock.GetFishId(), money);
}

void FishPlayerController::Launch(Vec2 direction, int bulletId, int fishId, int64_t money) {
  // Takes the bullet of the gun now selected. Other seats have switched to the shot's gun by this
  // point, while the own seat may have changed guns since it asked.
  const Handle<Bullet> bullet = FishObjectPool::Instance().GetBulletById<Bullet>(idGun);
  bullet->SetFishIdLock(fishId);
  bullet->Shot(posBullet.WorldPosition(), direction, bulletId, idGun);
  Recoil();
  SetPlayerMoney(money);
  if (!mIsMySeat) return;
  // `money` is the whole new balance, not the price of the shot. Only the own seat's balance goes
  // into the shared config, and only its shots are heard.
  Config.__MONEY__ = money;
  PlaySound("fish_gun_" + std::to_string(idGun + 1));
}

// It is the gun that sank that comes back, even if the player has changed guns meanwhile.
void FishPlayerController::Recoil() const {
  const Node fired = listGunImg[idGun];
  TweenScale(fired, kRecoilScale, kRecoilSeconds).OnFinish([fired] { TweenScale(fired, 1.0F, kRecoilSeconds); });
}

}  // namespace zv
