/*
 * Turns the table's actions into server commands and keeps the list of fish that are swimming.
 * Init opens the panel, prepares the pool and only then asks for the table's state; after that
 * Update reads replies for as long as the panel exists. CreateFish adds to the list, and
 * GetFishNodeByPos searches it for the gun's lock.
 */
#include "games/fishing/fishing_controller.h"

#include "core/effects/fish_object_pool.h"
#include "core/net/connector.h"
#include "core/scene/scene_main.h"

namespace zv {
namespace {

// In world units, and exclusive: a fish exactly this far away is not found.
constexpr float kLockReach = 1000;
// The pool grows for every fish, so a server must not be able to ask for them without end.
constexpr size_t kMostFish = 2000;

}  // namespace

void FishingGameController::Init(const Room& room) {
  fishingGameBehaviour = ReplacePanel("FishingGamePanel").Get<FishingGameBehaviour>();
  mRoom = room;
  // Until the own seat is known, the freeze, lock and buy commands send nothing.
  mMySeat = kNoFishingSeat;
  // Comes before the request below, so that the pool has its parent by the time a reply brings
  // fish.
  fishingGameBehaviour->InitPool();
  fishs.clear();
  Send("banca.banca_get_table_info");
  SceneMain::Instance().m_GameState = GameState::__FISHING_GAME_PLAY__;
}

void FishingGameController::Update(float /*delta*/) {
  if (fishingGameBehaviour) ScanReplies(*this);
}

void FishingGameController::Send(std::string_view command, const ParamObject& params) const {
  SendMessage(command, params, mRoom);
}

void FishingGameController::ShotSendToServer(float x, float y, int idGun) const {
  Send("banca.shot", ParamObject().PutFloat("x", x).PutFloat("y", y).PutInt("gun", idGun));
}

void FishingGameController::ShotTargetSendToServer(int idGun, int fishId) const {
  Send("banca.shot_target", ParamObject().PutInt("gun", idGun).PutInt("fish_id", fishId));
}

void FishingGameController::SendHitToServer(int fish_id, FishType fishType, int bullet_id, int gun) const {
  ParamObject params;
  params.PutInt("fish_id", fish_id).PutInt("fish_type", fishType).PutInt("bullet_id", bullet_id).PutInt("gun_id", gun);
  Send("banca.hit", params);
}

void FishingGameController::SendForzenToServer() const {
  if (IsFishingSeat(mMySeat)) Send("banca.use_forzen");
}

void FishingGameController::SendLocktargetToServer() const {
  if (IsFishingSeat(mMySeat)) Send("banca.use_lock_target");
}

void FishingGameController::SendBuyComponentToServer(FishingPack id) const {
  if (IsFishingSeat(mMySeat)) Send("banca.buy_component", ParamObject().PutInt("id", static_cast<int>(id)));
}

void FishingGameController::SendChatToServer(int id) const {
  // The emotion travels by name. ShowEmoChat turns the name back into a number to choose the
  // picture.
  Send("banca.chat_emo", ParamObject().PutString("message", FishingEmotionName(id)));
}

void FishingGameController::SendCmdLeaveRoom() const { Send("banca.banca_leave_room"); }

// Freed fish leave the list first: the pool may hand one of them out again.
void FishingGameController::CreateFish(const FishEntry& entry) {
  std::erase_if(fishs, [](const Handle<FishNode>& fish) { return fish->IsFree(); });
  // Counted after the freed fish are gone, so only those still in use fill the limit. With 2000 of
  // them, a further entry is dropped without a message.
  if (fishs.size() >= kMostFish) return;
  const Handle<FishNode> fish = FishObjectPool::Instance().GetFishById<FishNode>(entry.type);
  fish->SetFishScale(entry.scale);
  fish->PlayPath(entry.points, entry.speed, entry.startTime, entry.id);
  // A path that no fish could swim leaves the fish free. It is not listed then, since the pool may
  // give it out again.
  if (!fish->IsFree()) fishs.push_back(fish);
}

void FishingGameController::ClearAllFish() {
  // The list is emptied before the first fish is removed, so the loop runs over its own copy and
  // nothing that RemoveFish sets off can disturb it.
  for (const Handle<FishNode>& fish : std::exchange(fishs, {})) {
    if (fish) fish->RemoveFish();
  }
}

Handle<FishNode> FishingGameController::GetFishNodeByPos(Vec2 pos) const {
  Handle<FishNode> nearest;
  float least = kLockReach;
  for (const Handle<FishNode>& fish : fishs) {
    if (!fish || !fish->IsInScreen()) continue;
    const float distance = glm::distance(fish->Owner().WorldPosition(), pos);
    // Strictly less, so of two fish equally far away the one that arrived earlier wins. With fish
    // at 300 and 700, `least` falls from 1000 to 300 and the second is passed over.
    if (distance < least) {
      least = distance;
      nearest = fish;
    }
  }
  return nearest;
}

void FishingGameController::SetMoneyUser(int seat, int64_t money) const {
  // A balance may arrive while no table is open, and is then ignored here.
  if (fishingGameBehaviour) fishingGameBehaviour->SetMoneyUser(seat, money);
}

void FishingGameController::ShowBossWarning() const {
  if (fishingGameBehaviour) fishingGameBehaviour->ShowWarningBoss();
}

}  // namespace zv
