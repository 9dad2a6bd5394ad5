// The Ba Cây table: six seats bet against the banker, and each squeezes three cards open.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

#include "games/betting/bacay/bacay_view.h"
#include "games/tables/framework/card_controller.h"
#include "games/tables/framework/card_table.h"
#include "games/tables/framework/pot_bet_controller.h"
#include "wire/param_object.h"

namespace zv {

class BaCayController : public TableController<BaCayController> {
 public:
  BaCayController();

  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams) override;

 private:
  // The table and the bets (bacay_table.cpp).
  void InitPositionConfig() override;
  void ResetMatch() override;
  void ResetSeat() override;
  void OnFrame(float delta) override;
  void OnTableInfo(const ParamObject& params) override;
  void OnPlayerCreated(PlayerController& player) override;
  void PlaceAvatars();
  void OnStandingUp() override;
  void StepPhaseTimer(float& left, float length, std::string_view caption, float delta) const;
  void OnUpdateMaster(const ParamObject& params);
  void OnStartBet(const ParamObject& params);
  void OnBet(const ParamObject& params) const;
  void BtBetOnClick();
  void EnableRaiseBoard(bool enable);
  void HideControls();
  Vec2 GetPositionPotBet(int seat) const { return SlotPosition(seat) + bacay::kPotOffsets[SlotOf(seat)]; }
  void ShowBet(int seat, int64_t amount) const;

  // The cards and the result (bacay_cards.cpp).
  CardController& CardOf(int seat, int index) { return mCardController[seat * bacay::kHandSize + index]; }
  Vec2 RowPosition(int seat, int index) const { return SlotPosition(seat) + bacay::RowOffset(index); }
  void CreateCards();
  void LayHand(int seat);
  void OnDealCard(const ParamObject& params);
  void DealCard();
  void DealOwnCard(int index);
  void OnDragEndCallback();
  void SpreadOwnCard(int index);
  void BtMoBaiOnClick() const;
  void RequestReveal() const;
  void OnShowCards(const ParamObject& params);
  void ShowCards(int seat, int total_points, const Cards& cards);
  void ShowAllCard();
  void OnFinishMatch(const ParamObject& params);

  bacay::View m_Own;
  std::array<CardController, kDeckSize> mCardController;  // three for each seat, from the first on
  std::vector<Handle<PotBetController>> mPotBetLabel;     // by seat, from 6/0/2 on
  Cards mCardsOnHand;
  std::set<int> mListUserShowCard;
  // The two phase timers: the seconds left and the full length. Each runs while both are above 0.
  float mCountdownTimeOpenCard = 0;
  float mTimeWaitOpenCard = 0;
  float mCountdownTimeBet = 0;
  float mTimeWaitBet = 0;
  int64_t mBetMin = 0;
  int64_t mBetMax = 0;
  int64_t mMoneyBet = 0;
  int countEndDrag = 0;  // 0: stacked; 1: the top card is aside; 2: spread
};

}  // namespace zv
