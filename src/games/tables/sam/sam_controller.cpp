/*
 * Runs the declaration phase that Sâm puts between the deal and the first turn, and leaves the
 * rest of the play to the shared shedding table. UpdateResponse routes the server's replies:
 * "deal_card" starts the clock and offers the two buttons, "sam" shows one seat's answer, and
 * "finish_sam" closes the phase and gives the lead. mCountdownTimeSam ties these steps together:
 * while it is above 0 OnFrame redraws the clock, and each of the endings sets it back to 0.
 */
#include "games/tables/sam/sam_controller.h"

#include "core/audio/audio_manager.h"
#include "core/net/reply_table.h"
#include "engine/widgets/panel.h"
#include "games/tables/sam/sam_suggestions.h"

namespace zv {
namespace {

constexpr float kNoticeSeconds = 2;
constexpr int kKeepNoticeText = -1;

struct Notice {
  int label;
  std::string_view text;
  std::string_view sound;
};
constexpr Notice kDeclared{0, "Báo Sâm", "half_time"};
constexpr Notice kDeclined{1, "Bỏ Sâm", "fold"};

}  // namespace

SamController::SamController()
    : TableController(SheddingTraits{.handSize = kHandSize,
                                     .felt = "table/felt_blue",
                                     .canAnswer = sam::SuggestionPass,
                                     .suggest = sam::SuggetsSelectedCard}) {}

bool SamController::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  static const ReplyTable<SamController> replies{
      {"deal_card", &SamController::OnDealCard},
      {"sam", &SamController::OnSam},
      {"finish_sam", &SamController::OnFinishSam},
      {"fight", &SamController::OnSamFight},
      {"fight_turn", &SamController::OnSamFightTurn},
      {"finish_match", &SamController::OnFinishMatch},
      {"finish_by_penalty_sam", &SamController::OnFinishByPenalty},
      {"finish_special", &SamController::OnFinishSpecial},
  };
  // Sâm's own table is asked first, and a command it handles does not go on to the base class.
  return replies.Dispatch(*this, extCmd, extParams) || SheddingTable::UpdateResponse(extCmd, extParams);
}

void SamController::InitPositionConfig() {
  SheddingTable::InitPositionConfig();
  mCountdownTimeSam = 0;
  // A special hand stops the timer where it is, and is laid out over it.
  m_View.phaseTimer.Get<Panel>()->SetDepth(kCardLayerDepth - 1);
  m_View.phaseCaption->SetText("Chờ báo Sâm");
  m_View.declareSam->SetOnClick([this] { BtBaoSamOnClick(); });
  m_View.declineSam->SetOnClick([this] { BtHuySamOnClick(); });
}

void SamController::ResetMatch() {
  CloseDeclaration();
  // A match that ended during the declaration has had no "finish_sam" to take the notices down.
  for (const PlayerController* player : Players()) player->ShowNotifyLabel(kKeepNoticeText, false, "", 0);
  SheddingTable::ResetMatch();
}

void SamController::OnStandingUp() {
  // The countdown is left alone, so someone who has stood up still sees the clock of the players
  // who remain.
  ShowButtonSam(false);
  SheddingTable::OnStandingUp();
}

void SamController::OnFrame(float delta) {
  // A stopped clock leaves before the division, so a wait of 0 seconds is harmless. It also leaves
  // the bar untouched, which is how OnFinishMatch freezes it by setting the countdown to 0. With 4
  // of 10 seconds left the fill is 0.4.
  if (mCountdownTimeSam <= 0) return;
  mCountdownTimeSam -= delta;
  m_View.phaseTimer.SetActive(mCountdownTimeSam > 0);
  m_View.phaseFill->SetFill(mCountdownTimeSam / mTimeWaitSam);
}

void SamController::ShowButtonSam(bool enable) const {
  m_View.declineSam.Owner().SetActive(enable);
  m_View.declareSam.Owner().SetActive(enable);
}

void SamController::SendDeclaration(bool declares) const {
  Send("game.sam", ParamObject().PutInt("notify", declares ? 1 : 0));
  // Hidden without waiting for the "sam" reply, so that a second tap cannot send another answer.
  ShowButtonSam(false);
}

void SamController::CloseDeclaration() {
  ShowButtonSam(false);
  // Hiding the bar is not enough: with time left, the next OnFrame would switch it on again.
  mCountdownTimeSam = 0;
  m_View.phaseTimer.SetActive(false);
}

void SamController::OnDealCard(const ParamObject& params) {
  const float turnSeconds = ReadMillisAsSeconds(params, "time_wait_fight");
  const float declarationSeconds = ReadMillisAsSeconds(params, "time_wait_sam");
  Deal(params);
  mTimeWait = turnSeconds;
  // Set after Deal, so that whatever Deal leaves in these fields is overwritten. The bar appears
  // with the next OnFrame, and the lead waits for OnFinishSam.
  mCountdownTimeSam = mTimeWaitSam = declarationSeconds;
  if (IsSeated()) ShowButtonSam(true);
}

void SamController::OnSam(const ParamObject& params) const {
  const int seat = ReadSeat(params);
  const Notice& notice = params.GetInt("notify") != 0 ? kDeclared : kDeclined;
  if (IsOwn(seat)) ShowButtonSam(false);
  if (const PlayerController* player = PlayerAt(seat)) {
    player->ShowNotifyLabel(notice.label, true, notice.text, 0);
    PlaySound(notice.sound);
  }
}

void SamController::OnFinishSam(const ParamObject& params) {
  const int leader = ReadTurn(params);
  const PlayerController* declarer = PlayerAt(params.GetInt("player_sam_id"));
  GiveLead(leader);
  CloseDeclaration();
  if (declarer) declarer->ShowNotifyLabel(kDeclared.label, true, kDeclared.text, 0);
  // Without a declarer the pointer is null and matches no player, so each seat's declined notice
  // is taken down.
  for (const PlayerController* player : Players()) {
    const Notice& notice = player == declarer ? kDeclared : kDeclined;
    player->ShowNotifyLabel(notice.label, false, notice.text, kNoticeSeconds);
  }
}

void SamController::OnSamFight(const ParamObject& params) {
  // A refused play announces nothing, and a missing "notify_one_card" counts as false.
  const bool oneCardLeft = params.GetInt("can_fight") == 1 && params.GetBoolOr("notify_one_card", false);
  OnFight(params);
  if (!oneCardLeft) return;
  if (const PlayerController* player = PlayerAt(params.GetInt("player_fight"))) {
    player->SetVisibleLabel(true, "Báo 1 lá");
  }
}

void SamController::OnSamFightTurn(const ParamObject& params) {
  OnFightTurn(params);
  if (!IsOwn(ReadTurn(params))) HideAllButton();
}

}  // namespace zv
