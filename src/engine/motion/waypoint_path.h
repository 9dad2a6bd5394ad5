// A path through waypoints, and a tween that moves a node along it at an even speed.
#pragma once

#include <span>
#include <vector>

#include "engine/motion/tween.h"

namespace zv {

enum class PathType { kLinear = 0, kCatmullRom = 1 };

// The path as a polyline; a curved one has `resolution` pieces between two waypoints.
std::vector<Vec2> SamplePath(std::span<const Vec2> waypoints, PathType type, int resolution = 10);
float PolylineLength(std::span<const Vec2> points);

// Moves the node's local position from the first waypoint to the last.
Tween TweenPath(const Node& node, std::span<const Vec2> waypoints, PathType type, float seconds, int resolution = 10);

}  // namespace zv
