// Arithmetic on amounts that come from the server: it stops at the type's limits instead of overflowing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zv {

inline constexpr int64_t kMostMoney = std::numeric_limits<int64_t>::max();
inline constexpr int64_t kLeastMoney = std::numeric_limits<int64_t>::min();

constexpr int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? kMostMoney : kLeastMoney) : sum;
}

constexpr int64_t SaturatingSub(int64_t a, int64_t b) {
  int64_t difference = 0;
  return __builtin_sub_overflow(a, b, &difference) ? (b < 0 ? kMostMoney : kLeastMoney) : difference;
}

// Truncates towards zero; NaN gives 0.
template <class Number>
constexpr int ToInt(Number value) {
  using Limits = std::numeric_limits<int>;
  const auto wide = static_cast<double>(value);
  return wide == wide ? static_cast<int>(std::clamp<double>(wide, Limits::min(), Limits::max())) : 0;
}

}  // namespace zv
