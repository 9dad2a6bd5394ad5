/*
 * Tests Texas Hold'em from the bottom up: ranking of hands, sharing of pots, then whole hands
 * played through Hand. A round is played by calling Act for the seat that CurrentTurn names until
 * it names none. UncalledBet and Return then hand back what nobody matched, NextRound deals on,
 * and Settle pays out at the end. The last test lets bots play many random hands and counts the
 * chips.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "localserver/betting/poker/poker_bot.h"
#include "localserver/betting/poker/pots.h"
#include "tests/games/tables/card_names.h"

namespace zv::server::holdem {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;
using testing::UnorderedElementsAreArray;

// The big blind is twice this, and the expected amounts below build on 10 and 20.
constexpr int64_t kSmallBlind = 10;

std::vector<int> OrderedDeck() {
  std::vector<int> deck(52);
  std::iota(deck.begin(), deck.end(), 0);
  return deck;
}

// Seats are numbered from 0, and the last deals.
Hand Deal(const std::vector<int64_t>& stacks, const std::vector<int>& deck = OrderedDeck()) {
  std::vector<Player> players;
  // The size before the push is the index of the new player, which gives the seat numbers 0, 1, 2
  // and so on.
  for (const int64_t stack : stacks) players.push_back({static_cast<int>(players.size()), stack});
  return {players, kSmallBlind, deck};
}

TEST(HandRank, FindsTheBestFiveAndOrdersHandsFromWeakestToStrongest) {
  using enum HandType;
  // The rows must stay in rising order, as each is compared with the one above. The significant
  // cards are those that make the type. Kickers are left out of them but still count: with a pair
  // of twos, A K T beats A K 9.
  const struct {
    std::string_view cards;
    HandType type;
    std::string_view significant;
  } hands[] = {
      {"Kh Qd 9s 7c 4h 3d 2s", kHighCard, "Kh"},
      {"Qh Kd As 2c 3h 8d 7s", kHighCard, "As"},  // a straight does not turn the corner
      {"2h 2d As Kc 9h 7d 4s", kOnePair, "2h 2d"},
      {"2h 2d As Kc Th 7d 4s", kOnePair, "2h 2d"},
      {"Ah Ad 8s 6c 4h 3d 2s", kOnePair, "Ah Ad"},
      {"9h 9d 5s 5c 3h 3d 2s", kTwoPair, "9h 9d 5s 5c"},
      {"9h 9d 5s 5c 3h 3d 4s", kTwoPair, "9h 9d 5s 5c"},
      {"7h 7d 7s Ac Jh 3d 2s", kThreeOfKind, "7h 7d 7s"},
      {"Ah 2d 3s 4c 5h Kd Ks", kStraight, "Ah 2d 3s 4c 5h"},
      {"Ah 2d 3s 4c 5h 6d Ks", kStraight, "2d 3s 4c 5h 6d"},
      {"Ah Kd Qs Jc Th 9d 2s", kStraight, "Ah Kd Qs Jc Th"},
      {"2h 5h 6h 7h 9h 8d Jh", kFlush, "5h 6h 7h 9h Jh"},
      {"3h 3d 3s Ac Ah Kd Ks", kFullHouse, "3h 3d 3s Ac Ah"},
      {"4h 4d 4s 2c 2h Kd Qs", kFullHouse, "4h 4d 4s 2c 2h"},
      {"2h 2d 2s 2c Ah Ad As", kFourOfKind, "2h 2d 2s 2c"},
      {"As 2s 3s 4s 5s 6d Ks", kStraightFlush, "As 2s 3s 4s 5s"},
      {"9c Tc Jc Qc Kc Ad 2c", kStraightFlush, "9c Tc Jc Qc Kc"},
      {"9d Td Jd Qd Kd Ad As", kRoyalFlush, "Td Jd Qd Kd Ad"},
  };
  uint32_t weaker = 0;
  for (const auto& hand : hands) {
    SCOPED_TRACE(hand.cards);
    const RankedHand best = BestHand(Parse(hand.cards));
    EXPECT_EQ(best.type, hand.type);
    EXPECT_THAT(std::vector(best.cards.begin(), best.cards.begin() + best.significant),
                UnorderedElementsAreArray(Parse(hand.significant)));
    // The exchange hands over the strength of the previous row and stores this one for the next.
    // Equal strength fails too.
    EXPECT_GT(best.strength, std::exchange(weaker, best.strength));
  }
  // Suits do not break ties, and neither do the two cards outside the best five.
  EXPECT_EQ(BestHand(Parse("Ah Ad Ks Qc Jh 3d 2s")).strength, BestHand(Parse("As Ac Kh Qd Js 9d 8s")).strength);
  EXPECT_EQ(BestHand(Parse("7h 7d")).type, kOnePair);
}

TEST(Pots, SidePotsTiesAndOddChips) {
  // Each claim is the chips put in and the strength of the hand, which is empty for a player who
  // folded.
  const auto share = [](const std::vector<Claim>& claims) { return SharePots(claims); };
  // The pot splits into layers: 4 x 50 = 200 for the first, 3 x 50 = 150 for the second, and 2 x
  // 200 = 400 for the better of the last two.
  EXPECT_THAT(share({{50, 9}, {100, 5}, {300, 1}, {300, 2}}), ElementsAre(200, 150, 0, 400));
  // Of the 51 chips, the odd one goes to the earlier of the tied players.
  EXPECT_THAT(share({{11, {}}, {20, 5}, {20, 5}}), ElementsAre(0, 26, 25));
  EXPECT_THAT(share({{40, 7}, {100, 7}, {100, 3}, {70, {}}}), ElementsAre(80, 230, 0, 0));
  // The folded player put in 5 more than anyone left can match, and the remaining player wins
  // those as well.
  EXPECT_THAT(share({{5, 1}, {10, {}}}), ElementsAre(15, 0));
}

TEST(Holdem, TheBigBlindSpeaksLastBeforeTheFlopAndTheDealerAfterIt) {
  Hand hand = Deal({1000, 1000, 1000});
  // The fields are the seat, the amount to call, the least and the most that a raise may put in,
  // and whether calling takes the whole stack. Seat 2 deals, so seats 0 and 1 have posted the
  // blinds.
  EXPECT_THAT(hand.CurrentTurn(), Optional(FieldsAre(2, 20, 40, 1000, false)));
  ASSERT_TRUE(hand.Act(2, {Choice::kCall}) && hand.Act(0, {Choice::kCall}));
  EXPECT_THAT(hand.CurrentTurn(), Optional(FieldsAre(1, 0, 20, 980, false)));
  ASSERT_TRUE(hand.Act(1, {Choice::kCheck}));
  EXPECT_FALSE(hand.CurrentTurn());
  EXPECT_EQ(hand.NextRound().size(), 3U);
  EXPECT_EQ(hand.CurrentTurn()->seat, 0);
  EXPECT_EQ(hand.GatheredPot(), 60);

  Hand headsUp = Deal({1000, 1000});
  // With two players the dealer posts the small blind, so seat 1 opens before the flop and seat 0
  // after it.
  EXPECT_EQ(headsUp.SmallBlind().seat, headsUp.Dealer().seat);
  ASSERT_TRUE(headsUp.Act(1, {Choice::kCall}) && headsUp.Act(0, {Choice::kCheck}));
  headsUp.NextRound();
  EXPECT_EQ(headsUp.CurrentTurn()->seat, 0);
}

TEST(Holdem, RefusesWhatIsOutOfTurnOrOutOfBounds) {
  Hand hand = Deal({1000, 1000, 1000});
  EXPECT_FALSE(hand.Act(0, {Choice::kCall}));
  // With 20 to call, checking is not allowed, 39 is one short of the least raise, and 1001 is one
  // more than the stack.
  for (const Action action : {Action{Choice::kCheck},
                              {Choice::kRaise, 39},
                              {Choice::kRaise, 1001},
                              {Choice::kRaise, -40},
                              {static_cast<Choice>(7), 40}}) {
    EXPECT_FALSE(hand.Act(2, action));
  }
  EXPECT_EQ(hand.Pot(), 30);
  ASSERT_TRUE(hand.Act(2, {Choice::kRaise, 100}));
  // Seat 0 already has 10 in, so it owes 90, and must raise by at least the 80 that seat 2 went
  // above the big blind.
  EXPECT_EQ(hand.CurrentTurn()->raiseMin, 90 + 80);
}

TEST(Holdem, AShortAllInIsCalledButNotRaisedAgain) {
  Hand hand = Deal({120, 1000, 1000});
  // Seat 0 goes all in for 120 altogether, just 20 above the bet of 100 and short of a full raise
  // of 80. Seat 2 may therefore only put in the missing 20, so its least and most raise equal the
  // call.
  ASSERT_TRUE(hand.Act(2, {Choice::kRaise, 100}) && hand.Act(0, {Choice::kRaise, 110}) && hand.Act(1, {Choice::kCall}));
  EXPECT_THAT(hand.CurrentTurn(), Optional(FieldsAre(2, 20, 20, 20, false)));
}

TEST(Holdem, AllInsRunTheBoardOutAndEachWinsOnlyWhatTheyMatched) {
  Hand hand = Deal({100, 300, 1000}, Parse("Ah Ad Kh Kd Qh Qd 2s 7c 9s Jc 3c"));
  // Seat 2 bets 1000, but the largest stack against it is 300, so 700 of it is uncalled.
  ASSERT_TRUE(hand.Act(2, {Choice::kRaise, 1000}));
  EXPECT_TRUE(hand.CurrentTurn()->callIsAllIn);
  ASSERT_TRUE(hand.Act(0, {Choice::kCall}) && hand.Act(1, {Choice::kCall}));
  const std::optional<Hand::Refund> refund = hand.UncalledBet();
  ASSERT_THAT(refund, Optional(FieldsAre(2, 700)));
  // A bet that cannot go back stays in a pot of its own, which only its player can win.
  Hand kept = hand;
  hand.Return(*refund);
  for (Hand* board : {&hand, &kept}) {
    // Nobody has anyone left to bet against, so each new round must open without a turn.
    while (board->Round() < Hand::kRiver) {
      board->NextRound();
      EXPECT_FALSE(board->CurrentTurn());
    }
  }
  // Seat 0 wins 3 x 100, and seat 1 wins the 2 x 200 that seat 0 could not match.
  EXPECT_THAT(hand.Settle(), ElementsAre(300, 400, 0));
  EXPECT_THAT(kept.Settle(), ElementsAre(300, 400, 700));
}

TEST(Holdem, BotsPlayLegallyAndNoChipIsMadeOrLost) {
  // The fixed seed makes a failing game repeatable.
  Random random(1);
  std::vector<int> deck = OrderedDeck();
  for (int game = 0; game < 300; ++game) {
    std::vector<int64_t> stacks(random.Int(2, 7));
    // Stacks can be smaller than a blind, so that posting it already takes all a player has.
    for (int64_t& stack : stacks) stack = random.Int(1, 200);
    random.Shuffle(deck);
    Hand hand = Deal(stacks, deck);
    while (true) {
      while (const auto turn = hand.CurrentTurn()) ASSERT_TRUE(hand.Act(turn->seat, ChooseAction(hand, random)));
      // This comes before the check for the end, so that an uncalled bet also goes back after a
      // fold or on the river.
      if (const auto refund = hand.UncalledBet()) hand.Return(*refund);
      if (hand.PlayersLeft() == 1 || hand.Round() == Hand::kRiver) break;
      hand.NextRound();
    }
    hand.Settle();
    int64_t chips = std::accumulate(stacks.begin(), stacks.end(), int64_t{0});
    // Settle has to add the winnings to the stacks, or the sum would fall short by the pot.
    for (const Player& player : hand.Players()) chips -= player.stack;
    ASSERT_EQ(chips, 0) << "game " << game;
  }
}

}  // namespace
}  // namespace zv::server::holdem
