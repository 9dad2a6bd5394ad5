// The fish of one table: where each swims, as its clients will show it. Its time stands still during a freeze.
#pragma once

#include <algorithm>
#include <complex>
#include <vector>

#include "localserver/clock.h"
#include "wire/param_object.h"

namespace zv::server {

// In the client's units, from the centre of its screen.
using Point = std::complex<double>;

// A fish that is yet to be released.
struct Swimmer {
  int type = 0;
  std::vector<Point> points;
  float speed = 1;
  double headStart = 0;  // units of its path that it has behind it
};

struct SeaFish : Swimmer {
  int id = 0;
  double setOut = 0;          // in the sea's time
  std::vector<Point> course;  // the curve through its points, as a polyline
  double length = 0;
};

class Sea {
 public:
  explicit Sea(const Clock& clock) : m_Clock(clock) {}

  // Returns the entries that tell a client of the new fish.
  ParamArray Release(const std::vector<Swimmer>& swimmers);
  ParamArray Entries() const;
  void Remove(int id);
  void Clear() { m_Fish.clear(); }

  // Null for a fish that has been caught or has ended its path.
  const SeaFish* Find(int id) const;
  std::vector<const SeaFish*> OnScreen() const;
  Point Position(const SeaFish& fish, double secondsFromNow = 0) const;

  void Freeze(double seconds);
  double FreezeLeft() const { return std::max(m_ThawsAt - m_Clock.Now(), 0.0); }

 private:
  double Now() const { return m_Clock.Now() + FreezeLeft() - m_FrozenSeconds; }
  double Travelled(const SeaFish& fish, double secondsFromNow = 0) const;
  bool HasLeft(const SeaFish& fish) const { return Travelled(fish) >= fish.length; }
  ParamObject Entry(const SeaFish& fish) const;

  const Clock& m_Clock;
  std::vector<SeaFish> m_Fish;
  int m_LastId = 0;
  double m_ThawsAt = 0;
  double m_FrozenSeconds = 0;  // of every freeze so far, with the whole of a running one
};

}  // namespace zv::server
