// Poker's bets as everybody sees them: the blinds, each seat's action, and the pot that a round gathers.

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "engine/motion/tween.h"
#include "engine/scene/stage.h"
#include "games/betting/poker/poker_controller.h"

namespace zv {

using namespace poker;

namespace {

// Times both the pots' flight and the wait before the total is shown, so that the two end
// together.
constexpr float kGatherSeconds = 0.3F;
constexpr int kSeatPotChip = 2;
constexpr int kTotalPotChip = 4;
constexpr float kTotalPotScale = 1.3F;

// A check is a knock; the other actions are spoken.
void SoundAction(std::string_view word) {
  if (word.empty()) return;
  if (word == "check") return PlaySound(word);
  PlaySound(fmt::format("{}_{}", word, RandomInt(0, 2) == 1 ? "girl" : "boy"));
}

// Ends a pot's flight into the total, so that it can be shown afresh.
const Node& AtRest(const Node& pot) {
  // A tween left running would go on moving and fading the pot after it is shown again. Alpha goes
  // back to 1 because the flight takes it to 0.
  RemoveTweens(pot);
  return pot.SetAlpha(1);
}

}  // namespace

void PokerController::CreatePots() {
  mPotBetLabel = AddSeatPots(m_Own.potLayer, kSeatCount, kSeatPotChip);
  mTotalPotBetLabel = AddPot(m_Own.potLayer, "total_pot", kTotalPotChip);
  // Hidden until there is a total; GatherBetsInto reads this state to tell that none is on show.
  mTotalPotBetLabel.Owner().SetPosition(kTotalPotAt).SetScale(kTotalPotScale).SetActive(false);
}

void PokerController::CreateSmallAndBigBlindCoin(const Roles& roles) const {
  PlaySound("to");
  PostBlind(roles.smallBlindID, roles.smallBlindBetMoney, roles.smallBlindTotalMoney);
  PostBlind(roles.bigBlindID, roles.bigBlindBetMoney, roles.bigBlindTotalMoney);
}

void PokerController::PostBlind(int seat, int64_t amount, int64_t moneyLeft) const {
  PlayerController* player = PlayerAt(seat);
  if (!player) return;
  ShowBet(*player, seat, amount);
  player->SetMoney(moneyLeft);
}

void PokerController::OnPlayerBet(const ParamObject& params) {
  const SeatAction action = ReadSeatAction(params);
  PlayerController* player = PlayerAt(action.seat);
  if (!player) return;
  if (action.chips) {
    ShowBet(*player, action.seat, action.chips->inRound);
    player->SetMoney(action.chips->moneyLeft);
    if (action.chips->moneyLeft <= 0) HideControls();
  }
  // An ante returns here with neither a sound nor a change of turn, unlike the actions below,
  // which end the running turn.
  if (action.isAnte) return player->ShowPokerLabelTop("ante");
  if (!action.word.empty()) player->ShowPokerLabelTop(action.word);
  if (action.word == "fold") player->SetHightLight(false);
  SoundAction(action.word);
  SetFightTurn(kNoSeat, 0);
}

void PokerController::OnNewRound(const ParamObject& params) {
  // The total and the cards are read before anything on the table changes. The toggles are cleared
  // because a choice made for the last round must not act in the new one.
  const int64_t total = params.GetLong("total_bet");
  OpenCommunityCards(ReadReveal(params, params.GetInt("bet_round")));
  ControllCheckButtons(AutoAction::kNone);
  HideAllPlayButton();
  GatherBetsInto(total);
}

void PokerController::OnUpdateState(const ParamObject& params) const {
  // Collected first and applied after, so that a bad entry further down throws before any stack
  // has changed.
  std::vector<std::pair<int, int64_t>> stacks;
  for (const ParamObject& entry : ReadSeatEntries(params, "update_player_state")) {
    stacks.push_back({ReadSeat(entry), entry.GetLong("money")});
  }
  for (const auto& [seat, money] : stacks) {
    if (PlayerController* player = PlayerAt(seat)) player->SetMoney(money);
  }
}

void PokerController::ShowPot(int seat, Vec2 at, int64_t amount, const Node& from) const {
  AtRest(mPotBetLabel[seat].Owner()).SetPosition(at).SetActive(true);
  mPotBetLabel[seat]->SetMoneyPot(amount, from);
}

void PokerController::ShowBet(const PlayerController& player, int seat, int64_t amount) const {
  ShowPot(seat, GetPositionPotBet(seat), amount, player.Owner());
}

void PokerController::HidePots() const {
  for (const Handle<PotBetController>& pot : mPotBetLabel) AtRest(pot.Owner()).SetActive(false);
}

void PokerController::GatherBets() const {
  for (const PlayerController* player : Players()) player->ShowPokerLabelTop("");
  // Every seat's pot flies, even a hidden one, and ends on the total pot with alpha 0. It takes
  // AtRest, through HidePots or the next ShowPot, to make it visible again.
  for (const Handle<PotBetController>& pot : mPotBetLabel) {
    pot->ClearAmount();
    TweenPosition(pot.Owner(), kTotalPotAt, kGatherSeconds);
    TweenAlpha(pot.Owner(), 0, kGatherSeconds);
  }
}

void PokerController::GatherBetsInto(int64_t total) {
  GatherBets();
  Delay(kGatherSeconds, [this, total] {
    HidePots();
    // A round of checks leaves the total as it was: with 300 on show and 300 sent, the sound and
    // the redraw are skipped. A hidden pot is shown even if the amounts are equal, as
    // currentTotalBet may still hold an earlier value.
    if (currentTotalBet != total || !mTotalPotBetLabel.Owner().Active()) ShowTotalPot(total);
  });
}

void PokerController::ShowTotalPot(int64_t total) {
  PlaySound("to");
  currentTotalBet = total;
  const Node pot = mTotalPotBetLabel.Owner().SetActive(true);
  mTotalPotBetLabel->SetMoneyPot(total, pot);
}

}  // namespace zv
