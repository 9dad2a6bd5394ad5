// Markers on points, for seeing where samples lie.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "core/scene/templates.h"

namespace zv {

// Puts a "DrawNode" instance at each given point and remembers it, so that all can be removed
// together. Further calls to CreateNode add to the markers already there.
class DrawNode : public CreateInstance<DrawNode> {
 public:
  void CreateNode(std::span<const Vec2> points, const Node& parentV) {
    for (const Vec2 point : points) listNode.push_back(Instantiate("DrawNode", parentV).SetPosition(point));
  }

  void DestroyAllNode() {
    // The list is emptied before the first marker is destroyed, so a second call finds nothing.
    for (const Node& marker : std::exchange(listNode, {})) marker.Destroy();
  }

  std::vector<Node> listNode;
};

}  // namespace zv
