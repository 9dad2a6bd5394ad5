/*
 * Passes the table's operations on to the right seat and runs the effects that take time. Seat
 * turns a seat number into a widget or an empty handle, which the callers test before use. The
 * freeze counts down in OnFrame from a time kept in the shared config, while the boss banner and
 * the water wave run as sequences on this component's node. InitPool has to run before fish are
 * taken from the pool, because it gives the pool its parent panel.
 */
#include "games/fishing/fishing_behaviour.h"

#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/effects/fish_object_pool.h"
#include "core/scene/scene_main.h"
#include "core/ui/dialogs.h"
#include "engine/motion/tween.h"
#include "engine/scene/stage.h"
#include "games/fishing/fishing_controller.h"

namespace zv {
namespace {

constexpr float kBossBannerDelay = 5;
constexpr float kBossBannerSeconds = 6;

constexpr Vec2 kWaveStart{800, 0};
constexpr Vec2 kWaveEnd{-2500, 0};
constexpr float kWaveSeconds = 8;
// Must stay below kWaveSeconds, because ClearFishChangeBg waits for the difference after the
// change.
constexpr float kWaveCoversSeconds = 2;
constexpr int kTunes = 2;  // of the table, and of the parades

FishingGameController& Controller() { return FishingGameController::Instance(); }

}  // namespace

void FishingGameBehaviour::InitPool() const {
  Config.__AUTO_SHOT__ = false;
  skillManager->UpdateIconAuto();
  // The skill bar stays hidden until SetPlayerInfo seats the own player.
  skillManager.Owner().SetActive(false);
  FishObjectPool::Instance().Init(fishPanel);
}

Handle<FishPlayerController> FishingGameBehaviour::Seat(int seat) const {
  return IsFishingSeat(seat) ? fishPlayerControllers[seat] : Handle<FishPlayerController>();
}

Handle<FishPlayerController> FishingGameBehaviour::PlayingSeat(int seat) const {
  // An empty chair still has a widget, so the seat number alone does not prove that a player is
  // there.
  return Seat(seat) && Seat(seat)->IsPlaying() ? Seat(seat) : Handle<FishPlayerController>();
}

void FishingGameBehaviour::SetPlayerInfo(const FishingPlayer& player, int gId, bool isMySeat) const {
  const Handle<FishPlayerController> widget = Seat(player.seat);
  if (!widget) return;
  // SetPlayerLeaveRoom hides the widget, so a new player has to bring it back.
  widget.Owner().SetActive(true);
  widget->SetPlayerInfo(player, gId, isMySeat);
  if (isMySeat) skillManager.Owner().SetActive(true);
}

void FishingGameBehaviour::SetPlayerLeaveRoom(int seat) const {
  if (const auto widget = Seat(seat)) widget->SetPlayerLeaveRoom();
}

void FishingGameBehaviour::SetMoneyUser(int seat, int64_t money) const {
  if (const auto widget = Seat(seat)) widget->SetPlayerMoney(money);
}

void FishingGameBehaviour::PlayerChat(int seat, std::string_view message) const {
  if (const auto widget = Seat(seat)) widget->ShowEmoChat(message);
}

void FishingGameBehaviour::SetLockTarget(int seat, float time_lock_target) const {
  if (const auto widget = Seat(seat)) widget->SetLockTarget(time_lock_target);
}

void FishingGameBehaviour::SetAutoShot(int seat, bool value) const {
  if (const auto widget = PlayingSeat(seat)) widget->SetAutoShot(value);
}

void FishingGameBehaviour::SetEnableForzen(bool value, int seat) const {
  forzen_bg.SetActive(value);
  // Starting a freeze for a known seat touches that seat's marker alone. Ending one goes to all
  // seats whatever `seat` says, so the caller need not remember who froze the table.
  if (value && Seat(seat)) {
    Seat(seat)->SetEnableForzen(true);
  } else {
    for (const auto& widget : fishPlayerControllers) widget->SetEnableForzen(value);
  }
  if (value) PlaySound("fish_freeze");
}

// The ice also goes when a reply has cut the freeze short.
void FishingGameBehaviour::OnFrame(float delta) {
  // A reference, so the countdown is written straight back to the config, where a new value takes
  // effect on the next frame.
  float& left = Config.__TIME_FORZEN_REMAIN__;
  if (left > 0) left -= delta;
  // The check on the ice makes the end happen once, since SetEnableForzen hides it. Without it,
  // every later frame would clear the seats' markers again.
  if (left <= 0 && forzen_bg.Active()) SetEnableForzen(false, kNoFishingSeat);
}

void FishingGameBehaviour::SetTableWinRate() const {
  const std::vector<std::string>& wins = Config.__FISH_TABLE_WIN__;
  for (size_t i = 0; i < listTableWin.size(); ++i) {
    // Labels without a win are hidden, and wins beyond the last label are not shown.
    listTableWin[i].Owner().SetActive(i < wins.size());
    if (i < wins.size()) listTableWin[i]->SetText(wins[i]);
  }
}

void FishingGameBehaviour::ChangeBg(int id) const {
  bg->SetPicture(SceneMain::Instance().fishingGameScriptable.GetBackground(id));
}

void FishingGameBehaviour::ShowWarningBoss() {
  // A second warning starts the wait afresh. If the earlier sequence ran on, it would hide the
  // banner in the middle of the later one.
  m_BossBanner.Stop();
  m_BossBanner = Owner().Start(SetInActiveWarningBoss());
}

Sequence FishingGameBehaviour::SetInActiveWarningBoss() const {
  co_await Seconds(kBossBannerDelay);
  PlaySound("boss_comming");
  warning_boss.SetActive(true);
  co_await Seconds(kBossBannerSeconds);
  warning_boss.SetActive(false);
}

void FishingGameBehaviour::RunWarterWave(int bgId, int idMusic, float time_ca_tran) {
  // Ends an earlier wave that is still under way, which would otherwise clear the fish and change
  // the background a second time. It stops the node's other sequences as well, the boss banner's
  // included.
  Owner().StopSequences();
  // A tween left from an earlier wave would pull against the new one over the same position.
  RemoveTweens(warter_clear);
  warter_clear.SetActive(false).SetPosition(kWaveStart).SetActive(true);
  TweenPosition(warter_clear, kWaveEnd, kWaveSeconds);
  Owner().Start(ClearFishChangeBg(bgId, idMusic, time_ca_tran));
  AudioManager::Instance().StopBGMusic();
  PlaySound("fish_water_wave");
}

// The fish and the background change after 2 s, behind the wave, and the wave is hidden 6 s later.
// A tune number of 1 or 2 then plays the parade's music for `time_ca_tran`; other numbers go
// straight to the table's music. With a parade of 30 s, the table's music returns 38 s after the
// start.
Sequence FishingGameBehaviour::ClearFishChangeBg(int bgId, int idMusic, float time_ca_tran) const {
  co_await Seconds(kWaveCoversSeconds);
  Controller().ClearAllFish();
  PlaySound("fish_water_wave");
  ChangeBg(bgId);
  co_await Seconds(kWaveSeconds - kWaveCoversSeconds);
  warter_clear.SetActive(false);
  if (idMusic >= 1 && idMusic <= kTunes) {
    AudioManager::Instance().PlayBGMusic("fish_bgm_ca_tran" + std::to_string(idMusic));
    co_await Seconds(time_ca_tran);
  }
  AudioManager::Instance().PlayBGMusic("fish_bgm_" + std::to_string(RandomInt(1, kTunes + 1)));
}

void FishingGameBehaviour::ShowSoundState() const {
  const bool on = AudioManager::Instance().IsFishSound();
  btSound.Child(0).SetActive(on);
  btSound.Child(1).SetActive(!on);
}

void FishingGameBehaviour::ButtonSoundOnClick() const {
  AudioManager& audio = AudioManager::Instance();
  // The new volume comes from the state before the change, and ShowSoundState must follow both
  // setters because it reads that state again.
  const float volume = audio.IsFishSound() ? 0 : 1;
  audio.SetMusicVolue(volume);
  audio.SetSoundVolue(volume);
  ShowSoundState();
}

void FishingGameBehaviour::QuitOnClick() {
  // The command to leave is sent only from the callback given to the dialog, not by the click
  // itself.
  Confirm(kLeaveRoomQuestion, [] { Controller().SendCmdLeaveRoom(); });
}

void FishingGameBehaviour::Buy5ForzenOnClick() { Controller().SendBuyComponentToServer(FishingPack::kFreeze); }

void FishingGameBehaviour::Buy5LocktargetOnClick() { Controller().SendBuyComponentToServer(FishingPack::kLock); }

}  // namespace zv
