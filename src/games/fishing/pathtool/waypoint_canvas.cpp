/*
 * Edits the tool's waypoints by touch and draws them with the line through them. OnPress and
 * OnMove only change the list; OnLateFrame compares it and the path type with what was last drawn
 * and rebuilds everything on a difference, so changes made by buttons show as well.
 */
#include "games/fishing/pathtool/waypoint_canvas.h"

#include "core/config/config.h"
#include "core/ui/pieces.h"

namespace zv {
namespace {

constexpr float kGrip = 24;
constexpr Vec2 kMarkSize{34, 34};
constexpr float kLineWidth = 3;

}  // namespace

Vec2 WaypointCanvas::ToWaypoint(Vec2 point) const {
  // Half a mark, 17 units, comes off each side so that marks stay whole inside the canvas.
  const Rect inside = Bounds().Grown(-kMarkSize / 2.0F);
  return glm::clamp(Owner().ToLocal(point), inside.min, inside.max) / kZoom;
}

void WaypointCanvas::OnPress(Vec2 point) {
  std::vector<Vec2>& waypoints = m_Tool->doPath->waypoints;
  const Vec2 at = ToWaypoint(point);
  const auto held =
      std::ranges::find_if(waypoints, [at](Vec2 other) { return glm::distance(other, at) * kZoom < kGrip; });
  // With no point in reach this is the old size, the index the new point gets below, so a drag
  // moves it at once. It must be taken before push_back, which can invalidate `held`.
  m_Held = held - waypoints.begin();
  if (held == waypoints.end()) waypoints.push_back(at);
}

void WaypointCanvas::OnMove(Vec2 point) {
  std::vector<Vec2>& waypoints = m_Tool->doPath->waypoints;
  // The list may have become shorter since the press.
  if (m_Held < waypoints.size()) waypoints[m_Held] = ToWaypoint(point);
}

void WaypointCanvas::OnLateFrame() {
  const std::vector<Vec2>& waypoints = m_Tool->doPath->waypoints;
  if (waypoints == m_DrawnPoints && m_Tool->pathType == m_DrawnType) return;
  m_DrawnPoints = waypoints;
  m_DrawnType = m_Tool->pathType;

  m_Drawing.DestroyChildren();
  const std::vector<Vec2> line = SamplePath(waypoints, m_DrawnType);
  for (size_t i = 1; i < line.size(); ++i) {
    const Vec2 piece = (line[i] - line[i - 1]) * kZoom;
    const Node node = m_Drawing.AddChild("line", line[i - 1] * kZoom).SetRotation(ConfigRecord::GetFishRotation(piece));
    node.Add<ColorRect>(Vec2{glm::length(piece), kLineWidth}, ui::kPaleGold)->SetPivot(kLeft);
  }
  for (size_t i = 0; i < waypoints.size(); ++i) {
    const Picture disc = ui::Toned("round", i == 0 ? ui::Tone::kJade : ui::Tone::kRed);
    const Node mark = ui::Image(m_Drawing, "waypoint", waypoints[i] * kZoom, disc, kMarkSize).Owner();
    ui::Caption(mark, std::to_string(i + 1), ui::kStrong.Sized(17));
  }
}

}  // namespace zv
