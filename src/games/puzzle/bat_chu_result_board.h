// The board that ends a level: its stars, the pieces that were solved, and the reward.
#pragma once

#include <vector>

#include "core/ui/pieces.h"
#include "engine/widgets/label.h"
#include "games/puzzle/records.h"

namespace zv {

class BatChuResultBoard : public Component {
 public:
  void SetInfo(const PuzzleResult& result);
  void HideFx() const { fxResult.SetActive(false); }

  std::vector<Node> tickPices;
  std::vector<Node> stars;
  Handle<Label> txtDiamond, txtNextLevel;
  Node fxResult;

 private:
  Sequence ShowResult(int sumStar);
  Sequence Celebrate();
};

// The board's node also carries its SetEnableBoard.
Handle<BatChuResultBoard> AddResultBoard(const Node& root, ui::Action onNextLevel);

}  // namespace zv
