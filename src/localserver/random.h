// The server's chance. The standard distributions differ between libraries; these give one result for one seed.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace zv::server {

class Random {
 public:
  explicit Random(uint64_t seed) : m_Engine(seed) {}

  // From min to max, both included.
  int Int(int min, int max) {
    const auto count = static_cast<uint64_t>(int64_t{max} - min + 1);
    return static_cast<int>(min + static_cast<int64_t>(m_Engine() % count));
  }

  // From min up to, but not including, max.
  double Real(double min = 0, double max = 1) {
    const double unit = static_cast<double>(m_Engine() >> 11) * 0x1p-53;  // the 53 bits that a double holds
    return min + unit * (max - min);
  }

  bool Chance(double probability) { return Real() < probability; }

  template <typename Items>
  void Shuffle(Items& items) {
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last)
      std::swap(items[last], items[Int(0, last)]);
  }

  // `items` must not be empty.
  template <typename Items>
  const auto& Pick(const Items& items) {
    return items[Int(0, static_cast<int>(std::size(items)) - 1)];
  }

 private:
  std::mt19937_64 m_Engine;
};

}  // namespace zv::server
