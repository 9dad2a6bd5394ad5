// The fishing table's controller: its commands, its replies and the fish that are on the table.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/scene/create_instance.h"
#include "games/fishing/fishing_behaviour.h"
#include "platform/net/game_client.h"
#include "wire/param_object.h"

namespace zv {

// What the shop sells, five at a time.
enum class FishingPack { kFreeze = 0, kLock = 1 };

class FishingGameController : public CreateInstance<FishingGameController> {
 public:
  void Init(const Room& room);
  void Update(float delta);
  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams);
  void Destroy() const { m_GameObject.Destroy(); }

  // `x` and `y` run from the gun's pivot to its muzzle.
  void ShotSendToServer(float x, float y, int idGun) const;
  void ShotTargetSendToServer(int idGun, int fishId) const;
  void SendHitToServer(int fish_id, FishType fishType, int bullet_id, int gun) const;
  // These three need the own seat.
  void SendForzenToServer() const;
  void SendLocktargetToServer() const;
  void SendBuyComponentToServer(FishingPack id) const;
  void SendChatToServer(int id) const;
  void SendCmdLeaveRoom() const;

  void CreateFish(const FishEntry& entry);
  void ClearAllFish();
  // The fish on screen that is nearest to a world position, if one is near enough.
  Handle<FishNode> GetFishNodeByPos(Vec2 pos) const;

  void SetMoneyUser(int seat, int64_t money) const;
  void ShowBossWarning() const;

  // In the order of their arrival.
  std::vector<Handle<FishNode>> fishs;

 private:
  void Send(std::string_view command, const ParamObject& params = {}) const;

  // Replies (fishing_replies.cpp).
  void OnTableInfo(const ParamObject& params);
  void OnNewPlayer(const ParamObject& params) const;
  void OnPlayerLeaveRoom(const ParamObject& params) const;
  void OnLeaveRoom(const ParamObject& params) const;
  void OnGenerateFish(const ParamObject& params);
  void OnShot(const ParamObject& params) const;
  void OnShotTarget(const ParamObject& params) const;
  void OnHit(const ParamObject& params);
  void OnUseForzen(const ParamObject& params) const;
  void OnUseLockTarget(const ParamObject& params) const;
  void OnClearAllFish(const ParamObject& params) const;
  void OnChatEmo(const ParamObject& params) const;
  void OnBuyComponent(const ParamObject& params) const;
  // The seat that fired. None if the shot was refused, which the player is told, or if nobody sits there.
  Handle<FishPlayerController> ReadShooter(const ParamObject& params) const;
  void RefuseSkill(const ParamObject& params, std::string_view countKey, int& count) const;

  Room mRoom;
  int mMySeat = kNoFishingSeat;
  Handle<FishingGameBehaviour> fishingGameBehaviour;
};

}  // namespace zv
