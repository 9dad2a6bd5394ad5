// The fishing table's scene: its four seats, the background, the freeze, the boss banner and the water wave.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/fishing/fish_player_controller.h"

namespace zv {

struct FishingTableView {
  Handle<Sprite> bg;
  Node fishPanel;  // the parent of everything pooled
  std::array<Handle<FishPlayerController>, kFishingSeats> fishPlayerControllers;
  Node forzen_bg;
  Node warning_boss;
  Node btSound;  // child 0 shows while the sound is on, child 1 while it is off
  Handle<SkillManager> skillManager;
  std::vector<Handle<Label>> listTableWin;
  Node warter_clear;
};

// An operation on a seat that the table does not have does nothing.
class FishingGameBehaviour : public Component, private FishingTableView {
 public:
  explicit FishingGameBehaviour(FishingTableView view) : FishingTableView(std::move(view)) {}

  void InitPool() const;

  // None unless a player sits there.
  Handle<FishPlayerController> PlayingSeat(int seat) const;
  void SetPlayerInfo(const FishingPlayer& player, int gId, bool isMySeat) const;
  void SetPlayerLeaveRoom(int seat) const;
  void SetMoneyUser(int seat, int64_t money) const;
  void PlayerChat(int seat, std::string_view message) const;
  void SetLockTarget(int seat, float time_lock_target) const;
  void SetAutoShot(int seat, bool value) const;
  Vec2 GetPlayerPosition(int seat) const { return Seat(seat).Owner().WorldPosition(); }
  Vec2 GetPlayerMoneyPosition(int seat) const { return Seat(seat) ? Seat(seat)->GetMoneyPosition() : Vec2{0, 0}; }
  void UpdateNumberSkill() const { skillManager->UpdateNumberSkill(); }

  // A freeze marks the seat that made it; without one, and when it ends, every seat's marker follows `value`.
  void SetEnableForzen(bool value, int seat) const;
  void SetTableWinRate() const;
  void ChangeBg(int id) const;
  void ShowWarningBoss();
  // Sweeps the fish away and changes the background. `time_ca_tran` is how long a parade's music plays.
  void RunWarterWave(int bgId, int idMusic, float time_ca_tran);

  static void QuitOnClick();
  void ButtonSoundOnClick() const;
  static void Buy5ForzenOnClick();
  static void Buy5LocktargetOnClick();

 private:
  void OnEnable() override { ShowSoundState(); }
  void OnFrame(float delta) override;

  Handle<FishPlayerController> Seat(int seat) const;
  void ShowSoundState() const;
  Sequence SetInActiveWarningBoss() const;
  Sequence ClearFishChangeBg(int bgId, int idMusic, float time_ca_tran) const;

  RunningSequence m_BossBanner;
};

}  // namespace zv
