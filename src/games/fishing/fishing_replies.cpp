// What the fishing table does with each reply. One that names no seat of the table is taken and changes nothing.

#include "core/config/config.h"
#include "core/effects/fish_object_pool.h"
#include "core/net/reply_table.h"
#include "core/scene/scene_main.h"
#include "core/ui/toast.h"
#include "games/fishing/fishing_controller.h"

namespace zv {
namespace {

void ToastMessage(const ParamObject& params) { ShowToast(params.GetString("message")); }

// The own seat keeps the gun that the player has chosen, so its replies need not name one.
int ReadGun(const ParamObject& params, const FishPlayerController& shooter) {
  return shooter.IsMySeat() ? 0 : params.GetIntIn("gun", 0, kBulletTypes - 1);
}

// Only the player's own shots carry the id from the reply. For another seat it is 0 and the member
// is not read.
int ReadBulletId(const ParamObject& params, const FishPlayerController& shooter) {
  return shooter.IsMySeat() ? params.GetInt("id") : 0;
}

}  // namespace

bool FishingGameController::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  // Built once, on the first call, and shared by all controllers. The entries therefore hold
  // member pointers, and Dispatch is given the object to call them on.
  static const ReplyTable<FishingGameController> replies{
      {"banca_get_table_info", &FishingGameController::OnTableInfo},
      {"new_player", &FishingGameController::OnNewPlayer},
      {"player_leave_room", &FishingGameController::OnPlayerLeaveRoom},
      {"banca_leave_room", &FishingGameController::OnLeaveRoom},
      {"generate_fish", &FishingGameController::OnGenerateFish},
      {"shot", &FishingGameController::OnShot},
      {"shot_target", &FishingGameController::OnShotTarget},
      {"hit", &FishingGameController::OnHit},
      {"fish_message", ToastMessage},
      {"use_forzen", &FishingGameController::OnUseForzen},
      {"use_lock_target", &FishingGameController::OnUseLockTarget},
      {"clear_all_fish", &FishingGameController::OnClearAllFish},
      {"chat_emo", &FishingGameController::OnChatEmo},
      {"buy_component", &FishingGameController::OnBuyComponent},
  };
  // The handlers use fishingGameBehaviour without testing it, so this is the test for all of them.
  // With no table on show nothing is dispatched and the result is false.
  return fishingGameBehaviour && replies.Dispatch(*this, extCmd, extParams);
}

// Reads the whole reply into locals before it changes anything. If a read throws, the table and
// Config are still as they were.
void FishingGameController::OnTableInfo(const ParamObject& params) {
  std::vector<int> powers = params.GetIntArray("power_gun_fish");
  std::vector<int> bounces = params.GetIntArray("bouncing_gun_fish");
  const float bulletSpeed = params.GetFloat("speed_bullet_fish");
  const int mySeat = params.GetInt("seat");
  const float shotSeconds = params.GetFloat("time_bullet");
  const std::vector<FishEntry> fish = ReadFishList(params);
  const int locks = params.GetInt("lock_target");
  const int freezes = params.GetInt("forzen");
  const float freezeLeft = params.GetFloat("time_forzen_remain");
  // The seat is read only while a freeze is running. With 0 seconds left it is kNoFishingSeat.
  const int freezeSeat = freezeLeft > 0 ? params.GetInt("forzen_seat") : kNoFishingSeat;
  const ParamArray& entries = params.GetArray("list_player");
  const std::vector<FishingPlayer> players(entries.begin(), entries.end());
  std::vector<std::string> wins = params.GetStringArray("table_win");
  const int background = params.GetInt("bg_id");

  FishingGameBehaviour& table = *fishingGameBehaviour;
  Config.__POWER_GUN_FISH__ = std::move(powers);
  Config.__BOUNCING_GUN_FISH__ = std::move(bounces);
  Config.__SPEED_BULLET_FISH__ = bulletSpeed;
  // Must be set before the loop over the players, which finds the own seat by comparing with it.
  mMySeat = mySeat;
  Config.__TIME_BULLET__ = shotSeconds;
  for (const FishEntry& entry : fish) CreateFish(entry);
  // The skill counts have to be in place before UpdateNumberSkill is called for the own player
  // below.
  Config.__SUM_LOCK_TARGET__ = locks;
  Config.__SUM_FORZEN__ = freezes;
  Config.__TIME_FORZEN_REMAIN__ = freezeLeft;
  table.SetEnableForzen(freezeLeft > 0, freezeSeat);
  for (const FishingPlayer& player : players) {
    // Equal seats are not enough. If the reply gave -1 both for the own seat and for a player,
    // they would match, and a stranger's money would become the player's balance.
    const bool isMine = player.seat == mMySeat && IsFishingSeat(mMySeat);
    table.SetPlayerInfo(player, 0, isMine);
    if (!isMine) continue;
    Config.__MONEY__ = player.money;
    table.UpdateNumberSkill();
  }
  Config.__FISH_TABLE_WIN__ = std::move(wins);
  table.SetTableWinRate();
  table.ChangeBg(background);
}

