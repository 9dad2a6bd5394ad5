/*
 * Draws kinds, paths and formations from the caller's Random and returns them as swimmers, keeping
 * no state. Schools and bosses follow a curved crossing, and a school shares one path, its fish
 * set apart by sideways shifts and head starts. A parade instead gives each fish its own straight
 * line and one common speed, which holds the figure together.
 */
#include "localserver/fishing/shoals.h"

#include <numbers>

#include "localserver/fishing/species.h"

namespace zv::server {
namespace {

constexpr Point kSeaReach{840, 540};
constexpr Point kMiddleReach{420, 230};
constexpr float kParadeSpeed = 1.9F;
constexpr double kParadeStart = 860;

// Where the ray from the centre at that angle leaves the sea, and then `beyond` more.
Point Offshore(double angle, double beyond) {
  const Point way = std::polar(1.0, angle);
  // The larger share marks the edge that the ray meets first: at angle 0 it gives 840, straight up
  // or down 540.
  const double out = 1 / std::max(std::abs(way.real()) / kSeaReach.real(), std::abs(way.imag()) / kSeaReach.imag());
  return way * (out + beyond);
}

// In from one side, through the middle and out at the other. Most come from the left or the right.
std::vector<Point> Crossing(Random& random, double margin, double wander) {
  // Either side is the base direction; four times in five the path starts within 0.45 radians of
  // it, otherwise within 1.3.
  const double angle = random.Int(0, 1) * std::numbers::pi + random.Real(-1, 1) * (random.Chance(0.8) ? 0.45 : 1.3);
  const Point from = Offshore(angle, margin);
  const Point to = Offshore(angle + std::numbers::pi + random.Real(-0.6, 0.6) * wander, margin);
  const Point middle{random.Real(-1, 1) * kMiddleReach.real(), random.Real(-1, 1) * kMiddleReach.imag()};
  // A smaller `wander` pulls the inner points towards the straight line between the ends.
  return {from, (from + middle * wander) / 2.0, (middle * wander + to / 3.0), to};
}

std::vector<Point> Shifted(std::vector<Point> points, Point by) {
  for (Point& point : points) point += by;
  return points;
}

// One behind another, or in a wedge behind the leader.
std::vector<Swimmer> School(Random& random, int type, int count, bool wedge) {
  const Species& species = kSpecies[type];
  const double gap = species.length * (wedge ? 0.75 : 1.1);
  // Rows behind the leader: a wedge of 5 has 2, with two fish in each, while a file of 5 has 4.
  const int rows = wedge ? count / 2 : count - 1;
  std::vector<Point> path = Crossing(random, species.length / 2 + (wedge ? rows * gap : 0), 1);
  const Point ahead = (path[1] - path[0]) / std::abs(path[1] - path[0]);
  // The start moves back by the depth of the school, so that the last row sets out from there with
  // no head start and the leader from the original start. Four fish in file with a gap of 66 get
  // 198, 132, 66 and 0.
  path[0] -= ahead * (rows * gap);

  std::vector<Swimmer> school;
  for (int i = 0; i < count; ++i) {
    const int row = wedge ? (i + 1) / 2 : i;
    const double aside = wedge ? row * gap * (i % 2 ? 0.7 : -0.7) : 0;
    // Multiplying the unit direction by an imaginary number turns it a quarter, so the shift is
    // square to the way they set out. The leader, in row 0, is not shifted.
    school.push_back({type, Shifted(path, ahead * Point{0, aside}), species.speed, (rows - row) * gap});
  }
  return school;
}

}  // namespace

std::vector<Swimmer> RandomShoal(Random& random) {
  const double draw = random.Real();
  // Three shoals in ten are small fish, 46 in a hundred middling, and the rest a single large
  // fish.
  if (draw < 0.3) {
    const int type = random.Int(0, kFirstMiddlingFish - 1);
    const int count = random.Int(4, 7);
    return School(random, type, count, random.Chance(0.5));
  }
  if (draw < 0.76) {
    const int type = random.Int(kFirstMiddlingFish, kFirstLargeFish - 1);
    return School(random, type, random.Int(1, 2), false);
  }
  return School(random, random.Int(kFirstLargeFish, kFirstBossFish - 1), 1, false);
}

Swimmer RandomBoss(Random& random) {
  const int type = random.Int(kFirstBossFish, kSpecies.size() - 1);
  // Wandering 0.4 keeps a boss's exit within 0.24 radians of straight across.
  return {type, Crossing(random, kSpecies[type].length / 2, 0.4), kSpecies[type].speed};
}

std::vector<Swimmer> Parade(int kind, Random& random) {
  std::vector<Swimmer> parade;
  // `place` is measured from the head of the procession, which marches to the right.
  const auto march = [&](int type, Point place) {
    // Places have no positive x, so each fish starts at -860 or further left, and those further
    // back simply have longer to swim.
    const Point from = place - kParadeStart;
    parade.push_back({type, {from, {kParadeStart + kSpecies[type].length / 2, from.imag()}}, kParadeSpeed});
  };
  const auto small = [&] { return random.Int(0, kFirstMiddlingFish - 1); };
  const auto middling = [&] { return random.Int(kFirstMiddlingFish, kFirstLargeFish - 1); };
  // The seven kinds just below the bosses, drawn anew for each giant, while a bank or ring keeps
  // one kind throughout.
  const auto giant = [&] { return random.Int(kFirstBossFish - 7, kFirstBossFish - 1); };

  if (kind == 1) {
    const int outer = small();
    const int inner = middling();
    for (const double side : {-1.0, 1.0}) {
      for (int i = 0; i < 16; ++i) march(outer, {-80.0 * i, 215 * side});
      for (int i = 0; i < 9; ++i) march(inner, {-40 - 145.0 * i, 140 * side});
    }
    for (int i = 0; i < 4; ++i) march(giant(), {-140 - 320.0 * i, 0});
    return parade;
  }
  constexpr int kInRing = 18;
  for (int ring = 0; ring < 3; ++ring) {
    // Rings of radius 205 with centres 500 apart leave 90 units between neighbours.
    const Point centre{-220 - 500.0 * ring, 0};
    const int guard = small();
    for (int i = 0; i < kInRing; ++i) march(guard, centre + std::polar(205.0, 2 * std::numbers::pi * i / kInRing));
    march(giant(), centre);
  }
  return parade;
}

}  // namespace zv::server
