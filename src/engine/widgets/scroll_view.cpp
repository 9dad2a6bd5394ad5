/*
 * Moves the content along one axis by dragging, wheel, fling and spring, and draws a bar for its
 * place. Input sets the state, and OnLateFrame, after measuring the limits afresh, carries on the
 * movement: a spring target goes before the fling, and both wait while a drag lasts. MoveTo places
 * the content at m_Home plus the scroll, so a position set from outside is overwritten.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/draw/canvas.h"
#include "engine/scene/stage.h"
#include "engine/widgets/panel.h"

namespace zv {
namespace {

constexpr float kOverscrollGive = 0.35F;
constexpr float kFriction = 4;
constexpr float kReturnStrength = 14;
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.25F;
constexpr float kUnitsPerNotch = 90;
constexpr float kBarWidth = 3;
constexpr Color kBarColor{1, 1, 1, 0.28F};

}  // namespace

void ScrollView::OnCreate() {
  TouchArea::OnCreate();
  m_Home = m_Content.Position();
  const Handle<Panel> panel = Owner().Get<Panel>();
  (panel ? panel : Owner().Add<Panel>())->SetClip(Size());
}

void ScrollView::Measure() {
  const Rect window = Bounds();
  float least = 0;
  float most = 0;
  // Taking m_Scroll off gives the bounds at rest. For a window from -100 to 100, content reaching
  // down to -390 at rest and a padding of 10, m_Most becomes 300.
  if (const std::optional<Rect> content = DrawnBounds(m_Content)) {
    // Rounded, so that float noise from moving the content is not taken for a change.
    least = std::min(0.0F, std::round(window.max[m_Axis] - (content->max[m_Axis] - m_Scroll) - m_Padding));
    most = std::max(0.0F, std::round(window.min[m_Axis] - (content->min[m_Axis] - m_Scroll) + m_Padding));
    // The content starts where it stands: there is nothing to see before that but what really sticks out.
    if (m_Axis == 1 && -least <= m_Padding) least = 0;
    if (m_Axis == 0 && most <= m_Padding) most = 0;
  }
  if (std::abs(least - m_Least) > 1 || least == 0) Change(m_Least, least);
  if (std::abs(most - m_Most) > 1 || most == 0) Change(m_Most, most);
}

void ScrollView::MoveTo(float scroll) {
  Change(m_Scroll, scroll);
  Vec2 position = m_Home;
  position[m_Axis] += scroll;
  m_Content.SetPosition(position);
}

void ScrollView::ScrollTo(float scroll) {
  Measure();
  m_Velocity = 0;
  m_SpringTarget.reset();
  MoveTo(Limited(scroll));
}

void ScrollView::ScrollToEnd() {
  // ScrollTo measures too, but its argument is read before that.
  Measure();
  ScrollTo(m_Axis == 1 ? m_Most : m_Least);
}

void ScrollView::SpringTo(float scroll, float strength) {
  m_Velocity = 0;
  m_SpringTarget = scroll;
  m_SpringStrength = strength;
}

void ScrollView::OnDragStart(Vec2 pressPoint) {
  m_Dragging = true;
  m_SpringTarget.reset();
  m_Velocity = 0;
  m_LastScroll = m_Scroll;
  m_Grip = m_Scroll - Owner().ToLocal(pressPoint)[m_Axis];
}

void ScrollView::OnDrag(Vec2 point) {
  const float wanted = Owner().ToLocal(point)[m_Axis] + m_Grip;
  // Past a limit the content follows at 0.35 of the finger's way: 100 too far shows as 35.
  MoveTo(std::lerp(Limited(wanted), wanted, kOverscrollGive));
}

bool ScrollView::OnWheel(float notches) {
  const float step = notches * kUnitsPerNotch * (m_Axis == 1 ? -1.0F : 1.0F);
  // Added to the pending target, so that quick notches add up.
  SpringTo(Limited(m_SpringTarget.value_or(m_Scroll) + step), kReturnStrength);
  return true;
}

void ScrollView::OnLateFrame() {
  const float delta = Stage::Current().UnscaledDelta();
  if (!Owner().Shown() || delta <= 0) return;
  Measure();
  if (m_Dragging) {
    // Halving the old speed each frame means a finger that stops before letting go leaves almost
    // no fling. The check on delta above keeps the division valid.
    m_Velocity = std::lerp(m_Velocity, (m_Scroll - m_LastScroll) / delta, 0.5F);
    m_LastScroll = m_Scroll;
    return;
  }

  if (!m_SpringTarget && m_Scroll != Limited(m_Scroll)) SpringTo(Limited(m_Scroll), kReturnStrength);
  if (m_SpringTarget) {
    const float target = Limited(*m_SpringTarget);
    // The exponential makes the pull independent of the frame rate; at strength 14 about half the
    // distance is left after 0.05 seconds.
    const float left = (m_Scroll - target) * std::exp(-m_SpringStrength * delta);
    if (std::abs(left) < kRestingDistance) m_SpringTarget.reset();
    MoveTo(m_SpringTarget ? target + left : target);
  } else if (std::abs(m_Velocity) > kRestingSpeed) {
    MoveTo(m_Scroll + m_Velocity * delta);
    m_Velocity *= std::exp(-kFriction * delta);
  }
}

void ScrollView::Draw(Canvas& canvas) {
  Rect bar = Bounds();
  const float window = bar.Size()[m_Axis];
  const float length = window * window / (window + m_Most - m_Least);
  // On the vertical axis, a window of 200 with m_Most at 300 and m_Least at 0 gives a bar of 80
  // with 120 to travel: at the top for scroll 0, at the bottom for 300.
  bar.min[m_Axis] += (window - length) * (m_Most - Limited(m_Scroll)) / (m_Most - m_Least);
  bar.max[m_Axis] = bar.min[m_Axis] + length;
  if (m_Axis == 1) {
    bar.min.x = bar.max.x - kBarWidth;
  } else {
    bar.max.y = bar.min.y + kBarWidth;
  }
  canvas.Fill(bar, kBarColor);
}

}  // namespace zv
