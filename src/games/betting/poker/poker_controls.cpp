// The player's own controls at Poker: the action buttons, the raise board and the toggles that act in advance.

#include "core/audio/audio_manager.h"
#include "core/effects/fishing_game_scriptable.h"
#include "core/util/format_money.h"
#include "games/betting/poker/poker_controller.h"

namespace zv {

using namespace poker;

namespace {

constexpr std::string_view kAllIn = "ALL IN";

void SetCaption(const Handle<Button>& button, std::string_view text) {
  button.Owner().GetInChildren<Label>()->SetText(text);
}

// Shows them from right to left.
void SortPlayButton(std::initializer_list<Handle<Button>> buttons) {
  int place = 0;
  // The first button in the list takes place 0, at the right, so the order in the braces is the
  // order on screen.
  for (const Handle<Button>& button : buttons) button.Owner().SetPosition(ButtonPosition(place++)).SetActive(true);
}

}  // namespace

void PokerController::BindControls() {
  m_Own.BtRaise->SetOnClick([this] { BtRaiseOnClick(); });
  m_Own.BtCall->SetOnClick([this] { BtCallOnClick(); });
  m_Own.BtCheck->SetOnClick([this] { BtCheckOnClick(); });
  m_Own.BtFold->SetOnClick([this] { BtFoldOnClick(); });
  m_Own.BtRaiseMin->SetOnClick([this] { BtRaiseMinOnClick(); });
  m_Own.BtCheckCallAny.button->SetOnClick([this] { BtCheckCallAnyOnClick(); });
  m_Own.BtCheckCall.button->SetOnClick([this] { BtCheckCallOnClick(); });
  m_Own.BtCheckCheck.button->SetOnClick([this] { BtCheckCheckOnClick(); });
  m_Own.BtCheckFold.button->SetOnClick([this] { BtCheckFoldOnClick(); });
}

void PokerController::OnFrame(float /*delta*/) {
  if (m_Own.raiseBoard.IsOpen()) mMoneyRaise = m_Own.raiseBoard.Choose(mRaiseMin, mRaiseMax);
}

void PokerController::OnBetTurn(const ParamObject& params) {
  const int seat = ReadSeat(params, "bet_turn");
  const BetOption option{params.GetInt("bet_option")};
  // The tuple reads all three values before any member is assigned, so a failed read leaves the
  // last turn's limits whole.
  std::tie(mRaiseMin, mRaiseMax, mMoneyCall) =
      std::tuple(params.GetLong("raise_min"), params.GetLong("raise_max"), params.GetLong("money_for_call"));

  PlaySound("on_turn");
  EnableRaiseBoard(false);
  SetFightTurn(seat, mTimeWait);
  if (const PlayerController* player = PlayerAt(seat)) player->ShowPokerLabelTop("");
  if (seat == mMySeat) return TakeTurn(option);
  // During another seat's turn the toggles come up, so that the player can choose in advance. The
  // action buttons go first, as they belong to the player's own turn.
  if (const PlayerController* own = PlayerAt(mMySeat); own && iPlaying && own->isHightLightPoker) {
    HideAllPlayButton();
    ShowCheckButtonControll(true);
  }
}

void PokerController::TakeTurn(BetOption option) {
  HideControls();
  // A value means that the toggle acts now: the bet goes out with no buttons shown, and the
  // toggles come back unless it was a fold.
  if (const std::optional<BetChoice> choice = AutoChoice(idAutoButtonSelect, option, mMoneyCall, mTableFee)) {
    PlayerBetMoney(*choice, 0);
    ShowCheckButtonControll(choice != POKER_FOLD);
    return;
  }
  // A toggle that does not fire treats an unknown option as an all-in.
  const bool known = option == BetOption::kMayCheck || option == BetOption::kMustCall;
  // With no toggle chosen an unknown option passes through unchanged, matches none of the cases in
  // ShowPlayButtons and brings up no button.
  ShowPlayButtons(known || idAutoButtonSelect == AutoAction::kNone ? option : BetOption::kAllInOnly);
}

void PokerController::ShowPlayButtons(BetOption option) const {
  const std::string raise = "RAISE " + FormatMoney::formatShorter(mRaiseMin);
  if (option == BetOption::kMayCheck) {
    SetCaption(m_Own.BtRaiseMin, raise);
    SortPlayButton({m_Own.BtRaise, m_Own.BtRaiseMin, m_Own.BtCheck, m_Own.BtFold});
  } else if (option == BetOption::kMustCall) {
    const PlayerController* own = PlayerAt(mMySeat);
    // True when the smallest raise takes all the player has: with both limits at 500 and 400 in
    // hand the button reads "ALL IN", while with 600 in hand it names the raise. With nobody in
    // the own seat it stays false.
    const bool takesAll = own && mRaiseMin == mRaiseMax && mRaiseMin >= own->mMoney;
    SetCaption(m_Own.BtCall, "CALL " + FormatMoney::formatShorter(mMoneyCall));
    SetCaption(m_Own.BtRaiseMin, takesAll ? kAllIn : raise);
    SortPlayButton({m_Own.BtRaise, m_Own.BtRaiseMin, m_Own.BtCall, m_Own.BtFold});
  } else if (option == BetOption::kAllInOnly) {
    // The call button doubles as the all-in button here, so a press still sends POKER_CALL with 0.
    SetCaption(m_Own.BtCall, kAllIn);
    SortPlayButton({m_Own.BtCall, m_Own.BtFold});
  }
}

void PokerController::PlayerBetMoney(BetChoice betChoice, int64_t betMoney) const {
  Send("game.player_bet", ParamObject().PutInt("bet_choice", betChoice).PutInt("bet_money", WireAmount(betMoney)));
}

void PokerController::ActByButton(BetChoice choice, int64_t amount) {
  PlayClick();
  // The buttons go as soon as the bet is sent, without waiting for a reply, which leaves none to
  // press twice. Clearing the toggle keeps an earlier choice from acting at the next turn.
  PlayerBetMoney(choice, amount);
  ControllCheckButtons(AutoAction::kNone);
  HideAllPlayButton();
  ShowCheckButtonControll(choice != POKER_FOLD);
}

void PokerController::BtRaiseOnClick() {
  const bool chosen = m_Own.raiseBoard.IsOpen();
  // Returns before PlayClick because ActByButton plays it, so one press gives one click. A board
  // still open after the player has stood up is closed and sends nothing.
  if (chosen && IsSeated()) return ActByButton(POKER_RAISE, mMoneyRaise);
  PlayClick();
  EnableRaiseBoard(!chosen);
}

void PokerController::SwitchToggle(AutoAction id) {
  PlayClick();
  // Pressing the chosen toggle again clears it, and pressing another moves the choice there, so at
  // most one is set.
  ControllCheckButtons(id == idAutoButtonSelect ? AutoAction::kNone : id);
}

void PokerController::ControllCheckButtons(AutoAction id) {
  idAutoButtonSelect = id;
  for (const AutoToggle& toggle : m_Own.Toggles()) {
    toggle.mark->SetPicture(toggle.id == id ? FishingGameScriptable::pokerBtSelect
                                            : FishingGameScriptable::pokerBtUnSelect);
  }
}

void PokerController::ShowCheckButtonControll(bool shown) const {
  for (const AutoToggle& toggle : m_Own.Toggles()) toggle.button.Owner().SetActive(shown);
}

void PokerController::HideAllPlayButton() const {
  for (const Node& button : m_Own.actions.Children()) button.SetActive(false);
  // Without its button the board could be neither sent nor closed.
  m_Own.raiseBoard.SetOpen(false);
}

void PokerController::HideControls() const {
  HideAllPlayButton();
  ShowCheckButtonControll(false);
}

void PokerController::EnableRaiseBoard(bool enable) {
  m_Own.raiseBoard.SetOpen(enable);
  // Takes a value at once, so that a raise sent before the next OnFrame already fits the present
  // limits.
  if (enable) mMoneyRaise = m_Own.raiseBoard.Choose(mRaiseMin, mRaiseMax);
}

}  // namespace zv
