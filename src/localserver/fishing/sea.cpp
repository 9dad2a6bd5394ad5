/*
 * Turns released swimmers into fish with a fixed curve and a time of setting out, and works out
 * where each is from the sea's time whenever asked, so nothing is moved frame by frame. A freeze
 * only holds that time still. Find and OnScreen hand out pointers into the fish list, which hold
 * only until the next Release, Remove or Clear.
 */
#include "localserver/fishing/sea.h"

#include <algorithm>

namespace zv::server {
namespace {

constexpr double kStepsPerSecond = 50;
constexpr int kPiecesPerSegment = 12;
constexpr Point kScreenReach{620, 340};

// The client's curve: each segment mirrors the last control point, and puts its second halfway to the next point.
std::vector<Point> CourseThrough(const std::vector<Point>& points) {
  std::vector<Point> course{points.front()};
  // With the control on the start itself, the first segment comes out straight, and so does a
  // whole path of two points. There must be at least one point.
  Point control = points.front();
  for (size_t i = 1; i < points.size(); ++i) {
    const Point from = points[i - 1];
    const Point first = 2.0 * from - control;
    control = (first + points[i]) / 2.0;
    for (int piece = 1; piece <= kPiecesPerSegment; ++piece) {
      const double t = static_cast<double>(piece) / kPiecesPerSegment;
      const double u = 1 - t;
      course.push_back(u * u * u * from + 3 * u * t * (u * first + t * control) + t * t * t * points[i]);
    }
  }
  return course;
}

}  // namespace

ParamArray Sea::Release(const std::vector<Swimmer>& swimmers) {
  // Fish past the end of their path stay in the list until here, which is why the other methods
  // test for them.
  std::erase_if(m_Fish, [this](const SeaFish& fish) { return HasLeft(fish); });
  ParamArray entries;
  for (const Swimmer& swimmer : swimmers) {
    // A head start becomes an earlier setting out: 190 units at speed 1.9 make 95 units a second,
    // so 2 seconds ago. The speed must not be zero.
    SeaFish fish{swimmer, ++m_LastId, Now() - swimmer.headStart / (swimmer.speed * kStepsPerSecond),
                 CourseThrough(swimmer.points)};
    for (size_t i = 1; i < fish.course.size(); ++i) fish.length += std::abs(fish.course[i] - fish.course[i - 1]);
    entries.push_back(Entry(fish));
    m_Fish.push_back(std::move(fish));
  }
  return entries;
}

ParamArray Sea::Entries() const {
  ParamArray entries;
  for (const SeaFish& fish : m_Fish) {
    // A client would start a fish afresh that is past the end of the path as it has measured it.
    if (Travelled(fish, 1) < fish.length && !HasLeft(fish)) entries.push_back(Entry(fish));
  }
  return entries;
}

ParamObject Sea::Entry(const SeaFish& fish) const {
  ParamArray points;
  for (const Point point : fish.points) {
    points.push_back(
        ParamObject().PutFloat("x", static_cast<float>(point.real())).PutFloat("y", static_cast<float>(point.imag())));
  }
  ParamObject entry;
  entry.PutInt("id", fish.id).PutInt("fish_type", fish.type);
  entry.PutFloat("start_time", static_cast<float>(Now() - fish.setOut)).PutFloat("speed", fish.speed);
  entry.PutFloat("scale", 1).PutArray("points", std::move(points));
  return entry;
}

void Sea::Remove(int id) {
  std::erase_if(m_Fish, [id](const SeaFish& fish) { return fish.id == id; });
}

const SeaFish* Sea::Find(int id) const {
  const auto fish = std::ranges::find(m_Fish, id, &SeaFish::id);
  return fish == m_Fish.end() || HasLeft(*fish) ? nullptr : &*fish;
}

std::vector<const SeaFish*> Sea::OnScreen() const {
  std::vector<const SeaFish*> seen;
  for (const SeaFish& fish : m_Fish) {
    const Point at = Position(fish);
    if (std::abs(at.real()) < kScreenReach.real() && std::abs(at.imag()) < kScreenReach.imag()) seen.push_back(&fish);
  }
  return seen;
}

double Sea::Travelled(const SeaFish& fish, double secondsFromNow) const {
  return (Now() + secondsFromNow - fish.setOut) * fish.speed * kStepsPerSecond;
}

Point Sea::Position(const SeaFish& fish, double secondsFromNow) const {
  // Only the time after the thaw carries the fish on: looking 3 seconds ahead with 2 of freeze
  // left moves it by 1 second.
  double left = Travelled(fish, std::max(secondsFromNow - FreezeLeft(), 0.0));
  for (size_t i = 1; i < fish.course.size(); ++i) {
    const Point piece = fish.course[i] - fish.course[i - 1];
    const double length = std::abs(piece);
    // A fish beyond its whole course falls through the loop and stays at the last point.
    if (left < length) return fish.course[i - 1] + piece * (left / length);
    left -= length;
  }
  return fish.course.back();
}

void Sea::Freeze(double seconds) {
  // Adds only what the running freeze does not already cover, so it must read FreezeLeft before
  // the thaw moves. A freeze of 5 seconds with 2 left adds 3, and the sea's time does not jump.
  m_FrozenSeconds += seconds - FreezeLeft();
  m_ThawsAt = m_Clock.Now() + seconds;
}

}  // namespace zv::server
