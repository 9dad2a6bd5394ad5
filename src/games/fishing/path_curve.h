// The smooth curve that a fish swims: a chain of cubic Bezier segments, resampled at an even spacing.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace zv {

// `t` is clamped to 0..1.
struct Bezier {
  static Vec2 EvaluateQuadratic(Vec2 a, Vec2 b, Vec2 c, float t);
  static Vec2 EvaluateCubic(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t);
};

// About one evaluation of the curve for every ten units of its length.
inline constexpr float kSwimResolution = 0.01F;

class PathCurve {
 public:
  // Starts as a small S, two units wide, around `centre`.
  explicit PathCurve(Vec2 centre);

  void AddSegment(Vec2 anchorPos);
  void AddPath(std::span<const Vec2> path);
  void SplitSegment(Vec2 anchorPos, int segmentIndex);
  // The last segment stays.
  void DeleteSegment(int anchorIndex);

  int NumSegments() const { return Count() / 3; }
  std::array<Vec2, 4> GetPointsInSegment(int i) const;
  int LoopIndex(int i) const { return (i + Count()) % Count(); }

  // Empty when the spacing is not positive, or the curve would take more samples than any fish could need.
  std::vector<Vec2> CalculateEvenlySpacedPoints(float spacing, float resolution) const;

  // Anchor, control, control, anchor, control, control, anchor and so on.
  std::vector<Vec2> points;

 private:
  int Count() const { return static_cast<int>(points.size()); }
};

}  // namespace zv
