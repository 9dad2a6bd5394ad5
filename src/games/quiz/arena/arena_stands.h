// The stands in which the other players sit.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "games/quiz/arena/arena_seat.h"

namespace zv {

// A place depends only on the seed and on which places are free, so rebuilding a state seats everyone alike.
class ArenaStands {
 public:
  static constexpr int MAX_PLAYER_OTHER = 41;

  ArenaStands() = default;
  // Adds "stands".
  ArenaStands(const Node& parent, Vec2 at);

  // Empty when every place is taken.
  Handle<PlayerMIVOOther> Seat(const QuizPlayer& player, int64_t seed);
  // Keeps a place free for the player, until Clear.
  void Reserve(int64_t seed);
  // False if nobody of that name sits here.
  bool Remove(std::string_view userName);
  void Clear();

  Handle<PlayerMIVOOther> GetPlayerMIVOOtherByUserName(std::string_view userName) const;
  std::vector<Handle<PlayerMIVOOther>> Occupied() const;

 private:
  struct Place {
    Node anchor;
    Node placeholder;
    Handle<PlayerMIVOOther> seat;
  };
  static constexpr int kNone = -1;

  int PickFreePlace(int64_t seed) const;
  static void Vacate(Place& place);

  std::vector<Place> listPosPlayer;
  int idIronRandSeed = kNone;
};

}  // namespace zv
