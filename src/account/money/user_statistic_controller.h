// A player's profile board, with a row for each game played.
#pragma once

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

// Adds the closed board "statistics_board".
Handle<UserStatisticController> AddStatisticsBoard(const Node& lobby);

}  // namespace zv
