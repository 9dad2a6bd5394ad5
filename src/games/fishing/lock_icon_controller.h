// A seat's lock reticle: an icon on the fish and a chain of dots from the gun. It hides when it is left alone.
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace zv {

// Its node sits on the gun, whose +y axis is the aim. There are at least two dots.
class LockIconController : public Component {
 public:
  LockIconController(Node icon, std::vector<Node> dots) : iconLock(std::move(icon)), listDot(std::move(dots)) {}

  // A world position.
  void SetFollowPos(Vec2 pos);
  void SetEnableIcon(bool value);

 private:
  void OnCreate() override { SetEnableIcon(false); }
  void OnFrame(float delta) override;

  Node iconLock;
  std::vector<Node> listDot;
  float countTime = 0;
  bool enable = false;
};

}  // namespace zv
