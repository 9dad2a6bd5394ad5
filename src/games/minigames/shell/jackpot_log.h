// The sheet that lists the last jackpots won in a game.
#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "wire/param_object.h"

namespace zv {

// Adds "jackpot_log", closed. Its child 0 is the scrolling list, which holds the grid of rows and a blank row.
Node AddJackpotLog(const Node& parent, Vec2 at, Vec2 size);

// Replaces the sheet's rows by the entries of a log reply.
void FillJackpotLog(const Node& sheet, const ParamObject& reply, std::string_view dateFormat);

}  // namespace zv
