// The six symbols of Bầu Cua. A symbol's id is its door, its face on a die and its value in the history.
#pragma once

#include <array>

#include "engine/draw/picture.h"

namespace zv {

// Nai, Bầu, Gà, Cá, Cua, Tôm.
inline constexpr int MAX_ITEM = 6;

inline constexpr int kBauCuaDiceCount = 3;

using BauCuaDice = std::array<int, kBauCuaDiceCount>;

inline Picture BauCuaSymbol(int id) { return "baucua/symbol_" + std::to_string(id); }

}  // namespace zv
