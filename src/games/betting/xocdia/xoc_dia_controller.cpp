/*
 * Sets up the table and carries it through the phases of a match. InitPositionConfig builds the
 * view and ties its buttons to the handlers, and UpdateResponse routes server replies by command
 * name to the handlers of this class or on to CardTable. The handlers share _game_state, m_Totals
 * and the selected chip, and _game_state decides what a tap on a door sends. The countdown is for
 * display: its running out changes no phase.
 */
#include "games/betting/xocdia/xoc_dia_controller.h"

#include "core/audio/audio_manager.h"
#include "core/effects/bowl.h"
#include "core/net/reply_table.h"
#include "core/ui/toast.h"
#include "core/util/format_money.h"
#include "core/util/saturating.h"

namespace zv {
namespace {

constexpr int kDefaultChipUnit = 100;

// By the "game_state" of a running match.
std::optional<StateXocDia> StateOf(int gameState) {
  switch (gameState) {
    case 2:
      return StateXocDia::__XD_NEW_MATCH__;
    case 3:
      return StateXocDia::__XD_BET__;
    case 4:
      return StateXocDia::__XD_CHOICE_BAN_CUA__;
    case 5:
      return StateXocDia::__XD_FINISH_MATCH__;
    default:
      // An unlisted number gives no phase, and OnTableInfo then leaves _game_state as it is.
      return std::nullopt;
  }
}

}  // namespace

XocDiaController::XocDiaController()
    : TableController({.kind = TableKind::kXocDia,
                       .slots = kXocDiaSlots,
                       .felt = "table/felt_teal",
                       .ownAvatarKey = "avatar",
                       .announcesComings = false}) {}

void XocDiaController::InitPositionConfig() {
  // The view comes first, because SetButtonBetInfo writes to its labels and the loops below attach
  // handlers to its buttons.
  m_Game = BuildXocDia(GamePart(), mPositionTrf);
  _game_state = StateXocDia::__XD_INIT__;
  mCountdownTimeBet = 0;
  _id_button_bet_select = kNoChip;
  indexChipBet = 0;
  m_Totals = {};
  SetButtonBetInfo(kDefaultChipUnit);

  for (int chip = 0; chip < kXocDiaChipKinds; ++chip) {
    m_Game.chipButtons[chip].node.Get<Button>()->SetOnClick([this, chip] { BtSelectBetOnClick(chip); });
  }
  for (size_t door = 0; door < kXocDiaDoors.size(); ++door) {
    m_Game.doors[door].button.Get<Button>()->SetOnClick([this, door] { DatOrBanCua(kXocDiaDoors[door]); });
  }
  m_Game.registerHost.Get<Button>()->SetOnClick(
      [this](const Node& button) { AskAboutHosting("game.player_register_host", button); });
  m_Game.cancelHost.Get<Button>()->SetOnClick(
      [this](const Node& button) { AskAboutHosting("game.player_cancel_host", button); });
}

bool XocDiaController::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  static const ReplyTable<XocDiaController> replies{
      {"begin_bet", &XocDiaController::OnBeginBet},
      {"player_bet", &XocDiaController::OnPlayerBet},
      {"update_bet_money", &XocDiaController::OnUpdateBetMoney},
      {"dat_lai", &XocDiaController::OnDatLai},
      {"update_host", &XocDiaController::OnHostChanged},
      {"register_host", &XocDiaController::OnRegisterHost},
      {"player_register_host", &XocDiaController::OnHostAnswer},
      {"player_cancel_host", &XocDiaController::OnHostAnswer},
      {"ban_cua", &XocDiaController::OnBanCua},
      {"player_ban_cua", [](const ParamObject& params) { ShowToast(params.GetString("message")); }},
      {"finish_match", &XocDiaController::OnFinishMatch},
      {"update_history", &XocDiaController::OnUpdateHistory},
  };
  // The base class sees a reply only when the table above has not dispatched it.
  return replies.Dispatch(*this, extCmd, extParams) || CardTable::UpdateResponse(extCmd, extParams);
}

void XocDiaController::OnTableInfo(const ParamObject& params) {
  // The match is read first and applied after the base has handled the reply, so nothing the base
  // does to the table can overwrite these totals, phase or countdown. An empty optional means that
  // there is nothing to apply.
  std::optional<DoorTotals> totals;
  std::optional<StateXocDia> state;
  int secondsLeft = 0;
  if (params.GetBool("is_playing")) {
    const ParamObject& match = params.GetObject("match_info");
    totals = ReadTotals(match);
    state = StateOf(match.GetInt("game_state"));
    secondsLeft = match.GetInt("time_remain");
  }

  CardTable::OnTableInfo(params);
  SetButtonBetInfo(mTableFee);
  if (totals) ShowTotals(*totals);
  if (state) _game_state = *state;
  if (secondsLeft > 0) mCountdownTimeBet = static_cast<float>(secondsLeft);
}

void XocDiaController::OnFrame(float delta) {
  // The frame that crosses zero still gets past this test and clears the text; later frames stop
  // here. With 0.01 s left and a delta of 0.02, the value becomes -0.01, the text is emptied, and
  // the next frame returns at once.
  if (mCountdownTimeBet <= 0) return;
  mCountdownTimeBet -= delta;
  m_Game.ShowCountdown(mCountdownTimeBet > 0 ? FormatMoney::formatTimeCountdown(ToInt(mCountdownTimeBet)) : "");
}

bool XocDiaController::StartCountdown(float seconds) {
  if (seconds > 0) mCountdownTimeBet = seconds;
  return seconds > 0;
}

void XocDiaController::OnSeated() {
  ShowRegisterHost();
  // Someone who sits down while betting is open has missed the chips that OnBeginBet shows, so
  // they are offered here.
  if (_game_state == StateXocDia::__XD_BET__) InviteBets(true);
}

void XocDiaController::OnNewMatch() {
  ResetTable();
  m_Game.bowl->Play(kXocDiaShakeClip);
  // Must be set before ShowRegisterHost, which leaves a seated player's buttons untouched while
  // the phase is still the finished match.
  _game_state = StateXocDia::__XD_NEW_MATCH__;
  PlaySound("xocdia_shuffle");
  ShowRegisterHost();
}

void XocDiaController::ResetMatch() {
  ResetTable();
  CoverBowl(*m_Game.bowl, kXocDiaOpenClip);
  _game_state = StateXocDia::__XD_INIT__;
}

void XocDiaController::ResetTable() {
  // The empty braces make an array of zeros, which clears both m_Totals and the labels.
  ShowTotals({});
  m_Game.SetCountdownAside(false);
  for (const XocDiaView::Door& door : m_Game.doors) door.highlight.SetActive(false);
}

}  // namespace zv
