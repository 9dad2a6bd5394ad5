// A player's profile board, with a row for each game played.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/widgets/label.h"
#include "wire/param_object.h"

namespace zv {

class UserStatisticController : public Component {
 public:
  // Fills the board and opens it. A bad record throws ParamError and changes nothing.
  void SetInfoUserStatistic(const ParamObject& record) const;

  Node avatar;
  Handle<Label> nickLabel;
  Handle<Label> moneyLabel;
  Handle<Label> idLabel;
  Node rows;
  Handle<Label> noRows;
  std::vector<Vec2> slots;
  Node normalLoginOnly;
};

// "3 / 10 (30%)": the wins, the games played and the share won, as every statistics board writes them.
std::string WinLine(int64_t win, int64_t lose, int64_t draw);

// Adds the closed board "statistics_board".
Handle<UserStatisticController> AddStatisticsBoard(const Node& lobby);

}  // namespace zv
