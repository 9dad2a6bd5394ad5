// What a Node handle points at. Only the engine includes this.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace zv {

class Panel;
class Widget;

class NodeData : public Tracked {
 public:
  explicit NodeData(std::string_view nodeName);
  ~NodeData() override;

  Affine Local() const { return {axis * (scale.x * squeeze), Vec2{-axis.y, axis.x} * scale.y, position}; }

  // Brings the subtree in line with the active flags and tells its components.
  void SyncActive();
  void Destroy();
  std::unique_ptr<NodeData> Detach();

  std::string name;
  NodeData* parent = nullptr;
  std::vector<std::unique_ptr<NodeData>> children;
  std::vector<std::unique_ptr<Component>> components;
  // The components that drawing needs, so that it never searches for them.
  std::vector<Widget*> widgets;
  Panel* panel = nullptr;

  Vec2 position{0, 0};
  Vec2 scale{1, 1};
  float rotation = 0;
  float turn = 0;
  Vec2 axis{1, 0};    // the direction of `rotation`
  float squeeze = 1;  // the cosine of `turn`
  float alpha = 1;
  // A button's answer to the finger; it affects drawing only.
  bool pressed = false;
  bool greyed = false;

  bool active = true;
  bool activeInTree = true;
  bool dying = false;
  // A sequence runs only while this is what it was at its start.
  unsigned sequenceEpoch = 0;

 private:
  void SpreadActive(std::vector<Component*>& affected);
  void MarkDying(std::vector<Component*>& affected);
  void RetireAll();
};

}  // namespace zv
