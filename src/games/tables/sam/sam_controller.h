// Sâm: ten cards each, and before the first turn a player may declare that nobody will beat a single play of theirs.
#pragma once

#include <string_view>

#include "games/tables/framework/shedding/shedding_table.h"
#include "wire/param_object.h"

namespace zv {

class SamController : public TableController<SamController, SheddingTable> {
 public:
  static constexpr int kHandSize = 10;

  SamController();

  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams) override;

 private:
  void InitPositionConfig() override;
  void ResetMatch() override;
  void OnStandingUp() override;
  void OnFrame(float delta) override;

  // The declaration and the play (sam_controller.cpp).
  void ShowButtonSam(bool enable) const;
  void BtBaoSamOnClick() const { SendDeclaration(true); }
  void BtHuySamOnClick() const { SendDeclaration(false); }
  void SendDeclaration(bool declares) const;
  void CloseDeclaration();
  void OnDealCard(const ParamObject& params);
  void OnSam(const ParamObject& params) const;
  void OnFinishSam(const ParamObject& params);
  void OnSamFight(const ParamObject& params);
  void OnSamFightTurn(const ParamObject& params);

  // The three endings (sam_results.cpp).
  void OnFinishMatch(const ParamObject& params);
  void OnFinishByPenalty(const ParamObject& params);
  void OnFinishSpecial(const ParamObject& params);

  float mCountdownTimeSam = 0;
  float mTimeWaitSam = 0;
};

}  // namespace zv
