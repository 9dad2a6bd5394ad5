// The doors and their totals, the choice of a chip, and the chips that fly between seats and doors.

#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/scene/scene_main.h"
#include "core/ui/toast.h"
#include "core/util/format_money.h"
#include "games/betting/xocdia/xoc_dia_controller.h"

namespace zv {
namespace {

// Multiples of the table's unit, by chip index. With a unit of 100 the five buttons stand for 100,
// 500, 1,000, 5,000 and 10,000.
constexpr int kChipFactors[kXocDiaChipKinds] = {1, 5, 10, 50, 100};

}  // namespace

// The result is indexed in the order of kXocDiaDoors, the same index that m_Game.doors uses, so a
// total and its label need no further lookup.
DoorTotals XocDiaController::ReadTotals(const ParamObject& params) {
  DoorTotals totals{};
  for (size_t door = 0; door < totals.size(); ++door) totals[door] = params.GetLong(kXocDiaDoors[door].totalKey);
  return totals;
}

// Runs with a default unit at first and again with the table's fee once the table info has come.
// The label is a shortened form; a bet sends the exact amount kept in _coin_buttons_units.
void XocDiaController::SetButtonBetInfo(int64_t unit) {
  for (int chip = 0; chip < kXocDiaChipKinds; ++chip) {
    _coin_buttons_units[chip] = unit * kChipFactors[chip];
    m_Game.chipButtons[chip].amount->SetText(FormatMoney::formatShorter(_coin_buttons_units[chip]));
  }
}

void XocDiaController::BtSelectBetOnClick(int chip) {
  _id_button_bet_select = chip;
  for (int i = 0; i < kXocDiaChipKinds; ++i) m_Game.chipButtons[i].mark.SetActive(i == chip);
}

void XocDiaController::DatOrBanCua(const XocDiaDoor& door) const {
  PlayClick();
  // kNoChip is -1, so without this check the stake below would be read from before the start of
  // the array. The check covers the host's door sale as well, which is why a host also needs a
  // selected chip.
  if (_id_button_bet_select == kNoChip || !IsSeated()) return;
  ParamObject stake;
  stake.PutInt("type", door.type).PutInt("cua", door.cua).PutLong("money", _coin_buttons_units[_id_button_bet_select]);
  if (_game_state == StateXocDia::__XD_BET__) {
    Send("game.bet", stake);
  } else if (_game_state == StateXocDia::__XD_CHOICE_BAN_CUA__ && IsHost()) {
    Send("game.player_ban_cua", stake);
    ShowToast(door.sellText);
  }
}

// Selects the first chip even when the panel stays hidden. A host gets no panel in OnBeginBet, but
// this selection is what lets the host's later tap in DatOrBanCua pass the kNoChip check.
void XocDiaController::InviteBets(bool showChips) {
  m_Game.chipPanel.SetActive(showChips);
  BtSelectBetOnClick(0);
  ShowToast("Đặt Cửa");
}

void XocDiaController::OnBeginBet(const ParamObject& params) {
  StartCountdown(ReadWholeSeconds(params, "time"));
  _game_state = StateXocDia::__XD_BET__;
  InviteBets(IsSeated() && !IsHost());
}

void XocDiaController::OnPlayerBet(const ParamObject& params) {
  if (!params.GetBool("is_success")) return ShowToast(params.GetString("reason"));
  const int seat = ReadSeat(params);
  const int64_t money = params.GetLong("money_remain");
  const std::optional<size_t> door = FindDoor(params.GetInt("type"), params.GetInt("cua"));
  m_Totals = ReadTotals(params);

  PlaySound("to");
  PlayerController* player = PlayerAt(seat);
  if (!player) return;
  player->SetMoney(money);
  if (seat == mMySeat) Config.__MONEY__ = money;
  if (!door) return;
  // The total is captured by value, so the label changes when this chip lands and shows this
  // reply's amount even if another reply has replaced m_Totals meanwhile.
  FlyChip(player->Owner(), m_Game.doors[*door].button,
          [this, door = *door, total = m_Totals[*door]] { ShowTotal(door, total); });
}

void XocDiaController::OnDatLai(const ParamObject& params) {
  const std::vector<int64_t> returns = params.GetLongArray("list_money_return");
  const int seat = ReadSeat(params);
  const int64_t money = params.GetLong("money");
  m_Totals = ReadTotals(params);

  if (seat == mMySeat) Config.__MONEY__ = money;
  const Handle<PlayerController>& player = mPlayerController[seat];
  if (!player) return;
  // The reply's list may be shorter or longer than the doors, so the shorter length bounds the
  // loop.
  for (size_t door = 0; door < std::min(returns.size(), m_Totals.size()); ++door) {
    if (returns[door] == 0) continue;
    if (door != kEvenDoor) ShowTotal(door, m_Totals[door]);
    // The lambda holds its own copy of the handle and tests it again on landing, because the seat
    // may have emptied during the flight.
    FlyChip(m_Game.doors[door].button, player.Owner(), [this, player, money, door, total = m_Totals[door]] {
      if (door == kEvenDoor) ShowTotal(door, total);
      if (player) player->SetMoney(money);
    });
  }
}

void XocDiaController::ShowTotals(const DoorTotals& totals) {
  m_Totals = totals;
  for (size_t door = 0; door < totals.size(); ++door) ShowTotal(door, totals[door]);
}

void XocDiaController::ShowTotal(size_t door, int64_t total) const {
  m_Game.doors[door].total->SetText(FormatMoney::formatShorter(total));
}

// Hands out the chips as a ring, stepping before it returns: after a reset the first one is index
// 1, and after 99 comes 0. The pool must outnumber the chips in the air, or one still flying is
// taken again.
const Node& XocDiaController::GetChipBet() {
  indexChipBet = (indexChipBet + 1) % MAX_CHIP_BET;
  return m_Game.flyingChips[indexChipBet];
}

// The parents of seats, doors and chips share one origin.
void XocDiaController::FlyChip(const Node& from, const Node& to, std::function<void()> onArrival) {
  const Node chip = GetChipBet().SetPosition(from.Position()).SetActive(true);
  // The chip is hidden before the callback runs. The callback may be empty, as it is for the
  // refunds at the end of a match.
  SceneMain::MoveToPos(chip, to.Position(), TIME_FLY_CHIP, [chip, onArrival = std::move(onArrival)] {
    chip.SetActive(false);
    if (onArrival) onArrival();
  });
}

}  // namespace zv
