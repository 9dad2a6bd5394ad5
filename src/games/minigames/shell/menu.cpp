/*
 * Runs the ring of buttons that opens the mini-games, and joins their rooms. A choice closes the
 * ring and asks the lobby; the reply, which names the room, reaches UpdateResponse(), and the
 * join's callback then builds the game and marks it open. Tai Xiu needs no request, as its room
 * name is fixed here. The waiting sign goes up with a request or a join, and comes down with its
 * answer.
 */
#include "games/minigames/shell/menu.h"

#include "core/net/connector.h"
#include "core/ui/loading.h"
#include "core/ui/toast.h"
#include "engine/motion/tween.h"
#include "engine/widgets/touch_area.h"
#include "games/minigames/shell/board.h"

namespace zv {
namespace {

constexpr std::string_view kTaiXiuRoom = "Room Minigame Tai Xiu";
constexpr float kRingSeconds = 0.2F;

void OnJoinRoom(MiniGame game, const NetEvent& event) {
  // Must come before Init(): a new board starts one below the raised depth, so a game still raised
  // would cover it.
  MakeWayForNewGame();
  MiniGameHooks::Of(game).Init(event.room);
  ShowWaitting(false);
  OpenFlag(game) = true;
}

void OnJoinRoomError(MiniGame game, const NetEvent& event) {
  Config.Log(event.errorMessage, true);
  OpenFlag(game) = false;
  ShowWaitting(false);
}

// The player stays in the room of the screen below.
void Join(MiniGame game, std::string_view roomName) {
  Connector& connector = Connector::Instance();
  // `game` is captured by value, since Join() has returned by the time the answer comes.
  connector.OnJoinRoomCallback = [game](const NetEvent& event) { OnJoinRoom(game, event); };
  connector.OnJoinRoomErrorCallback = [game](const NetEvent& event) { OnJoinRoomError(game, event); };
  connector.JoinRoom(roomName, "", true);
  ShowWaitting(true);
}

}  // namespace

void ButtonMiniGamesController::Init() {
  const MenuView view(ReplacePanel("MinigamesPanel"));
  isShowGame = false;
  view.toggle.Get<Button>()->SetOnClick([this] { BtMiniGamesOnClick(); });
  // The ring's children must stand in the order of kRingButtons, which pairs them by index.
  for (int i = 0; i < std::ssize(kRingButtons); ++i) {
    view.ring.Child(i).Get<Button>()->SetOnClick([this, i] { (this->*kRingButtons[i].onClick)(); });
  }
}

void ButtonMiniGamesController::Update(float /*delta*/) {
  if (m_GameObject) ScanReplies(*this);
}

bool ButtonMiniGamesController::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  const auto* facts = std::ranges::find(kMiniGameFacts, extCmd, &MiniGameFacts::opener);
  if (extCmd.empty() || facts == kMiniGameFacts.end()) return false;
  ShowWaitting(false);
  // A reply for a game that is already open joins nothing, but still counts as handled.
  if (!OpenFlag(facts->game)) Join(facts->game, extParams.GetString("room_name"));
  return true;
}

void ButtonMiniGamesController::BtMiniGamesOnClick() {
  if (!m_GameObject) return;
  isShowGame = !isShowGame;
  const Node ring = MenuView(m_GameObject).ring;
  RemoveTweens(ring);
  TweenScale(ring, isShowGame ? 1.0F : 0.0F, kRingSeconds);
  TweenRotation(ring, isShowGame ? 0 : kClosedRingAngle, kRingSeconds);
}

void ButtonMiniGamesController::Open(MiniGame game) {
  // Set to open first, so that the toggle in the next call closes the ring whatever its state was.
  isShowGame = true;
  BtMiniGamesOnClick();
  if (OpenFlag(game)) return;
  if (game == MiniGame::kTaiXiu) return Join(game, kTaiXiuRoom);
  SendMessage("lobby." + std::string(FactsOf(game).opener));
  ShowWaitting(true);
}

void ButtonMiniGamesController::BtCommingSoonnClick() { ShowToast("Comming soon!"); }

}  // namespace zv
