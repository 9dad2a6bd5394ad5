// Mini Poker's panel, with a name for each of its positions.
#pragma once

#include "engine/widgets/label.h"

namespace zv {

inline constexpr int kMiniPokerCards = 5;
inline constexpr int kMiniPokerBets = 3;

// The values of "card_type". A pair below jacks counts as a high card.
enum MiniPokerHand {
  HIGH_CARD,
  PAIR_J,
  TWO_PAIR,
  THREE_OF_KIND,
  STRAIGHT,
  FLUSH,
  FULL_HOUSE,
  FOUR_OF_A_KIND,
  STRAIGHT_FLUSH,
  ROYAL_FLUSH,
};

struct MiniPokerView {
  Node Bet(int index) const { return buttons.Child(index); }
  Node BetMark(int index) const { return Bet(index).Child(0); }
  Node CardMark(int position) const { return cards.Child(position).Child(0); }
  Node HandPicture(int hand) const { return hand >= PAIR_J && hand <= ROYAL_FLUSH ? result.Child(hand) : Node(); }

  Node root;

  Node board = root.Child(0);
  Node buttons = board.Child(0);
  Node close = buttons.Child(3);
  Node autoSpin = buttons.Child(4);
  Node autoMark = autoSpin.Child(0);
  Handle<Label> jackpot = board.Child(1).Get<Label>();
  Node lever = board.At("2/0");
  Node leverHint = lever.Child(0);
  Node cards = board.Child(3);
  Node covers = board.Child(4);
  Node result = board.Child(5);
  Handle<Label> amount = result.Child(0).Get<Label>();
  Node jackpotPicture = result.Child(10);
  Node openLog = board.Child(7);
  Node log = board.Child(8);
  Node logList = log.Child(0);
  Node guidePage = board.At("9/0");
};

void BuildMiniPoker(const Node& root);

}  // namespace zv
