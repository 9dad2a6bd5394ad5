// What a player would see and could touch at this moment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/draw/layout.h"

namespace zv {

// A snapshot: it is stale after the next frame.
class Sight {
 public:
  Sight();

  // Active, not clipped away, and with a resulting alpha above 0.
  bool IsVisible(const Node& node) const;
  // On screen, in units: of the node's own widgets, or else of its descendants'.
  Rect Bounds(const Node& node) const;
  // See Driver for what a target is. A hidden node is found only if nothing visible matches.
  Node Find(std::string_view target) const;
  // A point at which a finger would reach the node, as near its middle as may be.
  std::optional<Vec2> TapPoint(const Node& node) const;
  // Of every visible label, from back to front.
  std::vector<std::string> Texts() const;

 private:
  // What a node and its descendants have in m_Placed.
  struct Extent {
    int first = -1;
    int last = -1;
    std::optional<Rect> own;
    std::optional<Rect> all;
  };

  const Extent& ExtentOf(const Node& node) const;
  Node Topmost(const std::vector<Node>& nodes) const;
  std::vector<Node> Labelled(std::string_view text) const;

  std::vector<Placed> m_Placed;
  std::unordered_map<const NodeData*, Extent> m_Extents;
};

// Of the node's own first label or sprite, or else of its first descendant's.
std::optional<std::string> TextOf(const Node& node);
std::optional<std::string> SpriteOf(const Node& node);

}  // namespace zv
