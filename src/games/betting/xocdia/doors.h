// The six doors of Xóc Đĩa, in the order that every list by door has on the wire.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zv {

inline constexpr int kCoinCount = 4;
// A door's "type": on an exact number of red faces, which its "cua" gives, or on their being even (0) or odd (1).
inline constexpr int kExactDoor = 0;
inline constexpr int kParityDoor = 1;

struct XocDiaDoor {
  int type;
  int cua;
  std::string_view totalKey;
  std::string_view sellText;
};

inline constexpr std::array<XocDiaDoor, 6> kXocDiaDoors{{
    {kParityDoor, 0, "money_big_even", "Bán cửa Chẵn"},
    {kParityDoor, 1, "money_big_odd", "Bán cửa Lẻ"},
    {kExactDoor, 0, "money_small_0", "Bán cửa tiểu 4 đen"},
    {kExactDoor, 1, "money_small_1", "Bán cửa tiểu 3 đen"},
    {kExactDoor, 3, "money_small_3", "Bán cửa tiểu 3 đỏ"},
    {kExactDoor, 4, "money_small_4", "Bán cửa tiểu 4 đỏ"},
}};
inline constexpr size_t kEvenDoor = 0;
inline constexpr size_t kOddDoor = 1;

using DoorTotals = std::array<int64_t, kXocDiaDoors.size()>;

// Two red faces have no door.
constexpr std::optional<size_t> FindDoor(int type, int cua) {
  for (size_t door = 0; door < kXocDiaDoors.size(); ++door) {
    if (kXocDiaDoors[door].type == type && kXocDiaDoors[door].cua == cua) return door;
  }
  return std::nullopt;
}

}  // namespace zv
