// The Poker table: Texas hold'em for seven. The server deals, judges and pays; this shows it and sends the bets.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "games/betting/poker/poker_records.h"
#include "games/betting/poker/poker_view.h"
#include "games/tables/framework/card_controller.h"
#include "games/tables/framework/card_table.h"
#include "games/tables/framework/pot_bet_controller.h"
#include "wire/param_object.h"

namespace zv {

// The methods that take the server's replies change the table, while the player's choices go out
// through PlayerBetMoney, which changes nothing on screen by itself. Between the two stand the
// limits from the last bet turn and the chosen toggle, which decide what TakeTurn does when the
// turn comes to this player.
class PokerController : public TableController<PokerController> {
 public:
  PokerController();

  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams) override;

 private:
  // Seats, the deal and the reset (poker_table.cpp).
  void InitPositionConfig() override;
  void ResetMatch() override;
  void OnNewMatch() override;
  void OnTableInfo(const ParamObject& params) override;
  void CompleteSeatRequest(ParamObject& request, const ParamObject& choice) const override;
  int64_t ReadSeatMoney(const ParamObject& seated) const override { return seated.GetLong("money_join"); }
  // A newcomer starts without the highlight, the same state in which a fold leaves a player.
  void OnPlayerCreated(PlayerController& player) override { player.SetHightLight(false); }
  void OnSeatEmptied(int seat) override;
  void OnStandingUp() override;
  void ResetSeat() override;
  void RestoreHand(const poker::RunningHand& hand);
  void RestoreSeat(const poker::RunningHand::Seat& entry);
  void OnDealCard(const ParamObject& params);
  void OnPlayerRole(const ParamObject& params);
  void DealCard();
  void DealHoleCard(int seat, int index, bool own);
  void SetIconDealer(int dealer_id);
  // With two cards a seat, the second card of seat 3 is 3 * 2 + 1 = 7. An index of kHoleCards or
  // more would land in the next seat's cards.
  CardController& CardOf(int seat, int index) { return mCardController[seat * poker::kHoleCards + index]; }
  Vec2 HoleCardPosition(int seat, int index, bool own) const;
  Vec2 GetPositionDealerIcon(int seat) const;

  // Bets and pots as everybody sees them (poker_bets.cpp).
  void CreatePots();
  void CreateSmallAndBigBlindCoin(const poker::Roles& roles) const;
  void PostBlind(int seat, int64_t amount, int64_t moneyLeft) const;
  void OnPlayerBet(const ParamObject& params);
  void OnNewRound(const ParamObject& params);
  void OnUpdateState(const ParamObject& params) const;
  // The seat gives the slot and the slot gives the offset, so a pot goes with the place where its
  // seat is displayed.
  Vec2 GetPositionPotBet(int seat) const { return SlotPosition(seat) + poker::kPotOffsets[SlotOf(seat)]; }
  void ShowPot(int seat, Vec2 at, int64_t amount, const Node& from) const;
  void ShowBet(const PlayerController& player, int seat, int64_t amount) const;
  void HidePots() const;
  void GatherBets() const;
  // Gathers the bets, and once they are in shows `total`.
  void GatherBetsInto(int64_t total);
  void ShowTotalPot(int64_t total);

  // The player's own buttons and toggles (poker_controls.cpp).
  void BindControls();
  void OnFrame(float delta) override;
  void OnBetTurn(const ParamObject& params);
  // Either acts at once by the chosen toggle or shows the buttons that the option allows.
  void TakeTurn(poker::BetOption option);
  void ShowPlayButtons(poker::BetOption option) const;
  // Raises carry an amount; calls, checks, folds and actions fired by a toggle send 0.
  void PlayerBetMoney(poker::BetChoice betChoice, int64_t betMoney) const;
  void BtRaiseOnClick();
  void BtCallOnClick() { ActByButton(poker::POKER_CALL, 0); }
  void BtCheckOnClick() { ActByButton(poker::POKER_CHECK, 0); }
  void BtFoldOnClick() { ActByButton(poker::POKER_FOLD, 0); }
  void BtRaiseMinOnClick() { ActByButton(poker::POKER_RAISE, mRaiseMin); }
  // The action buttons all send through here, the raise button on its second press.
  void ActByButton(poker::BetChoice choice, int64_t amount);
  void BtCheckCallAnyOnClick() { SwitchToggle(poker::AutoAction::kCallAny); }
  void BtCheckCallOnClick() { SwitchToggle(poker::AutoAction::kCall); }
  void BtCheckCheckOnClick() { SwitchToggle(poker::AutoAction::kCheck); }
  void BtCheckFoldOnClick() { SwitchToggle(poker::AutoAction::kFold); }
  void SwitchToggle(poker::AutoAction id);
  // Sets the choice and redraws the marks together, so that the marked toggle and
  // idAutoButtonSelect agree.
  void ControllCheckButtons(poker::AutoAction id);
  void ShowCheckButtonControll(bool shown) const;
  // Closes the raise board as well but leaves the toggles, which HideControls also hides.
  void HideAllPlayButton() const;
  void HideControls() const;
  void EnableRaiseBoard(bool enable);

  // Community cards, the hint and the winners (poker_showdown.cpp).
  void OpenCommunityCards(const poker::Reveal& reveal);
  void OnOpenCard(const ParamObject& params);
  void OnCardHint(const ParamObject& params);
  void ShowHint(const poker::MadeHand& hand);
  // A seat's two cards and the community's five.
  std::vector<CardController*> CardsOpenTo(int seat);
  void OnFinishByFold(const ParamObject& params);
  void OnFinishMatch(const ParamObject& params);
  void OpenHand(const poker::Showdown::ShownHand& hand);
  Sequence DisplayWinner(std::vector<poker::Showdown::Winner> winners);
  void PresentWinner(const poker::Showdown::Winner& winner);
  void AddMoneyWinPotToUser(const poker::Payout& payout);
  void ShowBanner(const PlayerController& winner, std::string_view amount, std::string_view ending = {}) const;

  poker::View m_Own;
  std::array<CardController, kDeckSize> mCardController;  // two for each seat, from the first on
  std::array<CardController, poker::kCommunityCards> mCommunityCardController;
  std::vector<Handle<PotBetController>> mPotBetLabel;  // by seat, from 6/0/2 on
  Handle<PotBetController> mTotalPotBetLabel;          // after them
  Cards mCardsOnHand;
  int dealerID = 0;
  // The total last shown by ShowTotalPot, kept so that GatherBetsInto can tell an unchanged one.
  int64_t currentTotalBet = 0;
  // Both limits are renewed at each bet turn, whichever seat has it, and are what the raise board
  // chooses between.
  int64_t mRaiseMin = 0;
  int64_t mRaiseMax = 0;
  // Refreshed from the board in each frame while it is open, so the second press of the raise
  // button sends the latest choice.
  int64_t mMoneyRaise = 0;
  // Serves the call button's caption and AutoChoice; the call itself is sent with 0.
  int64_t mMoneyCall = 0;
  // Stays chosen after it has fired. A new round, an action button or another press of the same
  // toggle clears it.
  poker::AutoAction idAutoButtonSelect = poker::AutoAction::kNone;
  // While this is false, another seat's turn does not bring up the toggles.
  bool iPlaying = false;
};

}  // namespace zv
