/*
 * Runs the hint functions of Tiến Lên and Sam over the same hands, so that each table row shows
 * where the two games agree or part. Hands are written as text and turned into cards by Parse.
 * Where cards come back, Spell writes them out again, so their order is tested along with the
 * choice. One test covers sorting, one whether a hand can answer the table, and one how tapped
 * cards grow into a full play.
 */
#include <gtest/gtest.h>

#include "games/tables/sam/sam_suggestions.h"
#include "games/tables/tienlen/tienlen_suggestions.h"
#include "tests/games/tables/card_names.h"

namespace zv {
namespace {

TEST(Suggestions, SortingOrders) {
  // Three is lowest and two highest, with the suit deciding between equal ranks, so 3c goes before
  // 3h.
  EXPECT_EQ(Spell(SortListCard(Parse("3h 2c Ad 3c Kh"))), "3c 3h Kh Ad 2c");
  // Ace and two drop below the king here, in line with the runs of Sam, where Ac 2c 3c is a valid
  // one.
  EXPECT_EQ(Spell(sam::SortDay(Parse("Kh Ad 2c"))), "Ad 2c Kh");
}

TEST(Suggestions, MarkerLightsOnlyWithoutAnAnswer) {
  // True means that the hand holds an answer. Three pairs in a row, 4c 4h 5c 5h 6c 6h, beat 2h in
  // Tiến Lên but not in Sam, while four fives beat it in both. An empty table gives false.
  const struct {
    const char *hand, *table;
    bool inTienLen, inSam;
  } cases[] = {
      {"3c 9h", "9d", true, false},  // suits count only in Tiến Lên
      {"3c 9c", "9d", false, false},
      {"3c Ac", "Kh", true, true},
      {"Kh Ac", "Ad", false, false},
      {"2c", "Ah", true, true},
      {"2h", "2d", true, false},
      {"5h 5d 5s 5c", "2h", true, true},
      {"4c 4h 5c 5h 6c 6h", "2h", true, false},
      {"6c 6h 5c 5h 4c 4h", "2h", false, false},  // the hand's order matters
      {"8c 8h", "8s 8d", true, false},
      {"8c 8s", "8d 8h", false, false},
      {"Kc Kh", "As Ad", false, false},
      {"2c 2s", "As Ad", true, true},
      {"Ac Ah Kc Kh", "2s 2d", false, false},
      {"3c 3s 3d 3h", "2s 2d", true, true},
      {"Ac As Ad", "Kc Ks Kd", true, true},
      {"Ac As Ad", "2c 2s 2d", false, false},
      {"Jc Qc Kc Kh", "Js Qs Kd", true, false},  // the weaker king is dropped for the stronger
      {"Jc Qc Kc", "Js Qs Kd", false, false},
      {"Qc Kc Ac", "Js Qs Kd", true, true},
      {"Kc Ac 2c", "Js Qs Kd", false, false},
      {"6c 7c 8c 9c", "3h 4h 5h 6h", true, true},
      {"9c 8c 7c 6c", "3h 4h 5h 6h", false, false},
      {"3c 3h 4c 4h 5c 5h 6c 6h", "9c 9s 9d 9h", true, false},
      {"4c 4d 5c 5d 6c 6h", "4s 4h 5s 5h 6s 6d", true, false},
      {"4c 4d 5c 5d 6c 6s", "4s 4h 5s 5h 6d 6h", false, false},
      {"3c", "", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + " against " + c.table);
    EXPECT_EQ(tienlen::SuggestionPass(Parse(c.hand), Parse(c.table)), c.inTienLen);
    EXPECT_EQ(sam::SuggestionPass(Parse(c.hand), Parse(c.table)), c.inSam);
  }
}

TEST(Suggestions, TapsAreCompletedToACombination) {
  // An empty result means that nothing is offered: either no play fits, or, as with 5s tapped
  // against 4d, the tap already beats the table.
  const struct {
    const char *hand, *table, *tapped;
    const char *inTienLen, *inSam;
  } cases[] = {
      {"7c 7s 7d 7h", "", "7s", "", ""},
      {"7c 7s 7d 7h", "", "7s 7h", "7s 7h 7c", "7s 7h 7c"},
      {"7c 7s 7d 7h", "", "7s 7h 7c", "7c 7s 7d 7h", "7c 7s 7d 7h"},
      {"4c 5c 6c 7c", "", "5c 6c", "5c 6c 7c", "5c 6c 7c"},  // the last tap steers
      {"4c 5c 6c 7c", "", "6c 5c", "4c 5c 6c", "4c 5c 6c"},
      {"Qd Qh Kc Ac", "", "Kc Ac", "Kc Ac Qd", ""},
      {"Jc Qc Kc Ac", "", "Qc Kc", "Qc Kc Ac", "Ac Qc Kc"},
      {"Jc Qc Kc Ac", "", "Kc Qc", "Jc Qc Kc", "Jc Qc Kc"},
      {"Ac 2c 3c 4c", "", "2c 3c", "", "Ac 2c 3c"},
      {"4c Ac 2c 3c", "", "2c 3c", "", "2c 3c 4c"},
      {"4c 4h 5c 5h 6c 6h", "", "4c 4h 5c", "4c 4h 5c 5h 6c 6h", ""},
      {"4c 4h 5c 5h 6c 6h", "2d", "4c 4h", "4c 4h 5c 5h 6c 6h", ""},
      {"5h 5d 5s 5c", "2d", "5s", "5h 5d 5s 5c", "5h 5d 5s 5c"},
      {"5h 5d 5s 5c", "4d", "5s", "", ""},
      {"9c 9d 9h", "4s 4d", "9h", "9h 9c", "9h 9c"},
      {"9c 9d 9h", "4c 4s 4d", "9d", "9d 9c 9h", "9d 9c 9h"},
      {"5c 6c 7c 7h 8c", "3h 4h 5h", "6c", "5c 6c 7c", "5c 6c 7c"},
      {"6c 7c 8c", "3h 4h 5h", "6c", "", ""},  // once the seven has joined, the tap is the low end
      {"6c 8c 9c", "3h 4h 5h", "6c 8c", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tapped) + " of " + c.hand + " against " + c.table);
    const Cards hand = Parse(c.hand), table = Parse(c.table), tapped = Parse(c.tapped);
    // The last tap is also passed on its own, so a row needs at least one tapped card.
    EXPECT_EQ(Spell(tienlen::SuggetsSelectedCard(hand, table, tapped, tapped.back())), c.inTienLen);
    EXPECT_EQ(Spell(sam::SuggetsSelectedCard(hand, table, tapped, tapped.back())), c.inSam);
  }
}

}  // namespace
}  // namespace zv
