// The Xóc Đĩa table: up to eleven players bet on how many of four shaken coins come up red.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "games/betting/xocdia/xoc_dia_view.h"
#include "games/tables/framework/card_table.h"
#include "wire/param_object.h"

namespace zv {

enum class StateXocDia { __XD_INIT__, __XD_NEW_MATCH__, __XD_BET__, __XD_CHOICE_BAN_CUA__, __XD_FINISH_MATCH__ };

class XocDiaController : public TableController<XocDiaController> {
 public:
  XocDiaController();

  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams) override;

 private:
  static constexpr int kNoChip = -1;
  static constexpr float TIME_FLY_CHIP = 0.2F;

  struct PlayerResult;

  // The table and its phases (xoc_dia_controller.cpp).
  void InitPositionConfig() override;
  void OnTableInfo(const ParamObject& params) override;
  void OnFrame(float delta) override;
  void OnPlayerCreated(PlayerController& player) override { FitSeat(player.Owner()); }
  void OnSeated() override;
  void OnWatching() override { ShowRegisterHost(); }
  void OnNewMatch() override;
  void ResetMatch() override;
  void ResetTable();
  // False, with nothing changed, for less than a second.
  bool StartCountdown(float seconds);

  // Doors, chips and bets (xoc_dia_bets.cpp).
  static DoorTotals ReadTotals(const ParamObject& params);
  void SetButtonBetInfo(int64_t unit);
  void BtSelectBetOnClick(int chip);
  void DatOrBanCua(const XocDiaDoor& door) const;
  void InviteBets(bool showChips);
  void OnBeginBet(const ParamObject& params);
  void OnPlayerBet(const ParamObject& params);
  void OnUpdateBetMoney(const ParamObject& params) { ShowTotals(ReadTotals(params)); }
  void OnDatLai(const ParamObject& params);
  void ShowTotals(const DoorTotals& totals);
  void ShowTotal(size_t door, int64_t total) const;
  const Node& GetChipBet();
  void FlyChip(const Node& from, const Node& to, std::function<void()> onArrival = {});

  // The host (xoc_dia_host.cpp).
  void ShowRegisterHost() const;
  void AskAboutHosting(std::string_view command, const Node& button) const;
  void OnHostAnswer(const ParamObject& params) const;
  void OnRegisterHost(const ParamObject& params);
  void OnHostChanged(const ParamObject& params);
  void OnBanCua(const ParamObject& params);

  // The result and the history (xoc_dia_result.cpp).
  void OnFinishMatch(const ParamObject& params);
  void OpenBowl(bool odd, int reds);
  void Refund(const PlayerResult& result);
  void ShowMoneyChange(const PlayerResult& result) const;
  void OnUpdateHistory(const ParamObject& params) const;

  XocDiaView m_Game;
  StateXocDia _game_state = StateXocDia::__XD_INIT__;
  float mCountdownTimeBet = 0;
  std::array<int64_t, kXocDiaChipKinds> _coin_buttons_units{};
  int _id_button_bet_select = kNoChip;
  int indexChipBet = 0;  // the last one handed out
  DoorTotals m_Totals{};
};

}  // namespace zv
