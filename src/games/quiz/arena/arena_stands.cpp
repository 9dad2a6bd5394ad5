/*
 * Builds three tiers of places and swaps players' seats in and out of them. A place holds an
 * anchor, an empty-seat picture and a seat handle, and the handle being set is what marks it as
 * taken. Seat and Reserve both choose through PickFreePlace, which skips taken places and the
 * reserved index. Remove and Clear both free a place through Vacate, and Clear also drops the
 * reservation.
 */
#include "games/quiz/arena/arena_stands.h"

#include <fmt/core.h>

#include "core/ui/pieces.h"
#include "engine/random.h"
#include "games/quiz/flourish.h"

namespace zv {
namespace {

constexpr int kTiers[] = {14, 13, 14};
static_assert(kTiers[0] + kTiers[1] + kTiers[2] == ArenaStands::MAX_PLAYER_OTHER);
constexpr Vec2 kStep{89, 76};
constexpr float kTopTierY = 92;
constexpr SeatLook kLook{.diameter = 42, .width = 78, .textSize = 15};  // names keep a gap between seats

}  // namespace

ArenaStands::ArenaStands(const Node& parent, Vec2 at) {
  const Node stands = ui::Image(parent, "stands", at, "quiz/stands").Owner();
  float y = kTopTierY;
  for (const int count : kTiers) {
    for (int i = 0; i < count; ++i) {
      // Centres a tier on x = 0. With 14 places i = 0 gives -13 * 89 / 2 = -578.5 and i = 13 gives
      // 578.5; with 13 places i = 6 gives 0, so the middle tier stands half a step off the others.
      const float x = static_cast<float>(2 * i + 1 - count) * kStep.x / 2;
      const Node anchor = stands.AddChild(fmt::format("anchor_{}", listPosPlayer.size()), {x, y});
      listPosPlayer.push_back({anchor, ui::Image(anchor, "empty_seat", {0, 0}, "quiz/empty_seat").Owner()});
    }
    y -= kStep.y;
  }
}

int ArenaStands::PickFreePlace(int64_t seed) const {
  std::vector<int> free;
  for (int i = 0; i < std::ssize(listPosPlayer); ++i) {
    if (!listPosPlayer[i].seat && i != idIronRandSeed) free.push_back(i);
  }
  return free.empty() ? kNone : free[Random(static_cast<uint64_t>(seed)).Int(0, static_cast<int>(free.size()))];
}

Handle<PlayerMIVOOther> ArenaStands::Seat(const QuizPlayer& player, int64_t seed) {
  const int index = PickFreePlace(seed);
  if (index == kNone) return {};
  Place& place = listPosPlayer[index];
  place.placeholder.SetActive(false);
  place.seat = AddArenaSeat(place.anchor, "seat", {0, 0}, kLook);
  place.seat->Init(player);
  place.seat.Owner().Add<PopIn>(0.5F);
  return place.seat;
}

void ArenaStands::Reserve(int64_t seed) {
  // With no free place, an earlier reservation stands. A second call picks another place, since
  // the reserved one is skipped, and thereby frees the first.
  if (const int index = PickFreePlace(seed); index != kNone) idIronRandSeed = index;
}

bool ArenaStands::Remove(std::string_view userName) {
  const Handle<PlayerMIVOOther> seat = GetPlayerMIVOOtherByUserName(userName);
  if (!seat) return false;
  // The search cannot miss, because the handle was just read from this same list.
  Vacate(*std::ranges::find(listPosPlayer, seat, &Place::seat));
  return true;
}

void ArenaStands::Clear() {
  for (Place& place : listPosPlayer) {
    if (place.seat) Vacate(place);
  }
  idIronRandSeed = kNone;
}

void ArenaStands::Vacate(Place& place) {
  place.placeholder.SetActive(true);
  // Empties the handle before DestroyGo runs, so the place already counts as free by then.
  std::exchange(place.seat, {})->DestroyGo();
}

Handle<PlayerMIVOOther> ArenaStands::GetPlayerMIVOOtherByUserName(std::string_view userName) const {
  for (const Place& place : listPosPlayer) {
    if (place.seat && place.seat->GetUserName() == userName) return place.seat;
  }
  return {};
}

std::vector<Handle<PlayerMIVOOther>> ArenaStands::Occupied() const {
  std::vector<Handle<PlayerMIVOOther>> seats;
  for (const Place& place : listPosPlayer) {
    if (place.seat) seats.push_back(place.seat);
  }
  return seats;
}

}  // namespace zv
