// The slot machine's bonus game: the player picks one of three chests, and finds in it what the server has paid.
#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/frame_animation.h"
#include "engine/widgets/label.h"

namespace zv {

// It adds the chests "0", "1" and "2" to its node.
class BonusBoard : public Component {
 public:
  // Shows the board and ends once a chest has been picked and all are open. `onFound` runs when the prize is out.
  Sequence Play(int prize, std::function<void()> onFound);
  void Hide();
  void BoxBonusOnClick(int box);

 private:
  struct Box {
    Node plate;
    Handle<Label> value;
    Handle<FrameAnimation> lid;
    Node mark;
  };

  void OnCreate() override;

  std::vector<Box> m_Boxes;
  bool canClickBoxBonus = false;
  int idBoxBonusSelect = -1;
};

}  // namespace zv
