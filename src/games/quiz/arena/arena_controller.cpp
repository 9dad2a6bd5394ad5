/*
 * Opens the arena panel, asks the server to join the room under a waiting cover that the panel's
 * OnJoin lowers, and then hands the panel its messages.
 */
#include "games/quiz/arena/arena_controller.h"

#include "core/net/connector.h"
#include "core/scene/scene_main.h"
#include "core/ui/loading.h"

namespace zv {

void MIVOArenaGameController::Init(const Room& room) {
  gameBehaviour = ReplacePanel("MIVOArenaGamePanel").Get<MIVOArenaGameBehaviour>();
  gameBehaviour->SetRoom(room);
  SendMessage("mivo.mivo_join_arena", {}, room);
  SceneMain::Instance().m_GameState = GameState::__MIVO_ARENA_GAME_PLAY__;
  ShowWaitting(true);
}

void MIVOArenaGameController::Update(float /*delta*/) {
  if (gameBehaviour) ScanReplies(*this);
}

bool MIVOArenaGameController::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  // Leaving is handled here, so it works even without a panel; other messages then return false.
  if (extCmd != "mivo_leave_room") return gameBehaviour && gameBehaviour->UpdateResponse(extCmd, extParams);
  SceneMain::Instance().GotoLobby(kFromQuiz, false);
  return true;
}

}  // namespace zv
