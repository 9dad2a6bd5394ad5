/*
 * Joins the solo room, holds the question packs and passes replies on to the panel. Init must run
 * first, since it makes the panel that OnJoin, OnAwards and Page use without a check. It also
 * raises the waiting mask, which OnJoin takes down once the packs and the statistics are shown.
 */
#include "games/quiz/solo/solo_controller.h"

#include "core/audio/audio_manager.h"
#include "core/net/connector.h"
#include "core/net/reply_table.h"
#include "core/scene/scene_main.h"
#include "core/ui/loading.h"

namespace zv {

void MIVOSoloGameController::Init(const Room& room) {
  mRoom = room;
  gameBehaviour = ReplacePanel("MIVOSoloGamePanel").Get<MIVOSoloGameBehaviour>();
  gameBehaviour->SetRoom(room);
  SendMessage("mivo.mivo_join_solo", {}, mRoom);
  SceneMain::Instance().m_GameState = GameState::__MIVO_SOLO_GAME_PLAY__;
  ShowWaitting(true);
}

void MIVOSoloGameController::Update(float /*delta*/) {
  if (gameBehaviour) ScanReplies(*this);
}

bool MIVOSoloGameController::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  static const ReplyTable<MIVOSoloGameController> replies{
      {"mivo_join_solo", &MIVOSoloGameController::OnJoin},
      {"mivo_array_award_solo", &MIVOSoloGameController::OnAwards},
      {"mivo_leave_room", [](const ParamObject&) { SceneMain::Instance().GotoLobby(kFromQuiz, false); }},
  };
  // Without a panel this returns false before the table is tried, so the handlers need no check of
  // their own. A reply that the table does not take is offered to the panel.
  return gameBehaviour &&
         (replies.Dispatch(*this, extCmd, extParams) || gameBehaviour->UpdateResponse(extCmd, extParams));
}

void MIVOSoloGameController::OnJoin(const ParamObject& params) {
  const QuizStatistics statistics = QuizStatistics::Read(params);
  // The join reply is read for the same award block as an award reply, so one handler loads the
  // packs for both.
  OnAwards(params);
  gameBehaviour->ShowThongKe(statistics);
  ShowWaitting(false);
}

void MIVOSoloGameController::OnAwards(const ParamObject& params) {
  m_Packs.Load(AwardBlock::Read(params));
  gameBehaviour->ShowCurrentBetInfo(m_Packs);
}

void MIVOSoloGameController::PlaySolo() const {
  // The confirm popup can outlive the screen, and nobody would take the mask down again.
  if (!gameBehaviour) return;
  // The bet is read when this runs, so a pack that was paged or reloaded in the meantime counts.
  SendMessage("mivo.mivo_play_solo", ParamObject().PutInt("bet_money_solo", m_Packs.Bet()), mRoom);
  ShowWaitting(true);
  PlayClick();
}

void MIVOSoloGameController::Page(int step) {
  m_Packs.Page(step);
  gameBehaviour->ShowCurrentBetInfo(m_Packs);
  PlayClick();
}

}  // namespace zv
