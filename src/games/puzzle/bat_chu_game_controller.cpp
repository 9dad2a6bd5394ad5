/*
 * Opens the puzzle's panel, asks to join the room, and then pumps replies each frame for as long
 * as the panel exists. The panel's behaviour handles those replies, except the one for leaving,
 * which returns the player to the lobby here.
 */
#include "games/puzzle/bat_chu_game_controller.h"

#include "core/net/connector.h"
#include "core/scene/scene_main.h"
#include "core/ui/loading.h"

namespace zv {

void BatChuGameController::Init(const Room& room) {
  gameBehaviour = ReplacePanel("BatChuGamePanel").Get<BatChuGameBehaviour>();
  gameBehaviour->SetRoom(room);
  SendMessage("bat_chu.bat_chu_join_room", {}, room);
  SceneMain::Instance().m_GameState = GameState::__BAT_CHU_GAME_PLAY__;
  ShowWaitting(true);
}

void BatChuGameController::Update(float /*delta*/) {
  if (m_GameObject) ScanReplies(*this);
}

bool BatChuGameController::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  if (extCmd != "bat_chu_leave_room") return gameBehaviour && gameBehaviour->UpdateResponse(extCmd, extParams);
  SceneMain::Instance().GotoLobby(kFromQuiz, false);
  return true;
}

}  // namespace zv
