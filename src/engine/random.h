// A small seedable generator that gives the same numbers on every platform.
#pragma once

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/geometry.h"

namespace zv {

class Random {
 public:
  explicit Random(uint64_t seed) : m_State(seed) {}

  // From `min` up to but not including `end`; `min` when that range is empty.
  int Int(int min, int end) {
    if (end <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{end} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
  }

  float Float(float min, float max) {
    constexpr int kMantissaBits = 24;
    return min + (max - min) * static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
  }

  Vec2 InsideUnitCircle() {
    const float radius = std::sqrt(Float(0, 1));
    return Direction(Float(0, 360)) * radius;
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Int(0, i + 1)]);
  }

 private:
  // SplitMix64.
  uint64_t Next() {
    uint64_t z = m_State += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }

  uint64_t m_State;
};

}  // namespace zv
