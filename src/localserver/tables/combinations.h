// The sets of cards that may be played in the shedding games, what beats what, and what a bot would play.
#pragma once

#include <optional>
#include <vector>

namespace zv::server::shedding {

using Cards = std::vector<int>;

// In Sâm suits never count, there are no runs of pairs, and a straight may begin with the ace or the two.
enum class Family { kTienLen, kSam };

struct Combination {
  enum class Kind { kOfAKind, kStraight, kPairRun };

  Kind kind = Kind::kOfAKind;
  Cards cards;  // from the lowest
  int strength = 0;
};

bool IsTwo(int card);
// The three is lowest and the two highest; then Tép, Bích, Rô, Cơ.
int Power(int card);
Cards Sorted(Cards cards);

// Nothing unless the cards, which must all differ, make a playable set.
std::optional<Combination> Classify(Family family, const Cards& cards);
bool Beats(const Combination& play, const Combination& table);

// To lead, the longest set that holds the lowest card; to answer, the cheapest that beats the table, if any does.
std::optional<Combination> ChoosePlay(Family family, const Cards& hand, const std::optional<Combination>& table);

}  // namespace zv::server::shedding
