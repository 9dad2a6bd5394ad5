/*
 * Turns the protocol's parameter objects into plain values. ReadFishList passes each element of
 * the list to ReadFish, which gives back either a complete entry or nothing, so callers never see
 * a half-read fish.
 */
#include "games/fishing/fishing_records.h"

#include "core/effects/fish_object_pool.h"

namespace zv {
namespace {

// At this size the smallest fish fills the screen.
constexpr float kLargestScale = 50;

// Looks only at the float members of the object itself. Arrays inside it pass unseen, which is why
// ReadFish also tests each point.
bool IsFinite(const ParamObject& object) {
  return std::ranges::all_of(object.Entries(), [](const ParamObject::Entry& entry) {
    const float* number = std::get_if<float>(&entry.value);
    return !number || std::isfinite(*number);
  });
}

std::optional<FishEntry> ReadFish(const ParamObject& entry) {
  const ParamArray& points = entry.GetArray("points");
  if (!IsFinite(entry) || !std::ranges::all_of(points, IsFinite)) return std::nullopt;
  // The clamp keeps the sign, so a scale of -80 becomes -50. It would let a NaN through, so the
  // finite test has to come first.
  FishEntry fish{.id = entry.GetInt("id"),
                 .type = entry.GetInt("fish_type"),
                 .startTime = entry.GetFloat("start_time"),
                 .speed = entry.GetFloat("speed"),
                 .scale = std::clamp(entry.GetFloat("scale"), -kLargestScale, kLargestScale)};
  if (fish.type < 0 || fish.type >= kFishTypes) return std::nullopt;
  for (const ParamObject& point : points) fish.points.emplace_back(point.GetFloat("x"), point.GetFloat("y"));
  return fish;
}

}  // namespace

std::vector<FishEntry> ReadFishList(const ParamObject& params) {
  std::vector<FishEntry> list;
  for (const ParamObject& entry : params.GetArray("list_fish")) {
    // A rejected fish is dropped alone, and the others keep their order.
    if (std::optional<FishEntry> fish = ReadFish(entry)) list.push_back(std::move(*fish));
  }
  return list;
}

FishingPlayer::FishingPlayer(const ParamObject& entry)
    : avatar(entry.GetString("avatar")),
      nickName(entry.GetString("nick_name")),
      money(entry.GetLong("money")),
      seat(entry.GetInt("seat")) {}

}  // namespace zv
