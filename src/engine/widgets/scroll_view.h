// A window onto content that is larger than it: dragged with momentum, wheeled, or sprung to a position.
#pragma once

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/widgets/touch_area.h"

namespace zv {

enum class Axis { kHorizontal, kVertical };

// It clips its node's children, and moves `content`, one of them. The scroll is how far the content has moved from
// where it stood at first: positive upwards or rightwards. It goes as far as there is something drawn to see.
class ScrollView : public TouchArea {
 public:
  ScrollView(Vec2 size, Node content, Axis axis = Axis::kVertical)
      : TouchArea(size), m_Content(std::move(content)), m_Axis(axis == Axis::kHorizontal ? 0 : 1) {}

  const Node& Content() const { return m_Content; }
  float Scroll() const { return m_Scroll; }
  // Space kept beyond both ends of the content.
  void SetPadding(float padding) { m_Padding = padding; }
  void ScrollTo(float scroll);
  void ScrollToStart() { ScrollTo(0); }
  void ScrollToEnd();
  // Each second the distance left shrinks by e to the power of `strength`.
  void SpringTo(float scroll, float strength);

  bool TakesDrag() const override { return true; }
  void OnPress(Vec2 /*point*/) override { m_Velocity = 0; }
  void OnDragStart(Vec2 pressPoint) override;
  void OnDrag(Vec2 point) override;
  void OnDragEnd() override { m_Dragging = false; }
  bool OnWheel(float notches) override;

  // A thin bar shows where the window is, when there is more than it holds.
  bool Draws() const override { return m_Most > m_Least; }
  void Draw(Canvas& canvas) override;

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  void Measure();
  void MoveTo(float scroll);
  float Limited(float scroll) const { return std::clamp(scroll, m_Least, m_Most); }

  Node m_Content;
  int m_Axis;
  Vec2 m_Home{0, 0};
  float m_Padding = 4;
  float m_Scroll = 0;
  float m_Least = 0;
  float m_Most = 0;

  bool m_Dragging = false;
  float m_Grip = 0;
  float m_LastScroll = 0;
  float m_Velocity = 0;
  std::optional<float> m_SpringTarget;
  float m_SpringStrength = 0;
};

}  // namespace zv
