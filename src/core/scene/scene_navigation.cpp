// The ways from one screen to another.

#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/net/connector.h"
#include "core/scene/scene_main.h"
#include "core/scene/scene_object_manager.h"
#include "core/scene/table_slots.h"
#include "core/ui/loading.h"
#include "core/ui/toast.h"
#include "core/util/utils_function.h"
#include "platform/platform.h"

namespace zv {
namespace {

constexpr int kReturnsBetweenRatings = 3;
constexpr float kAutoMiniGameDelay = 3;

// With isLoginFB set, the nick name goes along and the avatar link is taken as it stands in
// Config. Otherwise the link saved in the preferences first overwrites the one in Config. A link
// too short to be a URL is left out of the request.
void RequestUserInfo(bool isLoginFB) {
  ParamObject params;
  params.PutString("package_game", Config.__PACKAGE_NAME__);
  if (isLoginFB) {
    params.PutString("nick_name", Config.__NICK_NAME__);
  } else {
    Config.__AVATAR_LINK__ = Prefs().GetString("avatar_fb");
  }
  if (UtilsFunction::IsLongEnoughForUrl(Config.__AVATAR_LINK__)) params.PutString("avatar", Config.__AVATAR_LINK__);
  params.PutString("country_code", Prefs().GetString("countryCode", "---"));
  SendMessage("lobby.user_info", params);
}

void RequestTableList() {
  if (Config.__GAME_ID__ == GameID::__BAN_CA__) return SendMessage("lobby.get_list_table_ban_ca");
  SendMessage("lobby.get_full_list_table", ParamObject().PutInt("game_id", Config.__GAME_ID__));
}

// Does not ask which game was being played: every listed game gets the call, so a game's Destroy
// must bear being called while it is not open.
void DestroyGames() {
  const Slots& s = Slots::Instance();
  for (const GameSlots* game :
       {&s.tldl, &s.tlmn, &s.sam, &s.baCay, &s.poker, &s.xocDia, &s.fishing, &s.solo, &s.arena, &s.puzzle}) {
    game->Destroy();
  }
}

void OnJoinRoomLobby(const NetEvent& /*event*/) { ShowWaitting(false); }

void OnJoinRoomLobbyError(const NetEvent& event) {
  Config.Log(event.errorMessage, true);
  ShowWaitting(false);
}

// Sign-ins advance the counter too, but open no panel. Counting from 0, a sign-in stores 1, the
// next two returns read 1 and 2, and the third reads 3 and asks for a rating, unless "rating_game"
// is already saved.
void CountVisit(bool fromGame) {
  const int visits = Prefs().GetInt("section");
  if (fromGame && visits % kReturnsBetweenRatings == 0 && !Prefs().Has("rating_game")) {
    CreatePanel("RatingGamePanel");
  }
  Prefs().SetInt("section", visits + 1);
}

}  // namespace

void SceneMain::BackToLogin() {
  if (Connector::Instance().IsConnected()) Connector::Instance().Disconnect(false);
  // Must come before the Init calls below, or panels they create under this root would be
  // destroyed with the old ones.
  PanelRoot().DestroyChildren();
  LoadingController::Instance().Init();
  m_GameState = GameState::__LOADING__;
  SystemDialogController::Instance().Init();
  LoadingMaskController::Instance().Init();
  Config.__TURN_ON_TAI_XIU__ = Config.__TURN_ON_MINI_POKER__ = Config.__TURN_ON_SLOTMACHINE__ = false;
  Config.__TURN_ON_MINI_BAU_CUA__ = Config.__TURN_ON_MINI_VQMM__ = Config.__TURN_ON_MINI_EASTER_EGG__ = false;
  Slots::Instance().ads.HideBannerAd();
}

// Besides the two named origins, `type` is handed on to the lobby's Init. A return from the quiz
// opens the lobby with 0, as a sign-in does, and requests no table list.
void SceneMain::GotoLobby(int type, bool isLoginFB) {
  const Slots& slots = Slots::Instance();
  Connector& connector = Connector::Instance();
  RequestUserInfo(isLoginFB);
  m_GameState = GameState::__LOBBY__;
  if (type == kFromSignIn) {
    LoadingController::Instance().Destroy();
    slots.login.Destroy();
    slots.lobby.Init(0);
    SendMessage("lobby.top_rich");
    connector.OnJoinRoomCallback = nullptr;
  } else {
    AudioManager::Instance().PlayBGMusic("mivo_bg_lobby");
    DestroyGames();
    slots.lobby.Init(type == kFromQuiz ? 0 : type);
    if (type != kFromQuiz) RequestTableList();
    connector.OnJoinRoomCallback = OnJoinRoomLobby;
  }
  // The callbacks are set before JoinRoom, so that a reply finds the ones meant for this visit.
  connector.OnJoinRoomErrorCallback = OnJoinRoomLobbyError;
  connector.JoinRoom("The Lobby", "", false);
  ExitAllMinigames();
  ShowWaitting(true);
  CountVisit(type != kFromSignIn);
}

// A game sends its leave command only while its flag is set, so each flag is cleared first.
void SceneMain::ExitAllMinigames() {
  const Slots& slots = Slots::Instance();
  const auto close = [](bool& isOpen, const MiniGameSlots& game) {
    isOpen = false;
    game.Destroy();
  };
  close(Config.__TURN_ON_TAI_XIU__, slots.taiXiu);
  close(Config.__TURN_ON_MINI_POKER__, slots.miniPoker);
  close(Config.__TURN_ON_SLOTMACHINE__, slots.slotMachine);
  close(Config.__TURN_ON_MINI_BAU_CUA__, slots.bauCua);
  slots.wheel.Destroy();
  close(Config.__TURN_ON_MINI_EASTER_EGG__, slots.easterEgg);
}

// Config.__GAME_ID__ must already name the table. An id that TableSlots does not know, such as
// fishing's, would close the lobby and open nothing, hence the separate method below.
void SceneMain::GotoGamePlay(const Room& room) {
  Slots::Instance().lobby.Destroy();
  TableSlots(Config.__GAME_ID__).Init(room);
  ExitAllMinigames();
}

void SceneMain::GotoFishingGamePlay(const Room& room) {
  Slots::Instance().lobby.Destroy();
  Slots::Instance().fishing.Init(room);
  ExitAllMinigames();
}

Sequence SceneMain::JoinMiniGameAuto() {
  co_await Seconds(kAutoMiniGameDelay);
  const Slots& slots = Slots::Instance();
  const MiniGameSlots* games[] = {&slots.taiXiu, &slots.miniPoker, &slots.slotMachine, &slots.bauCua};
  const MiniGameSlots* game = games[RandomInt(0, std::size(games))];
  // Checked after the wait, because BackToLogin may have changed the state in the meantime.
  if (m_GameState == GameState::__LOBBY__) game->Open();
}

}  // namespace zv
