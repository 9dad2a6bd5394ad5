// Lets the finger carry a node about.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/widgets/touch_area.h"

namespace zv {

class Draggable : public TouchArea {
 public:
  // Without a target it moves its own node.
  explicit Draggable(Vec2 size, Node target = {}) : TouchArea(size), m_Target(std::move(target)) {}

  // Keeps the target's local position inside `limits`.
  void SetLimits(const Rect& limits) { m_Limits = limits; }
  Node Target() const { return m_Target ? m_Target : Owner(); }

  bool TakesDrag() const override { return true; }
  void OnDragStart(Vec2 pressPoint) override { m_Grip = Target().WorldPosition() - pressPoint; }
  void OnDrag(Vec2 point) override {
    const Node target = Target();
    target.SetWorldPosition(point + m_Grip);
    if (m_Limits) target.SetPosition(glm::clamp(target.Position(), m_Limits->min, m_Limits->max));
    Notify(onDrag, target);
  }
  void OnDragEnd() override { Notify(onDragEnd, Target()); }

  // After every step of a drag, and when the finger lets go.
  std::function<void(const Node& target)> onDrag;
  std::function<void(const Node& target)> onDragEnd;

 private:
  Node m_Target;
  std::optional<Rect> m_Limits;
  Vec2 m_Grip{0, 0};
};

}  // namespace zv
