// The root of the client: start-up, the state machine of screens, the frame's fixed order, and the global replies.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/effects/fishing_game_scriptable.h"
#include "core/scene/templates.h"
#include "engine/widgets/label.h"
#include "platform/net/game_client.h"
#include "wire/param_object.h"

namespace zv {

struct ShareResult;

// The screen that the frame drives.
enum class GameState {
  __LOADING__ = 0,
  __LOGIN__ = 1,
  __LOBBY__ = 2,
  __GAME_PLAY__ = 3,
  __FISHING_GAME_PLAY__ = 4,
  __MIVO_SOLO_GAME_PLAY__ = 5,
  __MIVO_ARENA_GAME_PLAY__ = 6,
  __BAT_CHU_GAME_PLAY__ = 7,
};

// Where the player comes to the lobby from.
inline constexpr int kFromSignIn = 0;
inline constexpr int kFromTable = 1;
inline constexpr int kFromQuiz = 2;

class SceneMain : public Component {
 public:
  static SceneMain& Instance() { return *s_Instance; }
  // False in the boot scene.
  static bool Exists() { return s_Instance != nullptr; }

  // Screens (scene_main.cpp, scene_navigation.cpp).
  void BackToLogin();
  void GotoLobby(int type, bool isLoginFB);
  void GotoGamePlay(const Room& room);
  void GotoFishingGamePlay(const Room& room);
  // Closes every mini-game and the prize wheel, without leave commands.
  void ExitAllMinigames();
  // Opens a random mini-game after a while, if the lobby is still showing.
  Sequence JoinMiniGameAuto();

  static const ScreenTemplate* GetGameObjectByName(std::string_view name) { return Templates::Instance().Find(name); }
  // A clip is known by its name; nothing when none of that name was baked.
  static std::optional<std::string> GetAudioClipByName(std::string_view name);
  const FishingGameScriptable& GetFishingGameScriptable() const { return fishingGameScriptable; }
  bool IsCrashReportingReady() const { return *m_CrashReportingReady; }

  // The host of the sequences of singletons. It outlives every screen.
  RunningSequence StartInnerCoroutine(Sequence sequence) const { return Owner().Start(std::move(sequence)); }
  static Sequence DelayAction(float dTime, std::function<void()> callback) { return After(dTime, std::move(callback)); }

  // The replies that belong to no screen, and sharing (global_replies.cpp).
  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams);
  // Stores the balance and asks the screen to redraw it.
  static void UpdateMoneyCrossMultiGame(int64_t money);
  static void ShareLinkFacebook();
  static void ShareCallback(const ShareResult& result);

  // Count-ups and moves that several games share (shared_motion.cpp).
  static Sequence ShowEffectMoneyLabel(Handle<Label> moneyLabel, int64_t money_old, int64_t money_change, float dTime,
                                       std::string addChar);
  // The same, with "+ " in front while the running value is above 0.
  static Sequence ShowEffectMoneyLabel2(Handle<Label> moneyLabel, int64_t money_old, int64_t money_change, float dTime,
                                        std::string spaceChar);
  // An inactive node jumps to the target, and the callback does not run.
  static void MoveToPos(const Node& node, Vec2 to, float dTime, std::function<void()> callback = {});
  static void MoveToPosDealCard(const Node& node, Vec2 to, float dTime, float durationTime,
                                std::function<void()> callback);

  // The version file (config/version_file.cpp).
  static Sequence LoadConfigFromUrl(std::string url);

  GameState m_GameState = GameState::__LOADING__;
  FishingGameScriptable fishingGameScriptable;

 private:
  void OnStart() override;
  void OnFrame(float delta) override;
  void OnDestroy() override;

  void InitSceneMain();
  void StartServices();
  void UpdateScreen(float delta);
  void FinishLoading();
  void UpdateMiniGames(float delta) const;

  static inline SceneMain* s_Instance = nullptr;

  // Shared with the thread that sets it.
  std::shared_ptr<std::atomic<bool>> m_CrashReportingReady = std::make_shared<std::atomic<bool>>(false);
};

// The templates of the main scene and of everything else in core/.
void RegisterCoreTemplates();

}  // namespace zv
