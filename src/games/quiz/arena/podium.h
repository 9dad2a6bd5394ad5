// The winners of an arena match on their three steps.
#pragma once

#include <vector>

#include "engine/widgets/label.h"
#include "games/quiz/arena/arena_seat.h"

namespace zv {

class Podium {
 public:
  Podium() = default;
  // Adds "podium", hidden.
  explicit Podium(const Node& parent);

  void Show(const std::vector<Winner>& winners) const;
  void Hide() const { goFinishPanel.SetActive(false); }

 private:
  struct Step {
    Node winner;  // holds the rest
    Handle<PlayerMIVOOther> seat;
    Handle<Label> txtMoneyWinPlayerVictory;
    Handle<Label> txtExpPlayerVictory;
    Handle<Label> txtAnswerCorrecVictory;
    Handle<Label> txtTimePlayerVictory;
  };

  Node goFinishPanel;
  std::vector<Step> playersVictory;
};

}  // namespace zv
