/*
 * Answers what is visible, where it is and where to touch it, from one layout of the stage. The
 * constructor stores the placed widgets from back to front and notes for each node which stretch
 * of that list it and its descendants take up. Visibility, bounds and the choice of the topmost
 * node are read from those extents, while TapPoint runs hit tests against the same list. Find and
 * TapPoint build on these, so their results agree with one another within a snapshot.
 */
#include "tools/drive/sight.h"

#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_area.h"

namespace zv {
namespace {

// Hidden nodes are collected as well; Find decides between them and the visible ones.
void CollectNamed(const Node& node, std::string_view name, std::vector<Node>& found) {
  if (node.Name() == name) found.push_back(node);
  for (int i = 0; i < node.ChildCount(); ++i) CollectNamed(node.Child(i), name, found);
}

std::vector<Node> Named(std::string_view name) {
  std::vector<Node> found;
  CollectNamed(Stage::Current().Root(), name, found);
  return found;
}

// "Shop/2/0" is looked up as "2/0" below every node named "Shop". A target without a slash gives
// nothing, and Find goes on to names.
std::vector<Node> AtPath(std::string_view path) {
  std::vector<Node> found;
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return found;
  for (const Node& panel : Named(path.substr(0, slash))) {
    if (const Node node = panel.At(path.substr(slash + 1))) found.push_back(node);
  }
  return found;
}

// A grid of points over the unit square, the middle first.
const std::vector<Vec2>& Samples() {
  static const std::vector<Vec2> samples = [] {
    // Odd, so that one sample is the exact middle: (7 + 0.5) / 15 = 0.5.
    constexpr int kAcross = 15;
    std::vector<Vec2> points;
    for (int i = 0; i < kAcross * kAcross; ++i)
      points.push_back((Vec2(i % kAcross, i / kAcross) + 0.5F) / float{kAcross});
    // Stable, so that points equally far from the middle keep their row order.
    std::ranges::stable_sort(points, {}, [](Vec2 point) { return glm::distance(point, Vec2(0.5F)); });
    return points;
  }();
  return samples;
}

const Label* VisibleLabel(const Placed& item) {
  const auto* label = dynamic_cast<const Label*>(item.widget);
  return label && !item.VisibleBounds().Empty() ? label : nullptr;
}

void Extend(std::optional<Rect>& bounds, const Rect& rect) { bounds = bounds ? bounds->Union(rect) : rect; }

}  // namespace

Sight::Sight() {
  LayOut(Stage::Current().Root(), m_Placed);
  for (int i = 0; i < std::ssize(m_Placed); ++i) {
    const Placed& item = m_Placed[i];
    // An empty label has no width but is there all the same.
    const Rect rect = item.world.Apply(item.widget->Bounds().Grown(Vec2(0.01F))).Intersection(item.clip);
    if (!rect.Empty()) Extend(m_Extents[item.widget->Owner().Data()].own, rect);
    // Each widget counts for its owner and every ancestor. As i only rises, first is set once and
    // last is overwritten each time. Both include widgets that are clipped away, while own and all
    // grow only by what is left after clipping.
    for (Node node = item.widget->Owner(); node; node = node.Parent()) {
      Extent& extent = m_Extents[node.Data()];
      if (extent.first < 0) extent.first = i;
      extent.last = i;
      if (!rect.Empty()) Extend(extent.all, rect);
    }
  }
}

const Sight::Extent& Sight::ExtentOf(const Node& node) const {
  static const Extent kNothing;
  const auto found = m_Extents.find(node.Data());
  return found == m_Extents.end() ? kNothing : found->second;
}

bool Sight::IsVisible(const Node& node) const {
  const Extent& extent = ExtentOf(node);
  // A node with no widgets in its subtree is visible if it is shown. One that has widgets needs at
  // least one that is not clipped away.
  return node.Shown() && (extent.first < 0 || extent.all);
}

Rect Sight::Bounds(const Node& node) const {
  const Extent& extent = ExtentOf(node);
  // A node with no visible widget gets a rectangle of no size at its position.
  return extent.own.value_or(extent.all.value_or(Rect::Around(node.WorldPosition(), {0, 0})));
}

Node Sight::Topmost(const std::vector<Node>& nodes) const {
  Node topmost;
  for (const Node& node : nodes) {
    // Nodes without widgets have a last of -1 and lose to any that have one. Among equals the
    // later node wins. If none is visible, the result is an empty node.
    if (IsVisible(node) && (!topmost || ExtentOf(node).last >= ExtentOf(topmost).last)) topmost = node;
  }
  return topmost;
}

// A text is often both a board's title and its button's: those on a button are meant first.
std::vector<Node> Sight::Labelled(std::string_view text) const {
  std::vector<Node> found;
  for (const Placed& item : m_Placed) {
    const Label* label = VisibleLabel(item);
    if (label && label->ReadableText() == text) found.push_back(label->Owner());
  }
  const auto offButton = [this](const Node& node) { return !node.GetInParents<Button>() || !TapPoint(node); };
  // Drops the labels off buttons only if some label is on a button that can be tapped; otherwise
  // all are kept.
  if (!std::ranges::all_of(found, offButton)) std::erase_if(found, offButton);
  return found;
}

Node Sight::Find(std::string_view target) const {
  // A path that matches ends the search, even if all its nodes are hidden.
  if (const std::vector<Node> onPath = AtPath(target); !onPath.empty()) {
    return Topmost(onPath) ? Topmost(onPath) : onPath.back();
  }
  const std::vector<Node> named = Named(target);
  if (Node node = Topmost(named)) return node;
  // A visible label with this text comes before a hidden node of this name, which is the last
  // resort below.
  if (Node node = Topmost(Labelled(target))) return node;
  return named.empty() ? Node() : named.back();
}

std::optional<Vec2> Sight::TapPoint(const Node& node) const {
  const Rect bounds = Bounds(node);
  if (!IsVisible(node) || bounds.Empty()) return std::nullopt;

  // Best is the control that carries the node; failing that, any point that nothing else has covered.
  const Node carrier = node.Get<TouchArea>() ? node : node.GetInParents<Button>().Owner();
  std::optional<Vec2> uncovered;
  for (const Vec2 sample : Samples()) {
    const Vec2 point = bounds.min + sample * bounds.Size();
    const int hit = HitTest(m_Placed, point);
    const Node touched = hit < 0 ? Node() : m_Placed[hit].widget->Owner();
    // With a carrier the touch must land on that very node; without one, on the node or something
    // inside it.
    if (carrier ? touched == carrier : touched.IsWithin(node)) return point;
    // For a node whose widgets start at 12, a hit at 8, or -1 for no hit, lies behind it and does
    // not cover it. A hit at 20 does, unless the node is inside what was touched. The first such
    // point is kept as the nearest to the middle, but the search goes on for a better one.
    if (!uncovered && (hit < ExtentOf(node).first || node.IsWithin(touched))) uncovered = point;
  }
  return uncovered;
}

std::vector<std::string> Sight::Texts() const {
  std::vector<std::string> texts;
  for (const Placed& item : m_Placed) {
    const Label* label = VisibleLabel(item);
    if (std::string text = label ? label->ReadableText() : ""; !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

// No label gives nullopt, an empty label gives "".
std::optional<std::string> TextOf(const Node& node) {
  const Handle<Label> label = node.GetInChildren<Label>();
  return label ? std::optional(label->ReadableText()) : std::nullopt;
}

std::optional<std::string> SpriteOf(const Node& node) {
  const Handle<Sprite> sprite = node.GetInChildren<Sprite>();
  return sprite ? std::optional(sprite->GetPicture().Name()) : std::nullopt;
}

}  // namespace zv