// A newcomer is shown as somebody else, whatever seat the reply names, so neither the own balance
// nor the skill counts are touched.
void FishingGameController::OnNewPlayer(const ParamObject& params) const {
  fishingGameBehaviour->SetPlayerInfo(FishingPlayer(params), 0, false);
}

void FishingGameController::OnPlayerLeaveRoom(const ParamObject& params) const {
  fishingGameBehaviour->SetPlayerLeaveRoom(params.GetInt("seat"));
}

// A reply without a seat passes kNoFishingSeat on, and the way back to the lobby is taken in
// either case.
void FishingGameController::OnLeaveRoom(const ParamObject& params) const {
  fishingGameBehaviour->SetPlayerLeaveRoom(params.GetIntOr("seat", kNoFishingSeat));
  SceneMain::Instance().GotoLobby(kFromTable, false);
}

// Adds to the fish already swimming, with the same filtering as the table's first list.
void FishingGameController::OnGenerateFish(const ParamObject& params) {
  for (const FishEntry& entry : ReadFishList(params)) CreateFish(entry);
}

// Gives the seat that may fire, or an empty handle, which the callers must test. A refusal is
// dealt with here in full: the message is shown and the seat's automatic fire is switched off, so
// the callers just return.
Handle<FishPlayerController> FishingGameController::ReadShooter(const ParamObject& params) const {
  if (params.GetInt("can_shot") == 1) return fishingGameBehaviour->PlayingSeat(params.GetInt("seat"));
  // A refusal may come without a seat, unlike a permitted shot, so this read has a fallback.
  const int seat = params.GetIntOr("seat", kNoFishingSeat);
  ToastMessage(params);
  fishingGameBehaviour->SetAutoShot(seat, false);
  return {};
}

void FishingGameController::OnShot(const ParamObject& params) const {
  const Handle<FishPlayerController> shooter = ReadShooter(params);
  if (!shooter) return;
  // For the own seat the aim is a plain zero vector and "x" and "y" are not read, so its reply may
  // leave them out.
  const Vec2 aim = shooter->IsMySeat() ? Vec2{0, 0} : Vec2{params.GetFloat("x"), params.GetFloat("y")};
  shooter->ShotClient(ReadGun(params, *shooter), ReadBulletId(params, *shooter), aim, params.GetLong("money"));
}

void FishingGameController::OnShotTarget(const ParamObject& params) const {
  const Handle<FishPlayerController> shooter = ReadShooter(params);
  if (!shooter) return;
  // The fish must be on the screen as well as have the right id, and the first such fish is taken.
  const auto target = std::ranges::find_if(fishs, [id = params.GetInt("fish_id")](const Handle<FishNode>& fish) {
    return fish->IsInScreen() && fish->GetFishId() == id;
  });
  // With no such fish here nothing is fired, and the money in the reply is not passed on either.
  if (target == fishs.end()) return;
  shooter->ShotClientTarget(ReadGun(params, *shooter), ReadBulletId(params, *shooter), params.GetLong("money"),
                            **target);
}

// The own balance is left to the next shot's reply.
void FishingGameController::OnHit(const ParamObject& params) {
  const int seat = params.GetInt("seat");
  const std::vector<int> dead = params.GetIntArray("fishs_die");
  // Returns before the seat's positions are asked for, so an invalid seat or an empty catch does
  // no work.
  if (!IsFishingSeat(seat) || dead.empty()) return;
  // Built once, before the scan, so all fish of one reply fly to the same place with the same
  // figures.
  const Catch caught{.playerPosition = fishingGameBehaviour->GetPlayerPosition(seat),
                     .moneyPlayerPosition = fishingGameBehaviour->GetPlayerMoneyPosition(seat),
                     .seat = seat,
                     .money = params.GetLong("money"),
                     .money_win = params.GetInt("money_win"),
                     .isMySeat = seat == mMySeat};
  // The predicate also starts the flight, which works because it is called exactly once for each
  // fish. A caught fish leaves the list at once, while it is still flying. One that is already
  // free stays, even if its id matches. CatchFishFlyToPlayer must not change fishs, since the scan
  // is still running over it.
  std::erase_if(fishs, [&](const Handle<FishNode>& fish) {
    if (fish->IsFree() || std::ranges::find(dead, fish->GetFishId()) == dead.end()) return false;
    fish->CatchFishFlyToPlayer(caught);
    return true;
  });
}

