/*
 * Moves an object along evenly spaced samples of a curve built from scaled waypoints, `speed`
 * samples a physics step while canMove is set. When the samples run out, it stops, rebuilds the
 * path and jumps to a random sample.
 */
#include "games/fishing/pathtool/path_creator.h"

#include "engine/scene/stage.h"
#include "games/fishing/fish_node.h"
#include "games/fishing/path_curve.h"

namespace zv {
namespace {

constexpr float kSpacing = 0.5F;

}  // namespace

void PathCreator::Restart() {
  lPath = doPath->waypoints;
  for (Vec2& point : lPath) point *= kUnitsPerWaypointUnit;
  id = 0;
  canMove = false;
  CreatePath();
}

void PathCreator::CreatePath() {
  PathCurve curve(Owner().Position());
  curve.AddPath(lPath);
  listpoint = curve.CalculateEvenlySpacedPoints(kSpacing, kSwimResolution);
  countTime = 0;
}

void PathCreator::OnPhysicsStep() {
  for (int i = 0; i < speed && canMove; ++i) Move();
}

void PathCreator::Move() {
  if (!canMove) return;
  if (id < std::ssize(listpoint)) {
    PlaceOnSample(Owner(), listpoint, id);
    countTime += kPhysicsStep;
  } else {
    countTime = 0;
    ChangeRandomSpeed();
    canMove = false;
  }
  ++id;
}

void PathCreator::ChangeRandomSpeed() {
  // CreatePath starts the curve at the object's position, so the object must be back at the first
  // sample before that call.
  if (!listpoint.empty()) Owner().SetPosition(listpoint.front());
  CreatePath();
  id = RandomInt(0, static_cast<int>(listpoint.size()));
  if (!listpoint.empty()) PlaceOnSample(Owner(), listpoint, id);
}

}  // namespace zv
