// The quiz's top list on the lobby: its rows as the server sends them, and as they are shown.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "wire/param_object.h"

namespace zv {

struct TopPlayer {
  std::string nick;
  std::string avatar;
  int level = 0;
  std::array<int, 3> arenaWins{};  // by place
};

std::vector<TopPlayer> ReadTopList(const ParamArray& top);

// Adds the board "top_list" and returns its grid.
Node AddTopListBoard(const Node& parent, Vec2 at);
// Replaces the grid's rows; they appear one after another.
void ShowTopList(const Node& grid, const std::vector<TopPlayer>& players);

}  // namespace zv
