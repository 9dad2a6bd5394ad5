/*
 * Turns waypoints into a polyline and moves a node along it by distance. TweenPath samples the
 * path once and measures it; each step then turns progress into a length and walks the pieces to
 * find the point, so waypoints that lie far apart take longer to cross than close ones.
 */
#include "engine/motion/waypoint_path.h"

namespace zv {
namespace {

// Passes through `from` at t = 0 and `to` at t = 1; the outer two points only shape the bend.
Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
  return from + 0.5F * t *
                    (to - before +
                     t * (2.0F * before - 5.0F * from + 4.0F * to - after + t * (3.0F * (from - to) + after - before)));
}

Vec2 PointAlong(std::span<const Vec2> points, float distance) {
  for (size_t i = 1; i < points.size(); ++i) {
    const float piece = glm::distance(points[i - 1], points[i]);
    // With points at 0, 3 and 10 on a line, distance 5 leaves 2 of the second piece's 7, which is
    // 5 again. The strict test passes over pieces of no length, so nothing is divided by 0.
    if (distance < piece) return glm::mix(points[i - 1], points[i], distance / piece);
    distance -= piece;
  }
  return points.back();
}

}  // namespace

std::vector<Vec2> SamplePath(std::span<const Vec2> waypoints, PathType type, int resolution) {
  if (type == PathType::kLinear || waypoints.size() < 3) return {waypoints.begin(), waypoints.end()};
  const int last = static_cast<int>(waypoints.size()) - 1;
  // The path's ends have no outer neighbour, so the end waypoint is used twice.
  const auto at = [&](int i) { return waypoints[std::clamp(i, 0, last)]; };
  std::vector<Vec2> points;
  for (int i = 0; i < last; ++i) {
    for (int piece = 0; piece < resolution; ++piece) {
      const float t = static_cast<float>(piece) / static_cast<float>(resolution);
      points.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
    }
  }
  // Each stretch leaves out its end, which the next one adds as its start; the last has no next. 4
  // waypoints at resolution 10 make 31 points.
  points.push_back(waypoints.back());
  return points;
}

float PolylineLength(std::span<const Vec2> points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return length;
}

Tween TweenPath(const Node& node, std::span<const Vec2> waypoints, PathType type, float seconds, int resolution) {
  if (waypoints.empty()) return {};
  const std::vector<Vec2> points = SamplePath(waypoints, type, resolution);
  // The closure owns its points, so the caller's waypoints need not outlive the call.
  const auto step = [node, points, length = PolylineLength(points)](float t) {
    // An ease may dip below 0, and PointAlong needs a distance that is not negative.
    node.SetPosition(t == 1 ? points.back() : PointAlong(points, std::max(t, 0.0F) * length));
  };
  return TweenValue(node, seconds, step, TweenKind::kPosition);
}

}  // namespace zv