// The item that was taken off at the tap comes back with the server's count.
void FishingGameController::RefuseSkill(const ParamObject& params, std::string_view countKey, int& count) const {
  // The count is a reference into Config, so it has to be written before UpdateNumberSkill. It is
  // read ahead of the message, so a read that throws shows nothing.
  const int left = params.GetInt(countKey);
  ToastMessage(params);
  count = left;
  fishingGameBehaviour->UpdateNumberSkill();
}

void FishingGameController::OnUseForzen(const ParamObject& params) const {
  if (!params.GetBool("can_forze")) return RefuseSkill(params, "forzen", Config.__SUM_FORZEN__);
  const int seat = params.GetInt("seat");
  const float seconds = params.GetFloat("time_forzen_remain");
  // Comes before the comparison with mMySeat, so that two seats of -1 do not pass for the player's
  // own.
  if (!IsFishingSeat(seat)) return;
  // Another player's freeze costs this player nothing, so only the own seat updates the count.
  if (seat == mMySeat) {
    Config.__SUM_FORZEN__ = params.GetInt("forzen");
    fishingGameBehaviour->UpdateNumberSkill();
  }
  // The remaining time and its maximum start out equal, and for any valid seat, as the freeze
  // holds for the whole table. A time of 0 is stored too, but starts no freeze.
  Config.__TIME_FORZEN_REMAIN__ = Config.__TIME_FORZEN_REMAIN_MAX__ = seconds;
  if (seconds > 0) fishingGameBehaviour->SetEnableForzen(true, seat);
}

void FishingGameController::OnUseLockTarget(const ParamObject& params) const {
  if (!params.GetBool("can_lock_target")) return RefuseSkill(params, "lock_target", Config.__SUM_LOCK_TARGET__);
  const int seat = params.GetInt("seat");
  const float seconds = params.GetFloat("time_lock_target");
  const float boost = params.GetFloat("boost_speed");
  if (!IsFishingSeat(seat)) return;
  // The count and the remaining time belong to the player alone, so another seat's lock leaves
  // both as they are. The boost and the lock below are applied for every valid seat.
  if (seat == mMySeat) {
    Config.__SUM_LOCK_TARGET__ = params.GetInt("lock_target");
    fishingGameBehaviour->UpdateNumberSkill();
    Config.__TIME_LOCK_TARGET_REMAIN__ = Config.__TIME_LOCK_TARGET_REMAIN_MAX__ = seconds;
  }
  Config.__BOOST_SPEED__ = boost;
  fishingGameBehaviour->SetLockTarget(seat, seconds);
}

// The reply only starts the wave here. No fish is taken out of fishs by this handler. Without
// "time_ca_tran" the parade lasts 0 seconds.
void FishingGameController::OnClearAllFish(const ParamObject& params) const {
  const int background = params.GetInt("bg_id");
  const int music = params.GetInt("id_music");
  const float paradeSeconds = params.GetFloatOr("time_ca_tran", 0);
  ToastMessage(params);
  fishingGameBehaviour->RunWarterWave(background, music, paradeSeconds);
}

void FishingGameController::OnChatEmo(const ParamObject& params) const {
  fishingGameBehaviour->PlayerChat(params.GetInt("seat"), params.GetStringOr("message", ""));
}

// It reaches only the buyer, so the counts are the player's own whatever seat it names.
void FishingGameController::OnBuyComponent(const ParamObject& params) const {
  // A failed purchase shows its message and leaves counts and money alone.
  if (!params.GetBool("is_success")) return ToastMessage(params);
  const int locks = params.GetInt("lock_target");
  const int freezes = params.GetInt("forzen");
  const int64_t money = params.GetLong("money");
  const int seat = params.GetInt("seat");
  // Both counts are written first, so that one refresh covers them.
  Config.__SUM_LOCK_TARGET__ = locks;
  Config.__SUM_FORZEN__ = freezes;
  fishingGameBehaviour->UpdateNumberSkill();
  // The balance, unlike the counts, does depend on the seat: it is stored only when the reply
  // names the player's own valid one. The seat's display gets the money in any case.
  if (seat == mMySeat && IsFishingSeat(seat)) Config.__MONEY__ = money;
  fishingGameBehaviour->SetMoneyUser(seat, money);
}

}  // namespace zv
