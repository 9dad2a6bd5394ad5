/*
 * Walks the node tree depth first and lists its enabled widgets with everything they inherit, then
 * sorts them from back to front. The state is passed by value, so a node's changes reach its
 * descendants but not its siblings; only the panel counter and the list are shared.
 */
#include "engine/draw/layout.h"

#include <tuple>

#include "engine/scene/node_data.h"
#include "engine/scene/stage.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"

namespace zv {
namespace {

constexpr float kPressedBrightness = 0.82F;
constexpr float kPressedSink = 2;
constexpr float kGreyedBrightness = 0.5F;

// `state` arrives as the parent's and is handed on as this node's.
void Walk(const NodeData& node, Placed state, int& panelCount, std::vector<Placed>& placed) {
  state.world = state.world * node.Local();
  state.alpha *= node.alpha;
  // Factors multiply down the tree: a pressed node inside a greyed one has a brightness of 0.41.
  if (node.greyed) state.brightness *= kGreyedBrightness;
  if (node.pressed) {
    state.brightness *= kPressedBrightness;
    state.world.origin.y -= kPressedSink;
  }
  if (node.panel && node.panel->Depth()) {
    state.panelDepth = *node.panel->Depth();
    // Numbering panels in tree order keeps two of equal depth from mixing their widgets.
    state.panelOrder = ++panelCount;
    state.depth = 0;
  }

  for (Widget* widget : node.widgets) {
    // Set before the check below, so even a disabled widget passes its depth on to later widgets
    // and to the children.
    state.depth = widget->OwnDepth().value_or(state.depth);
    if (!widget->Enabled()) continue;
    state.widget = widget;
    state.revision = widget->Revision();
    placed.push_back(state);
  }

  // Comes after the node's own widgets, so the clip applies only to its children.
  if (node.panel && node.panel->Clip()) state.clip = state.clip.Intersection(state.world.Apply(*node.panel->Clip()));
  for (const auto& child : node.children) {
    if (child->active && child->alpha > 0) Walk(*child, state, panelCount, placed);
  }
}

}  // namespace

Rect Placed::VisibleBounds() const { return world.Apply(widget->Bounds()).Intersection(clip); }

void LayOut(const Node& root, std::vector<Placed>& placed) {
  placed.clear();
  int panelCount = 0;
  Walk(*root.Data(), {.clip = Stage::Current().VisibleArea()}, panelCount, placed);
  const auto behind = [](const Placed& a, const Placed& b) {
    return std::tie(a.panelDepth, a.panelOrder, a.depth) < std::tie(b.panelDepth, b.panelOrder, b.depth);
  };
  // Must be stable: widgets with equal keys stay in tree order.
  if (!std::ranges::is_sorted(placed, behind)) std::ranges::stable_sort(placed, behind);
}

}  // namespace zv
