// Mini Poker: a pull of the lever deals five cards, and the hand that they make is paid.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "games/minigames/minipoker/minipoker_view.h"
#include "games/minigames/shell/bet_table.h"
#include "games/minigames/shell/jackpot_game.h"
#include "games/minigames/shell/jackpot_labels.h"
#include "platform/net/game_client.h"
#include "wire/param_object.h"

namespace zv {

class MiniPokerController : public JackpotGame<MiniPokerController, MiniGame::kMiniPoker> {
 public:
  MiniPokerController() : JackpotGame("minipoker") {}

  void Init(const Room& room);
  void Update(float delta);
  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams);
  void Destroy(bool update_money);
  void SetDepthPanel(int depth) const;

 private:
  friend JackpotGame;

  struct Deal {
    std::vector<int> cards;
    std::vector<int> selected;  // the positions of the cards that make the hand
    int hand = HIGH_CARD;
    int win = 0;
    int64_t jackpot = 0;
  };

  // Controls and replies (minipoker_controller.cpp).
  void BindButtons();
  void SpinBtOnClick() { Keep(PullLever()); }
  void BetsBtOnClick(int index);
  void ChoiceBet(int bet);
  void ButtonAutoSpinOnClick();
  void CloseButtonOnClick();
  void NoHuBtOnClick() const;
  void MarkChosenBet() const;
  void CountJackpotFrom(int64_t old);
  int64_t ChosenJackpot() const { return m_Table.JackpotOf(currentBet).value_or(0); }

  void OnTableInfo(const ParamObject& params);
  void OnBetAccepted(const ParamObject& params);
  void OnBetRefused();
  void OnUpdateJackpot(const ParamObject& params);
  void OnJackpotLog(const ParamObject& params) const;

  // A deal (minipoker_deal.cpp).
  Sequence PullLever();
  void ShowFaces(const std::vector<int>& cards) const;
  // Either way the cards' marks go.
  void CoverCards(bool covered) const;
  void ClearResult() const;
  Sequence Reveal(Deal deal);
  Sequence ShowResult(Deal deal) const;
  void ShowResultJackpot() const;
  void ShowResultImg(int card_type) const;

  std::optional<MiniPokerView> m_View;  // good while the panel is there
  BetTable m_Table;
  JackpotMeter m_Jackpot;
  int currentBet = 0;
  int typeBet = 0;
  Vec2 positionOldSpin{0, 0};
  bool canSpin = false;
  bool autoSpin = false;
  float countTime1s = 0;
};

}  // namespace zv
