// Where waypoints are drawn: a press adds one or picks one up, and a drag moves it.
#pragma once

#include <utility>
#include <vector>

#include "engine/motion/waypoint_path.h"
#include "engine/widgets/touch_area.h"
#include "games/fishing/pathtool/draw_path_manager.h"

namespace zv {

class WaypointCanvas : public TouchArea {
 public:
  // Screen units for one unit of the waypoints.
  static constexpr float kZoom = 205;

  // It draws the tool's waypoints under `drawing`, a child at its centre.
  WaypointCanvas(Vec2 size, Handle<DrawPathManager> tool, Node drawing)
      : TouchArea(size), m_Tool(std::move(tool)), m_Drawing(std::move(drawing)) {}

  void OnPress(Vec2 point) override;
  void OnMove(Vec2 point) override;

 private:
  void OnLateFrame() override;
  Vec2 ToWaypoint(Vec2 point) const;

  Handle<DrawPathManager> m_Tool;
  Node m_Drawing;
  size_t m_Held = 0;
  std::vector<Vec2> m_DrawnPoints;
  PathType m_DrawnType = PathType::kLinear;
};

}  // namespace zv
