// A deal of mini Poker, from the pull of the lever to the hand and its win.

#include "core/audio/audio_manager.h"
#include "core/ui/board_fade.h"
#include "engine/widgets/sprite.h"
#include "games/minigames/minipoker/minipoker_controller.h"

namespace zv {
namespace {

constexpr Vec2 kLeverTravel{0, -30};
constexpr float kLeverSeconds = 0.2F;
constexpr float kCoveredSeconds = 1;
constexpr float kSecondsPerCover = 0.2F;
constexpr float kCountSeconds = 0.5F;
constexpr float kPauseAfterWin = 2;
constexpr float kPauseAfterLoss = 0.8F;

// The limits rise with the hand's rank and the first match wins. A hand above a straight flush
// plays nothing here.
void PlayWinSound(int hand) {
  if (hand == PAIR_J) return PlaySound("minipoker_win");
  if (hand <= STRAIGHT) return PlaySound("minipoker_win_1");
  if (hand <= STRAIGHT_FLUSH) PlaySound("minipoker_win_2");
}

}  // namespace

// The lever moves at every press, whether or not a deal is allowed.
Sequence MiniPokerController::PullLever() {
  PlaySound("minipoker_bet");
  m_View->leverHint.SetActive(false);
  co_await TweenPosition(m_View->lever.SetPosition(positionOldSpin), positionOldSpin + kLeverTravel, kLeverSeconds);
  // Tested after the travel and cleared in the same step, so overlapping presses place a single
  // bet. Reveal or OnBetRefused sets it again.
  if (std::exchange(canSpin, false)) {
    CoverCards(true);
    PlaceBet(ParamObject().PutInt("bet_money", currentBet).PutInt("type", typeBet));
    PlaySound("minipoker_spin");
  }
  // Not awaited: the lever goes back while the old result is cleared.
  TweenPosition(m_View->lever, positionOldSpin, kLeverSeconds);
  ClearResult();
}

void MiniPokerController::ShowFaces(const std::vector<int>& cards) const {
  const FishingGameScriptable& pictures = SceneMain::Instance().GetFishingGameScriptable();
  for (int i = 0; i < kMiniPokerCards && i < std::ssize(cards); ++i) {
    m_View->cards.Child(i).Get<Sprite>()->SetPicture(pictures.GetCardImg(cards[i]));
  }
}

void MiniPokerController::CoverCards(bool covered) const {
  for (int i = 0; i < kMiniPokerCards; ++i) {
    m_View->covers.Child(i).SetActive(covered);
    m_View->CardMark(i).SetActive(false);
  }
}

void MiniPokerController::ClearResult() const {
  for (int hand = PAIR_J; hand <= ROYAL_FLUSH; ++hand) m_View->HandPicture(hand).SetActive(false);
  m_View->jackpotPicture.SetActive(false);
  m_View->amount->SetText("");
}

Sequence MiniPokerController::Reveal(Deal deal) {
  // The faces change while the covers hide them.
  ShowFaces(deal.cards);
  co_await Seconds(kCoveredSeconds);
  for (int i = 0; i < kMiniPokerCards; ++i) {
    m_View->covers.Child(i).SetActive(false);
    co_await Seconds(kSecondsPerCover);
  }
  // The win is released only now, so that the balance does not give the hand away before the last
  // card.
  m_Win.Release();
  if (deal.win > 0) PlayWinSound(deal.hand);
  ClearResult();
  // Runs beside the pause below, so the fade and the count do not delay the next deal.
  Keep(ShowResult(deal));
  co_await Seconds(deal.win > 0 ? kPauseAfterWin : kPauseAfterLoss);
  canSpin = true;
}

// After a jackpot the label counts the jackpot rather than the hand's win.
Sequence MiniPokerController::ShowResult(Deal deal) const {
  if (deal.jackpot > 0) ShowResultJackpot();
  ShowResultImg(deal.hand);
  m_View->leverHint.SetActive(true);
  for (const int position : deal.selected) m_View->CardMark(position).SetActive(true);
  // The label starts counting once the strip has faded in, so the run is seen from zero.
  co_await FadeBoard(m_View->result, true);
  const int64_t amount = deal.jackpot > 0 ? deal.jackpot : deal.win;
  if (amount > 0) co_await SceneMain::ShowEffectMoneyLabel2(m_View->amount, 0, amount, kCountSeconds, ".");
}

void MiniPokerController::ShowResultJackpot() const {
  PlaySound("minipoker_jackpot");
  m_View->jackpotPicture.SetActive(true);
}

void MiniPokerController::ShowResultImg(int card_type) const { m_View->HandPicture(card_type).SetActive(true); }

}  // namespace zv
