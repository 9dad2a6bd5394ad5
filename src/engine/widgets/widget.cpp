/*
 * Places widgets around their node and enters each in its node's data, where Gather finds them.
 * DrawnBounds walks down from a node, joining the rectangles of enabled widgets that draw, and
 * stays empty when none does.
 */
#include "engine/widgets/widget.h"

#include "engine/draw/canvas.h"
#include "engine/scene/node_data.h"
#include "engine/widgets/panel.h"

namespace zv {
namespace {

void Gather(const NodeData& node, const Affine& outer, std::optional<Rect>& bounds) {
  if (!node.active) return;
  const Affine transform = outer * node.Local();
  const auto add = [&](const Rect& local) {
    const Rect rect = transform.Apply(local);
    bounds = bounds ? bounds->Union(rect) : rect;
  };
  for (const Widget* widget : node.widgets) {
    if (widget->Enabled() && widget->Draws()) add(widget->Bounds());
  }
  // A clipping panel counts as its whole clip, and its children are passed over because they
  // cannot show outside it.
  if (node.panel && node.panel->Clip()) {
    add(*node.panel->Clip());
    return;
  }
  for (const auto& child : node.children) Gather(*child, transform, bounds);
}

}  // namespace

Rect Widget::Bounds() const {
  const Vec2 size = Size();
  // A width of 100 with a pivot of 0.5 starts at -50.
  const Vec2 min = m_Offset - size * m_Pivot;
  return {min, min + size};
}

void Widget::OnCreate() { Owner().Data()->widgets.push_back(this); }

void Panel::OnCreate() { Owner().Data()->panel = this; }

void ColorRect::Draw(Canvas& canvas) { canvas.Fill(Bounds(), GetColor()); }

std::optional<Rect> DrawnBounds(const Node& node) {
  std::optional<Rect> bounds;
  if (node) Gather(*node.Data(), {}, bounds);
  return bounds;
}

}  // namespace zv
