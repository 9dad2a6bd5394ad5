// The table of the games in which players shed their cards in turn: the deal, the hand, plays, skips and results.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "games/tables/framework/card_controller.h"
#include "games/tables/framework/card_table.h"
#include "games/tables/framework/shedding/match_result.h"
#include "wire/param_object.h"

namespace zv {

struct SheddingTraits {
  int handSize = 0;
  const char* felt = nullptr;
  // Whether the hand seems to hold an answer to the set on the table.
  bool (*canAnswer)(const Cards& hand, const Cards& table) = nullptr;
  // The cards that should be raised, now that `cardNew` has been.
  Cards (*suggest)(const Cards& hand, const Cards& table, const Cards& raised, int cardNew) = nullptr;
};

class SheddingTable : public CardTable {
 public:
  explicit SheddingTable(const SheddingTraits& traits);

  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams) override;

 protected:
  // How a game words an ending.
  struct Wording {
    std::function<Verdict(const ResultEntry&)> verdict;
    std::function<void(const PlayerController&, const ResultEntry&)> showLabel;
    std::string_view watcherSound = kWinSound;
  };

  void InitPositionConfig() override;
  void ResetMatch() override;
  void OnStandingUp() override;
  // A seat of a running match has that finishing rank already.
  virtual bool RestoreRank(int /*seat*/, int /*rank*/) { return false; }

  // A seat, or a negative number for nobody.
  static int ReadTurn(const ParamObject& params);
  bool IsOwn(int seat) const { return IsSeated() && seat == mMySeat; }

  // Reads the own hand from "deal_card", and so may throw, and then deals.
  void Deal(const ParamObject& params);
  // Gives the first turn of a match, on which there is no skipping.
  void GiveLead(int seat);
  void OnFight(const ParamObject& params);
  void OnFightTurn(const ParamObject& params);
  void HideStatusLines() const;
  void ShowResults(const std::vector<ResultEntry>& results, const Wording& wording);
  // `banner` may name none.
  void ShowSpecialCard(const Cards& cards, std::string_view banner);

 private:
  void OnTableInfo(const ParamObject& params) override;
  void OnSeatEmptied(int seat) override { mCardFakeController[seat].SetNumberCard(0); }
  void OnPlayerCreated(PlayerController& player) override;
  void ResetSeat() override;
  // Puts each seat's status line and notices where they cover nothing.
  void PlaceTags() const;
  Vec2 SeatWidgetPosition(int seat) const override;

  // Turns (shedding_table.cpp).
  void BtDanhOnClick();
  void BtBoLuotOnClick();
  void SendMove(std::string_view command, const ParamObject& params);
  void OnMoveRefused();
  void OnSkip(const ParamObject& params);
  void OnNewRound();
  void ShowTurnButtons(bool canSkip);
  void EndOwnTurn();

  // Cards (shedding_cards.cpp).
  void CreateCards();
  void HideCards();
  void DealCard();
  void DealOwnCard(int index, float delay);
  void DealBack(int seat, int index, float delay);
  void CardOnClick(int card);
  void PlaceInHand(int card) const;
  void CloseUpHand();
  void FightCards(int seat, const Cards& cards);
  void ShowCardRemain(int seat, const Cards& cards);
  // Face up, lit, on top and out of the player's reach, wherever it was on its way to.
  void Expose(const CardController& card);
  Vec2 GetPositionCardFake(int seat) const;

  const SheddingTraits m_Shedding;
  std::array<CardController, kDeckSize> mCardController;  // by card id
  std::array<CardFakeController, kSheddingSeats> mCardFakeController;
  std::array<CardController, kDeckSize> mCardEffect;  // the backs that fly in the deal
  std::array<CardController, kDeckSize> mSpecialCardController;
  int mCtrlCardFightHeight = 0;
  Cards mCardsFight;    // the set to beat
  Cards mCardsFighted;  // all that have been played
  Cards mCardsOnHand;   // as dealt
  Cards mCardsSelected;
  bool mCanClickButton = true;
  // What was showing when a move was sent, to come back if the move is refused.
  std::vector<Node> m_WithdrawnButtons;
};

}  // namespace zv
