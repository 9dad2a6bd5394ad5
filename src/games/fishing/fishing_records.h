// The records of the fishing protocol, as plain values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/fishing/fish_node.h"
#include "wire/param_object.h"

namespace zv {

inline constexpr int kFishingSeats = 4;
inline constexpr int kNoFishingSeat = -1;

constexpr bool IsFishingSeat(int seat) { return seat >= 0 && seat < kFishingSeats; }

struct FishEntry {
  int id = 0;
  FishType type = 0;
  float startTime = 0;
  float speed = 1;  // units a physics step
  float scale = 1;
  std::vector<Vec2> points;
};

// The fish of "list_fish", without those of an unknown type or with a number that is not finite.
std::vector<FishEntry> ReadFishList(const ParamObject& params);

struct FishingPlayer {
  explicit FishingPlayer(const ParamObject& entry);

  std::string avatar;
  std::string nickName;
  int64_t money;
  int seat;  // not checked
};

}  // namespace zv
