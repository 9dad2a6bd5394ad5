// A preview object that swims its waypoints as a fish of the table would: along the smoothed, resampled curve.
#pragma once

#include <utility>
#include <vector>

#include "games/fishing/pathtool/draw_path_manager.h"

namespace zv {

class PathCreator : public Component {
 public:
  static constexpr float kUnitsPerWaypointUnit = 720;

  explicit PathCreator(Handle<WaypointPath> waypointPath) : doPath(std::move(waypointPath)) {}

  // Takes the waypoints as they are now, and waits at the beginning.
  void Restart();
  // From where the object is.
  void CreatePath();
  void Move();
  // Jumps to a random sample.
  void ChangeRandomSpeed();

  Handle<WaypointPath> doPath;
  std::vector<Vec2> listpoint;
  std::vector<Vec2> lPath;
  bool canMove = false;
  float countTime = 0;
  int id = 0;
  int speed = 1;  // samples a physics step

 private:
  void OnStart() override { Restart(); }
  void OnPhysicsStep() override;
};

}  // namespace zv
