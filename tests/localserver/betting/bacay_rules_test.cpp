/*
 * Fixes the rules of Ba Cây with small examples: how hands are scored and compared, how stakes are
 * settled against the banker, and who holds the bank next.
 */
#include "localserver/betting/bacay/bacay_rules.h"

#include <gmock/gmock.h>

#include "tests/games/tables/card_names.h"

namespace zv::server::bacay {
namespace {

using testing::ElementsAre;

TEST(BaCayRules, OrdersHandsByPointsThenBestCardWithThreeOfAKindOnTop) {
  // Points are the last digit of the sum, with 0 counting as 10: 9+8+3 is 20, so 10. On equal
  // points the best card decides, suit before rank, so 2h beats Ac.
  const std::pair<std::string_view, int> rising[] = {
      {"9d 9h 3s", 1}, {"9s 8s 2s", 9}, {"Ac 3s 5s", 9},  {"2h 9c 8c", 9}, {"2d 9h 8h", 9},
      {"9d 6s 4s", 9}, {"Ad 2s 6c", 9}, {"9s 8s 3s", 10}, {"As Ac Ah", 3}, {"4s 4c 4h", 2},
  };
  for (size_t i = 0; i < std::size(rising); ++i) {
    const Cards hand = Parse(rising[i].first);
    EXPECT_EQ(Points(hand), rising[i].second) << rising[i].first;
    for (size_t j = 0; j < std::size(rising); ++j) {
      EXPECT_EQ(Beats(hand, Parse(rising[j].first)), i > j) << rising[i].first << " and " << rising[j].first;
    }
  }
}

TEST(BaCayRules, SettlesAgainstTheBankerAsFarAsTheMoneyGoes) {
  std::vector<Player> players{{0, 1000, 100, Parse("As 2s 7s")},
                              {2, 1000, 0, Parse("Ah 2h 4h")},
                              {3, 1000, 50, Parse("Ac 2c 3c")},
                              {5, 1000, 30, Parse("5c 5h 5s")}};
  // Ten points are paid double and three of a kind triple: 200 + 90 - 50 leaves the banker 240
  // down.
  EXPECT_THAT(Settle(players, 2), ElementsAre(200, -240, -50, 90));
  EXPECT_EQ(NextBanker(players, 2), 5);

  players[1].funds = 190;
  players[2].funds = 20;
  // The banker's 190 and the 20 collected make 210: seat 0 takes its 200, and seat 5 gets the last
  // 10.
  EXPECT_THAT(Settle(players, 2), ElementsAre(200, -190, -20, 10));
  // Seat 2 has 7 points to the banker's 6, yet seat 3 keeps the bank.
  EXPECT_EQ(NextBanker(std::span(players).subspan(1, 2), 3), 3);
}

}  // namespace
}  // namespace zv::server::bacay
