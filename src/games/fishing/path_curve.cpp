/*
 * Builds a chain of cubic segments that share their anchors, so n segments take 3n + 1 points, and
 * edits add or remove three at a time. Sampling walks the chain in small steps and sets a point
 * each time the travelled distance reaches the spacing.
 */
#include "games/fishing/path_curve.h"

namespace zv {
namespace {

// Twenty minutes of swimming, and some eight hundred screens.
constexpr size_t kMostSamples = 60'000;
constexpr float kLongestCurve = 1e6F;

Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }

// A zero vector comes back as zero, since dividing by its length would give NaN.
Vec2 Normalised(Vec2 vector) {
  const float length = glm::length(vector);
  return length > 0 ? vector / length : Vec2{0, 0};
}

// The length of the control polygon, which the curve never exceeds.
float NetLength(std::span<const Vec2> controls) {
  float length = 0;
  for (size_t i = 1; i < controls.size(); ++i) length += glm::distance(controls[i - 1], controls[i]);
  return length;
}

}  // namespace

Vec2 Bezier::EvaluateQuadratic(Vec2 a, Vec2 b, Vec2 c, float t) { return Lerp(Lerp(a, b, t), Lerp(b, c, t), t); }

Vec2 Bezier::EvaluateCubic(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  return Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
}

PathCurve::PathCurve(Vec2 centre)
    : points{centre + Vec2{-1, 0}, centre + Vec2{-0.5F, 0.5F}, centre + Vec2{0.5F, -0.5F}, centre + Vec2{1, 0}} {}

// Mirroring the last control point through the last anchor keeps the chain smooth there.
void PathCurve::AddSegment(Vec2 anchorPos) {
  // With the last control at (0.5, -0.5) and the last anchor at (1, 0), the new control is (1.5,
  // 0.5).
  const Vec2 mirrored = 2.0F * points.back() - points[points.size() - 2];
  points.insert(points.end(), {mirrored, (mirrored + anchorPos) / 2.0F, anchorPos});
}

void PathCurve::AddPath(std::span<const Vec2> path) {
  for (const Vec2 anchor : path) AddSegment(anchor);
}

void PathCurve::SplitSegment(Vec2 anchorPos, int segmentIndex) {
  if (segmentIndex < 0 || segmentIndex >= NumSegments()) return;
  // Falls between the two controls of the segment, so each stays beside its old anchor. In segment
  // 0 this is index 2, and the new anchor lands at index 3.
  const int at = segmentIndex * 3 + 2;
  points.insert(points.begin() + at, {Vec2{0, 0}, anchorPos, Vec2{0, 0}});
}

void PathCurve::DeleteSegment(int anchorIndex) {
  if (NumSegments() <= 1 || anchorIndex < 0 || anchorIndex >= Count()) return;
  // The index counts points, not anchors. An inner anchor goes with the control on either side.
  // The clamp handles the ends: of 7 points, anchor 0 removes 0 to 2, and anchor 6 removes 4 to 6.
  const auto first = points.begin() + std::clamp(anchorIndex - 1, 0, Count() - 3);
  points.erase(first, first + 3);
}

std::array<Vec2, 4> PathCurve::GetPointsInSegment(int i) const {
  const int first = 3 * i;
  return {points.at(first), points.at(first + 1), points.at(first + 2), points.at(LoopIndex(first + 3))};
}

std::vector<Vec2> PathCurve::CalculateEvenlySpacedPoints(float spacing, float resolution) const {
  const float longest = NetLength(points);
  // Written as a negated condition so that a NaN, which fails every comparison, also gives an
  // empty result.
  if (!(spacing > 0 && longest <= kLongestCurve && longest / spacing <= kMostSamples)) return {};

  std::vector<Vec2> samples{points.front()};
  Vec2 previous = points.front();
  float sinceSample = 0;
  for (int i = 0; i < NumSegments(); ++i) {
    const std::array<Vec2, 4> p = GetPointsInSegment(i);
    const float divisions = std::ceil((NetLength(p) / 2 + glm::distance(p[0], p[3])) * resolution * 10);
    // A segment whose points all coincide has 0 divisions, and the maximum keeps the step finite.
    const float step = 1 / std::max(divisions, 1.0F);
    // The test comes before the increment, so the last t may pass 1. Bezier clamps it to the end
    // of the segment.
    for (float t = 0; t <= 1;) {
      t += step;
      const Vec2 onCurve = Bezier::EvaluateCubic(p[0], p[1], p[2], p[3], t);
      sinceSample += glm::distance(previous, onCurve);
      while (sinceSample >= spacing) {
        // Far from the origin, rounding alone can add distance that the estimate above did not see.
        if (samples.size() > kMostSamples) return {};
        // What is left is the overshoot. With a spacing of 10, 7 units travelled and a step of 6,
        // the sum is 13, so the sample is set 3 units back from onCurve and those 3 count towards
        // the next. A long step may yield several samples.
        sinceSample -= spacing;
        previous = samples.emplace_back(onCurve + Normalised(previous - onCurve) * sinceSample);
      }
      previous = onCurve;
    }
  }
  return samples;
}

}  // namespace zv
