// Bầu Cua, the overlay game of chips on six symbols and three dice under a bowl.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/widgets/label.h"
#include "games/minigames/baucua/bau_cua_behaviour.h"
#include "games/minigames/shell/mini_game_controller.h"
#include "platform/net/game_client.h"
#include "wire/param_object.h"

namespace zv {

enum class BAU_CUA_GAME_STATE { STATE_BET, STATE_FINISH };

// The state, the clocks and the chosen chip outlast a closing, until the next table info replaces them.
class MiniGameBauCuaController : public MiniGameController<MiniGameBauCuaController, MiniGame::kBauCua> {
 public:
  void Init(const Room& room);
  void Update(float delta);
  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams);
  void Destroy() { ClosePanel(); }
  void SetDepthPanel(int depth) const;

 private:
  using Amounts = std::array<int64_t, MAX_ITEM>;
  using DoorLabel = Handle<Label> BauCuaBehaviour::Door::*;

  void OnTableInfo(const ParamObject& params);
  void OnNewMatch(const ParamObject& params);
  void OnResultMatch(const ParamObject& params);
  void OnFinishMatch(const ParamObject& params);
  void OnBet(const ParamObject& params) const;
  void OnUpdateMatch(const ParamObject& params) const;

  void ButtonBetOnClick(const Node& chip);
  void BetBauCuaOnClick(int door) const;
  void CloseButtonOnClick();
  void ButtonRuleOnClick() const;

  void ShowClock() const;
  void ShowAmounts(DoorLabel label, const Amounts& amounts) const;
  void ShowHistory(const std::vector<BauCuaDice>& history) const;
  void SetChips(const std::vector<int>& unitBets);
  void ShowResult();
  void LightHitDoors() const;
  void RemoveTweenScaleCuaDat() const;
  void ResetMatch();
  void ShakeBowl() const;

  Handle<BauCuaBehaviour> bauCuaBehaviour;
  float time_remain = 0;
  float time_finish = 0;
  BauCuaDice mDice{};
  bool addTweenScale = false;  // a result is on display
  int moneyChoiceBet = 0;
  BAU_CUA_GAME_STATE mGameState = BAU_CUA_GAME_STATE::STATE_FINISH;
};

}  // namespace zv
