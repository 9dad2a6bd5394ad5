// A seat of the fishing table: its player, its gun and its confirmed shots. The own seat also aims and fires.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ui/marquee.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_area.h"
#include "games/fishing/fishing_records.h"
#include "games/fishing/lock_icon_controller.h"
#include "games/fishing/skill_manager.h"

namespace zv {

struct FishingSeatView {
  Node avatar;
  Handle<LabalRunCenterScroll> labalRunCenterScroll;  // around the nick
  Handle<Label> moneyLB;
  Handle<Label> powerLB;
  Handle<Label> seatLB;
  Node gun;        // the pivot; its rotation is the aim
  Node posBullet;  // the muzzle
  std::vector<Node> listGunImg;
  Node btPlus;
  Node btMinus;
  Node ownTag;
  Handle<TouchArea> boxCollider;
  Node moneyPosition;
  Handle<SkillManager> skillManager;
  Node active_skill;
  Handle<Sprite> emoChat;
  Handle<LockIconController> lockIconController;
};

class FishPlayerController : public Component, private FishingSeatView {
 public:
  explicit FishPlayerController(FishingSeatView view) : FishingSeatView(std::move(view)) {}

  void SetPlayerInfo(const FishingPlayer& player, int gId, bool isMySeat);
  void SetPlayerLeaveRoom();
  void SetPlayerMoney(int64_t money) const;
  void SetAutoShot(bool value) const;
  void SetLockTarget(float timeLockTarget);
  // Shows or hides the skill marker.
  void SetEnableForzen(bool value) const { active_skill.SetActive(value); }
  // Dropped while another is showing.
  void ShowEmoChat(std::string_view message);

  bool IsPlaying() const { return isPlaying; }
  bool IsMySeat() const { return mIsMySeat; }
  Vec2 GetMoneyPosition() const { return moneyPosition.WorldPosition(); }

  // The gun (fish_player_gun.cpp).
  void PlusOnClick() { SelectGun(idGun + 1); }
  void MinusOnClick() { SelectGun(idGun - 1); }
  // The built-in price of the chosen gun.
  int getPriceById() const;
  // Shots that the server has confirmed. The own seat keeps its gun and its aim, whatever the server says of them.
  void ShotClient(int g, int bullet_id, Vec2 aim, int64_t money);
  void ShotClientTarget(int g, int bullet_id, int64_t money, const FishNode& fLock);

 private:
  void OnCreate() override;
  void OnFrame(float delta) override;

  void SetMine(bool isMySeat);
  Sequence EndChat();

  // Goes round from the last gun to the first, and back.
  void SelectGun(int gunIndex);
  void ShowGunSelect() const;
  void OnTouch(Vec2 point, bool pressed);
  void SetRotateGun(Vec2 currentPos);
  Vec2 Barrel() const { return posBullet.WorldPosition() - gun.WorldPosition(); }
  bool IsLocking() const { return time_lock_target > 0; }
  void TrackLock();
  void PointAt(const FishNode& fish);
  void ShotSendToServer();
  void ShotLockTargetSendToServer(const FishNode& fish);
  void Launch(Vec2 direction, int bulletId, int fishId, int64_t money);
  void Recoil() const;

  Vec2 mLastPos{0, 0};
  bool canChat = true;
  bool mPressed = false;
  int idGun = 0;
  float coldownShot = 0;
  float time_lock_target = 0;  // only the own seat counts it down
  Handle<FishNode> fishLock;
  bool mIsMySeat = false;
  bool isPlaying = false;
};

}  // namespace zv
