/*
 * Drives the client to a named screen through coroutines that wait on the game state. OpenScreen
 * signs in when needed, then looks the name up in kRoomScreens or kMiniGames. A room is joined
 * from the lobby through the Connector, whose join callback calls Enter to build the screen. A
 * mini-game is opened through its slots, over the current screen where the game state allows it.
 * Each step goes on only once State() or a Config flag shows that the one before it took effect.
 */
#include "app/opener.h"

#include <fmt/core.h>

#include "account/lobby/lobby_controller.h"
#include "account/login/login_controller.h"
#include "core/config/config.h"
#include "core/net/connector.h"
#include "core/scene/scene_main.h"
#include "core/scene/scene_object_manager.h"
#include "core/scene/slots.h"
#include "core/ui/loading.h"

namespace zv {
namespace {

// Enough for the local server's replies to the lobby's requests to be taken, which happens one a frame.
constexpr int kSettlingFrames = 18;
// Enough for the reply that ends a game's opening wait.
constexpr int kFirstReplyFrames = 4;

// Neither gameId nor state is unique: six rows share __GAME_PLAY__, and solo, arena and puzzle
// share __MIVO__. Enter chooses by state alone.
struct RoomScreen {
  std::string_view name;
  std::string_view room;
  int gameId;
  GameState state;
};

constexpr RoomScreen kRoomScreens[] = {
    {"solo", "mivo_0", GameID::__MIVO__, GameState::__MIVO_SOLO_GAME_PLAY__},
    {"arena", "mivo_0", GameID::__MIVO__, GameState::__MIVO_ARENA_GAME_PLAY__},
    {"puzzle", "batchu_0", GameID::__MIVO__, GameState::__BAT_CHU_GAME_PLAY__},
    {"tlmn", "tlmn_0", GameID::__TLMN__, GameState::__GAME_PLAY__},
    {"tldl", "tldl_0", GameID::__TLDL__, GameState::__GAME_PLAY__},
    {"sam", "sam_0", GameID::__SAM__, GameState::__GAME_PLAY__},
    {"bacay", "bacay_0", GameID::__BA_CAY__, GameState::__GAME_PLAY__},
    {"poker", "poker_0", GameID::__POKER__, GameState::__GAME_PLAY__},
    {"xocdia", "xocdia_0", GameID::__XOC_DIA__, GameState::__GAME_PLAY__},
    {"fishing", "banca_0", GameID::__BAN_CA__, GameState::__FISHING_GAME_PLAY__},
};

// The member pointers let a constexpr row name the slots to open and the Config flag that
// OpenMiniGame then waits for.
struct MiniGame {
  std::string_view name;
  MiniGameSlots Slots::*slots;
  bool ConfigRecord::*isOpen;
};

constexpr MiniGame kMiniGames[] = {
    {"taixiu", &Slots::taiXiu, &ConfigRecord::__TURN_ON_TAI_XIU__},
    {"minipoker", &Slots::miniPoker, &ConfigRecord::__TURN_ON_MINI_POKER__},
    {"slot", &Slots::slotMachine, &ConfigRecord::__TURN_ON_SLOTMACHINE__},
    {"baucua", &Slots::bauCua, &ConfigRecord::__TURN_ON_MINI_BAU_CUA__},
    {"eggslot", &Slots::easterEgg, &ConfigRecord::__TURN_ON_MINI_EASTER_EGG__},
};

// Until SceneMain exists the state reads as __LOADING__, so a wait may begin before there is a
// scene.
GameState State() { return SceneMain::Exists() ? SceneMain::Instance().m_GameState : GameState::__LOADING__; }

Wait Reached(GameState state) {
  return Until([state] { return State() == state; });
}

// The day's prize wheel, should it come meanwhile, is closed before it is ever drawn.
Sequence Settle() {
  for (int frame = 0; frame < kSettlingFrames; ++frame) {
    co_await NextFrame();
    Slots::Instance().wheel.Destroy();
  }
}

// Compares the configured text and resolves no name, so only these two spellings count.
bool IsServerOnThisMachine() { return Config.deployment.host == "localhost" || Config.deployment.host == "127.0.0.1"; }

// A new player is asked for a nick first.
Sequence UncoverLobby() {
  co_await Settle();
  const Handle<LobbyBehavior> lobby = LobbyController::Instance().lobbyBehavior;
  // The name is sent only while the lobby's name board is showing, and only to a local server; on
  // any other host the question is left to the player.
  if (lobby && lobby->boardInputName.Owner().Shown() && IsServerOnThisMachine()) {
    SendMessage("lobby.change_nick", ParamObject().PutString("new_nick", fmt::format("Khách {}", Config.__USER_ID__)));
    co_await Settle();
  }
}

Sequence SignIn() {
  // Relies on the order of GameState: whatever compares at or above __LOBBY__ counts as signed in.
  if (State() >= GameState::__LOBBY__) co_return;
  co_await Reached(GameState::__LOGIN__);
  LoginController::Instance().QuickLoginOnClick();
  co_await Reached(GameState::__LOBBY__);
  co_await UncoverLobby();
}

// The rating board that a return may open, and a question that the screen left open, such as whether to leave it,
// would stand over the lobby.
Sequence ReturnToLobby() {
  if (State() == GameState::__LOBBY__) co_return;
  SceneMain::Instance().GotoLobby(kFromQuiz, false);
  for (const char* panel : {"RatingGamePanel", "PopupConfirmPanel"}) PanelRoot().At(panel).Destroy();
  co_await UncoverLobby();
}

void Enter(GameState state, const Room& room) {
  const Slots& slots = Slots::Instance();
  ShowWaitting(false);
  if (state == GameState::__GAME_PLAY__) return SceneMain::Instance().GotoGamePlay(room);
  if (state == GameState::__FISHING_GAME_PLAY__) return SceneMain::Instance().GotoFishingGamePlay(room);
  // The two branches above return before this, so only the quiz and puzzle screens have the lobby
  // destroyed here. A state that matches no test ends up at the puzzle.
  slots.lobby.Destroy();
  if (state == GameState::__MIVO_SOLO_GAME_PLAY__) return slots.solo.Init(room);
  if (state == GameState::__MIVO_ARENA_GAME_PLAY__) return slots.arena.Init(room);
  slots.puzzle.Init(room);
}

Sequence OpenRoom(RoomScreen screen) {
  // Rooms may share a state. Going from tlmn straight to poker, State() would already be
  // __GAME_PLAY__ and the wait below would end at once.
  co_await ReturnToLobby();
  Config.__GAME_ID__ = screen.gameId;
  // Set before JoinRoom so that the reply finds it. The state is captured by value because the
  // callback is kept by the Connector and may outlive this coroutine's frame.
  Connector::Instance().OnJoinRoomCallback = [state = screen.state](const NetEvent& event) {
    Enter(state, event.room);
  };
  Connector::Instance().JoinRoom(screen.room, "", false);
  co_await Reached(screen.state);
  const auto masked = [] { return LoadingMaskController::Instance().m_GameObject.Active(); };
  // Ends as soon as the loading mask goes, and after kFirstReplyFrames at the latest, mask or not.
  for (int frame = 0; frame < kFirstReplyFrames && masked(); ++frame) co_await NextFrame();
}

void ShowMiniGameMenu() {
  // An existing panel is kept, so asking for the menu twice does not build it twice.
  if (!PanelRoot().At("MinigamesPanel")) Slots::Instance().miniGameMenu.Init();
}

Sequence OpenMiniGame(MiniGame game) {
  // The main loop steps no mini-game in the arena or the puzzle.
  if (State() > GameState::__MIVO_SOLO_GAME_PLAY__) co_await ReturnToLobby();
  // The menu comes first because a mini-game's Open runs a click handler of the menu's controller.
  ShowMiniGameMenu();
  (Slots::Instance().*game.slots).Open();
  co_await Until([game] { return Config.*game.isOpen; });
}

}  // namespace

// ParseOptions accepts exactly these names for --open, so a new table row becomes a valid choice
// by itself. The three fixed names are handled by hand in OpenScreen.
std::vector<std::string> ScreenNames() {
  std::vector<std::string> names{"login", "lobby", "minigames"};
  for (const RoomScreen& screen : kRoomScreens) names.emplace_back(screen.name);
  for (const MiniGame& game : kMiniGames) names.emplace_back(game.name);
  return names;
}

// The name is taken by value: the coroutine still reads it after suspending, when a caller's
// string might be gone.
Sequence OpenScreen(std::string name) {
  if (name == "login") {
    if (State() > GameState::__LOGIN__) SceneMain::Instance().BackToLogin();
    co_await Reached(GameState::__LOGIN__);
    co_return;
  }
  co_await SignIn();
  if (name == "lobby") co_await ReturnToLobby();
  if (name == "minigames") ShowMiniGameMenu();
  // Names are distinct across both tables, so at most one row runs. An unknown name signs in and
  // then does nothing more.
  for (const RoomScreen& screen : kRoomScreens) {
    if (name == screen.name) co_await OpenRoom(screen);
  }
  for (const MiniGame& game : kMiniGames) {
    if (name == game.name) co_await OpenMiniGame(game);
  }
}

}  // namespace zv
