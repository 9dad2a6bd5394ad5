// How a Poker hand comes out: the community cards, the hint, a win by folds, and the showdown.

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/util/format_money.h"
#include "engine/motion/tween.h"
#include "games/betting/poker/poker_controller.h"
#include "games/tables/framework/card_motion.h"

namespace zv {

using namespace poker;

namespace {

constexpr float kHintDelay = 1;
constexpr float kFoldPayoutDelay = 1.8F;
constexpr float kOpenHandsDelay = 0.3F;
constexpr float kFirstWinnerDelay = 1.4F;
constexpr float kWinnerSeconds = 4;
constexpr float kPayoutFlightSeconds = 0.2F;

void OpenCards(CardController& cardController, int card_id) {
  cardController.SetCard52();
  cardController.SetVisible(true);
  FlipTo(cardController, card_id);
}

// Compares card ids, so an empty list of significant cards marks nothing.
bool IsPartOf(const MadeHand& hand, const CardController& card) {
  return std::ranges::count(hand.significant, card.mCardId) > 0;
}

}  // namespace

// Places are not checked here. ReadReveal ends at place 4 at the latest, and ReadRunningHand
// admits five cards at most for a start at 0.
void PokerController::OpenCommunityCards(const Reveal& reveal) {
  int position = reveal.first;
  for (const int card : reveal.cards) OpenCards(mCommunityCardController[position++], card);
}

void PokerController::OnOpenCard(const ParamObject& params) {
  // The round is worked out from the cards already on the table: no third card means the flop, no
  // fourth the turn, otherwise the river. Hiding or showing community cards elsewhere therefore
  // changes what the next reply is taken for.
  const bool flopShown = mCommunityCardController[kFlopCards - 1].IsActivite();
  const bool turnShown = mCommunityCardController[kTurnCard].IsActivite();
  const Reveal reveal = ReadReveal(params, !flopShown ? 1 : !turnShown ? 2 : 3);
  PlaySound("open_card");
  // Clears the places from the reveal onwards and leaves the earlier ones alone: for the turn,
  // places 3 and 4 are hidden and 0 to 2 stay open.
  for (int i = reveal.first; i < kCommunityCards; ++i) mCommunityCardController[i].SetVisible(false);
  OpenCommunityCards(reveal);
}

void PokerController::OnCardHint(const ParamObject& params) {
  const MadeHand hand = ReadHint(params);
  // The hand is copied into the callback because the local is gone when it runs. ShowHint asks
  // again whether the player is seated, as they may stand up during the delay.
  if (IsSeated() && !mCardsOnHand.empty()) Delay(kHintDelay, [this, hand] { ShowHint(hand); });
}

void PokerController::ShowHint(const MadeHand& hand) {
  if (!IsSeated()) return;
  // Each card is set either way, so the marks of an earlier hint go when a new one comes.
  for (const CardController* card : CardsOpenTo(mMySeat)) {
    card->SetEnableMask(card->IsActivite() && IsPartOf(hand, *card));
  }
  m_Own.handName->SetText(GetStringHandTypePoker(hand.type));
  m_Own.handNameBox.SetActive(true);
}

// The pointers lead into the controller's own card storage and are meant for use at once. The seat
// must be a real one, which is why ShowHint checks IsSeated before it passes mMySeat.
std::vector<CardController*> PokerController::CardsOpenTo(int seat) {
  std::vector<CardController*> cards{&CardOf(seat, 0), &CardOf(seat, 1)};
  for (CardController& card : mCommunityCardController) cards.push_back(&card);
  return cards;
}

void PokerController::OnFinishByFold(const ParamObject& params) {
  // Both reads come before the first change, so a bad reply throws with the table still as it was.
  const Payout payout = ReadPayout(params, "total_bet");
  const int64_t total = params.GetLong("money_finish");
  SetFightTurn(kNoSeat, 0);
  ControllCheckButtons(AutoAction::kNone);
  HideControls();
  // Stored at once and not left to the callback: if the seat is empty by then, the callback
  // returns before AddMoneyWinPotToUser can store the balance.
  if (payout.seat == mMySeat) Config.__MONEY__ = payout.update_total_money;
  GatherBetsInto(total);
  // The winner is looked up when the delay is over, since the seat may have changed in the
  // meantime.
  Delay(kFoldPayoutDelay, [this, payout] {
    const PlayerController* winner = PlayerAt(payout.seat);
    if (!winner) return;
    mTotalPotBetLabel.Owner().SetActive(false);
    AddMoneyWinPotToUser(payout);
    ShowBanner(*winner, Dotted(payout.totalMoneyWin));
  });
}

void PokerController::OnFinishMatch(const ParamObject& params) {
  const Showdown showdown = ReadShowdown(params, mMySeat);
  SetFightTurn(kNoSeat, 0);
  GatherBets();
  // The hands start to open after 0.3 seconds and the first winner is presented after 1.4, so the
  // cards are turning before any of them is marked.
  Delay(kOpenHandsDelay, [this, shown = showdown.shown] {
    for (const Showdown::ShownHand& hand : shown) OpenHand(hand);
  });
  // On the panel, so that it ends with it however the table is left.
  m_View.root.Start(DisplayWinner(showdown.winners));
}

// Both cards can be indexed without a check, as ReadShowdown refuses a shown hand with fewer than
// two.
void PokerController::OpenHand(const Showdown::ShownHand& hand) {
  for (int i = 0; i < kHoleCards; ++i) {
    CardController& card = CardOf(hand.seat, i);
    TweenPosition(card.m_GameObject, SlotPosition(hand.seat) + ShownCardOffset(i), kCardFlightSeconds);
    TweenScale(card.m_GameObject, 1, kCardFlightSeconds);
    OpenCards(card, hand.cards[i]);
  }
}

Sequence PokerController::DisplayWinner(std::vector<Showdown::Winner> winners) {
  co_await Seconds(kFirstWinnerDelay);
  for (const Showdown::Winner& winner : winners) {
    PresentWinner(winner);
    co_await Seconds(kWinnerSeconds);
  }
}

void PokerController::PresentWinner(const Showdown::Winner& winner) {
  // Takes the previous winner's marks off the hole cards of all seats. The community cards need no
  // such pass, since the last loop sets each of them anew.
  for (const CardController& card : mCardController) {
    card.SetEnableMask(false);
    card.setHightLight(false);
  }
  const PlayerController* player = PlayerAt(winner.payout.seat);
  if (!player) return;
  AddMoneyWinPotToUser(winner.payout);
  ShowBanner(*player, FormatMoney::formatShorter(winner.payout.totalMoneyWin),
             fmt::format("  (bộ [17FF19FF]{}[-])", GetStringHandTypePoker(winner.hand.type)));
  for (const CardController* card : CardsOpenTo(winner.payout.seat)) {
    const bool counts = IsPartOf(winner.hand, *card);
    card->SetEnableMask(counts);
    card->setHightLight(counts);
  }
}

void PokerController::AddMoneyWinPotToUser(const Payout& payout) {
  // Comes before the player check, so the own balance is updated even if there is no player to
  // animate.
  if (payout.seat == mMySeat) Config.__MONEY__ = payout.update_total_money;
  const Handle<PlayerController> player = mPlayerController[payout.seat];
  if (!player) return;
  PlaySound("to");
  ShowPot(payout.seat, player.Owner().Position(), payout.totalMoneyWin, mTotalPotBetLabel.Owner());
  // The captured handle is tested again after the flight, as the player may be gone by then. The
  // seat's pot label is hidden in either case.
  Delay(kPayoutFlightSeconds, [this, player, payout] {
    PlaySound("AnBaiRac");
    mPotBetLabel[payout.seat].Owner().SetActive(false);
    if (player) player->ShowMoneyChange(payout.update_money, payout.totalMoneyWin, kMoneyChangeSeconds);
  });
}

void PokerController::ShowBanner(const PlayerController& winner, std::string_view amount,
                                 std::string_view ending) const {
  m_Own.winnerBanner->SetText(
      fmt::format("[i][00FFFFFF]{}[-][/i] thắng: [FFFF00FF]{}[-]{}", winner.mNickName, amount, ending));
  m_Own.winnerBanner.Owner().SetActive(true);
}

}  // namespace zv
