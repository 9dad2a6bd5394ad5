/*
 * Checks the curve that fish paths are made of: how its list of points grows and shrinks, and how
 * it is cut into evenly spaced samples. Neighbouring segments share an anchor, so each one after
 * the first adds three points.
 */
#include "games/fishing/path_curve.h"

#include <gmock/gmock.h>

#include <limits>

namespace zv {
namespace {

PathCurve Through(const std::vector<Vec2>& points) {
  PathCurve curve(points.front());
  curve.AddPath(points);
  return curve;
}

TEST(PathCurve, SegmentsAreAddedSplitAndDeleted) {
  PathCurve curve({0, 0});
  curve.AddSegment({10, 0});
  // A new curve reaches one unit to either side of its centre, so segment 1 starts at (1, 0). Its
  // second control point lies midway between the first one and the end: (1.5 + 10) / 2 = 5.75 and
  // (0.5 + 0) / 2 = 0.25.
  EXPECT_EQ(curve.GetPointsInSegment(1), (std::array<Vec2, 4>{{{1, 0}, {1.5F, 0.5F}, {5.75F, 0.25F}, {10, 0}}}));

  const std::vector<Vec2> before = curve.points;
  curve.SplitSegment({4, 4}, 1);
  EXPECT_EQ(curve.points[6], Vec2(4, 4));
  curve.DeleteSegment(6);
  EXPECT_EQ(curve.points, before);
  // Index 6 is now the end anchor, and deleting it leaves a single segment. The last segment
  // cannot be deleted, so the call after this one changes nothing.
  curve.DeleteSegment(6);
  curve.DeleteSegment(0);
  EXPECT_EQ(curve.points, PathCurve({0, 0}).points);
}

TEST(PathCurve, SamplesLieOneSpacingApartFromEndToEnd) {
  const PathCurve curve = Through({{-800, 0}, {-200, 200}, {300, -150}, {800, 100}});
  const std::vector<Vec2> samples = curve.CalculateEvenlySpacedPoints(3, kSwimResolution);
  EXPECT_EQ(samples.front(), Vec2(-801, 0));
  EXPECT_LT(glm::distance(samples.back(), {800, 100}), 3);
  // The first few cut across the little loop at the start.
  for (size_t i = 3; i < samples.size(); ++i) ASSERT_NEAR(glm::distance(samples[i - 1], samples[i]), 3, 0.02) << i;
  // With a spacing longer than the whole curve, only the starting point is left.
  EXPECT_EQ(curve.CalculateEvenlySpacedPoints(5000, kSwimResolution).size(), 1);
}

TEST(PathCurve, WhatWouldNeverEndGivesNoSamples) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Besides spacings that make no progress, these are lengths that need far too many samples: 500
  // units at 1e-6 would take 500 million, and 1e9 units at 1 a billion.
  const std::pair<Vec2, float> cases[] = {{{500, 0}, 0},       {{500, 0}, -1}, {{500, 0}, NAN},    {{500, 0}, 1e-6F},
                                          {{3e38F, 0}, 1e30F}, {{1e9F, 0}, 1}, {{kInfinity, 0}, 1}};
  for (const auto& [end, spacing] : cases) {
    EXPECT_TRUE(Through({{0, 0}, end}).CalculateEvenlySpacedPoints(spacing, kSwimResolution).empty())
        << end.x << " " << spacing;
  }
}

}  // namespace
}  // namespace zv
