// A panel orders a whole subtree against the rest of the scene, clips its children, or both. One to a node.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace zv {

class Panel : public Component {
 public:
  // Without a depth the subtree stays in its place in the panel around it.
  explicit Panel(std::optional<int> depth = std::nullopt) : m_Depth(depth) {}

  // Depths are absolute, however panels nest. Of two equal ones the later in the tree is on top.
  std::optional<int> Depth() const { return m_Depth; }
  void SetDepth(int depth) { m_Depth = depth; }

  // In the node's space. The node's own widgets are not clipped.
  const std::optional<Rect>& Clip() const { return m_Clip; }
  void SetClip(Vec2 size, Vec2 centre = {0, 0}) { m_Clip = Rect::Around(centre, size); }
  float Width() const { return m_Clip ? m_Clip->Size().x : 0; }

 private:
  void OnCreate() override;

  std::optional<int> m_Depth;
  std::optional<Rect> m_Clip;
};

}  // namespace zv
