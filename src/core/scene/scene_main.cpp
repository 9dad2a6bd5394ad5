/*
 * Starts the client and drives every frame of it. OnStart publishes the instance and sets up the
 * connector, the panels, the login, the audio and the outside services. OnFrame then updates the
 * screen chosen by m_GameState and the mini-games, scans the queue for one global reply, and only
 * afterwards lets the connector deliver new events.
 */
#include "core/scene/scene_main.h"

#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/net/connector.h"
#include "core/scene/scene_object_manager.h"
#include "core/scene/table_slots.h"
#include "core/ui/loading.h"
#include "core/ui/toast.h"
#include "platform/platform.h"

namespace zv {
namespace {

// The lobby's music waits for the opening jingle to end.
constexpr float kJingleSeconds = 11;
constexpr std::string_view kVersionFile = "/download/mivon_android_v1.xml";

// The client works without any of the services that are started this way.
void Attempt(const std::function<void()>& start) {
  try {
    start();
  } catch (const std::exception& failure) {
    Config.Log(std::string("Exception: ") + failure.what(), true);
  }
}

void StartSocialNetwork() {
  SocialNetwork& social = *Platform::Current().social;
  if (social.IsInitialized()) return social.ActivateApp();
  // The first callback may run after this function has returned, so it refers to the platform's
  // own object. The second stops the stage's time while the game is hidden and sets it back to 1
  // when it is shown.
  social.Initialize(
      [&social] {
        social.IsInitialized() ? social.ActivateApp() : Config.Log("The social network did not start", true);
      },
      [](bool gameShown) { Stage::Current().SetTimeScale(gameShown ? 1 : 0); });
}

}  // namespace

std::optional<std::string> SceneMain::GetAudioClipByName(std::string_view name) {
  return ClipExists(name) ? std::optional(std::string(name)) : std::nullopt;
}

void SceneMain::OnStart() {
  Config.Init();
  // Set before InitSceneMain, so that whatever that starts can already use Instance().
  s_Instance = this;
  InitSceneMain();
}

void SceneMain::OnDestroy() {
  // The pointer is set only by OnStart, so a component that never started disconnects nothing. It
  // is cleared first, which makes Exists() false during the disconnect, and no lost-connection
  // dialog is asked for.
  if (std::exchange(s_Instance, nullptr)) Connector::Instance().Disconnect(false);
}

void SceneMain::InitSceneMain() {
  Device& device = *Platform::Current().device;
  device.KeepScreenAwake();
  m_GameState = GameState::__LOADING__;
  Connector::Instance().InitConnector();
  SceneObjectManager::Instance().Init();
  Config.__IS_AUTO_LOGIN__ = true;
  BackToLogin();
  AudioManager::Instance().Init();
  // Not under the panel root, so that going back to the login leaves it alone.
  Instantiate("NotifyServerPanel", Owner());
  StartServices();
  if (device.IsOnline()) {
    StartInnerCoroutine(LoadConfigFromUrl(Config.deployment.downloadHost + std::string(kVersionFile)));
  } else {
    // Offline the version file is not requested, and the configuration counts as loaded at once.
    Config.__LOAD_CONFIG_DONE__ = true;
  }
}

void SceneMain::StartServices() {
  Instantiate("Services", Owner());
  // Each service has its own Attempt, so one that throws does not keep the next from starting.
  Attempt([] { Slots::Instance().ads.Init(); });
  Attempt(StartSocialNetwork);
  Attempt([this] {
    // The callback holds its own share of the flag, so an answer that comes after this component
    // is gone still writes to valid memory.
    Platform::Current().crashes->CheckDependencies(
        [ready = m_CrashReportingReady](bool available) { *ready = available; });
  });
}

void SceneMain::OnFrame(float delta) {
  UpdateScreen(delta);
  // Relies on the order of GameState: values 2 to 5 have mini-games, while the arena (6) and
  // __BAT_CHU_GAME_PLAY__ (7) do not. A state inserted between them would join the range.
  if (m_GameState >= GameState::__LOBBY__ && m_GameState <= GameState::__MIVO_SOLO_GAME_PLAY__) UpdateMiniGames(delta);
  ScanReplies(*this);
  SystemDialogController::Instance().Update(delta);
  Connector::Instance().Update();
  Platform::Current().credentials->Poll();
  // Stops at the first value below 0, not at 0 itself: 0.010 less a frame of 0.016 leaves -0.006.
  // Test for a negative value to see whether the wait is over.
  if (Config.__WAIT_TIME_ADS__ >= 0) Config.__WAIT_TIME_ADS__ -= delta;
}

void SceneMain::UpdateScreen(float delta) {
  const Slots& slots = Slots::Instance();
  switch (m_GameState) {
    case GameState::__LOADING__:
      ProgressBarController::Instance().Update(delta);
      if (ProgressBarController::Instance().IsProgressCompleate()) FinishLoading();
      return;
    case GameState::__LOGIN__:
      return slots.login.Update(delta);
    case GameState::__LOBBY__:
      return slots.lobby.Update(delta);
    case GameState::__GAME_PLAY__:
      // Repeated every frame, so it also silences the lobby music when the delayed start in
      // FinishLoading goes off at a table.
      AudioManager::Instance().StopBGMusic();
      return TableSlots(Config.__GAME_ID__).Update(delta);
    case GameState::__FISHING_GAME_PLAY__:
      return slots.fishing.Update(delta);
    case GameState::__MIVO_SOLO_GAME_PLAY__:
      return slots.solo.Update(delta);
    case GameState::__MIVO_ARENA_GAME_PLAY__:
      return slots.arena.Update(delta);
    case GameState::__BAT_CHU_GAME_PLAY__:
      return slots.puzzle.Update(delta);
  }
}

void SceneMain::FinishLoading() {
  ProgressBarController::Instance().Destroy();
  Slots::Instance().login.Init();
  PlaySound("mivo_bg_loading");
  // Hosted by this component and not by the login panel, so the music starts 11 seconds later even
  // if that panel has closed.
  StartInnerCoroutine(DelayAction(kJingleSeconds, [] { AudioManager::Instance().PlayBGMusic("mivo_bg_lobby"); }));
}

void SceneMain::UpdateMiniGames(float delta) const {
  const Slots& slots = Slots::Instance();
  slots.miniGameMenu.Update(delta);
  if (Config.__TURN_ON_TAI_XIU__) slots.taiXiu.Update(delta);
  if (Config.__TURN_ON_MINI_POKER__) slots.miniPoker.Update(delta);
  if (Config.__TURN_ON_SLOTMACHINE__) slots.slotMachine.Update(delta);
  if (Config.__TURN_ON_MINI_BAU_CUA__) slots.bauCua.Update(delta);
  if (Config.__TURN_ON_MINI_EASTER_EGG__) slots.easterEgg.Update(delta);
}

}  // namespace zv
