// The path tool's object: the entry being edited, the operations on the file, and the preview.
//
// Its space is the screen's with a half-height of 1.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "engine/motion/waypoint_path.h"
#include "games/fishing/pathtool/save_load.h"

namespace zv {

// An editable list of waypoints, along which it can move its node.
class WaypointPath : public Component {
 public:
  // Its own animation, and one of another length and type.
  Tween Play() const { return Play(pathType, duration); }
  Tween Play(PathType type, float seconds) const {
    RemoveTweens(Owner());
    return TweenPath(Owner(), waypoints, type, seconds).Eased(ease);
  }

  std::vector<Vec2> waypoints;
  PathType pathType = PathType::kCatmullRom;
  Ease ease = Ease::kLinear;
  float duration = 3;
};

// An operation on the file throws PathFileError, and leaves the file as it was, if that is damaged or out of reach.
class DrawPathManager : public Component {
 public:
  static constexpr std::string_view ID_PATH_NOT_FOUND = "path_not_found";
  static constexpr Vec2 kScreenReach{kDesignSize.x / kDesignSize.y, 1};
  static constexpr Vec2 kOutsideReach{kScreenReach.x + 0.3F, kScreenReach.y + 0.3F};

  DrawPathManager(Handle<WaypointPath> waypointPath, SaveLoad files)
      : doPath(std::move(waypointPath)), m_Files(std::move(files)) {}

  // Resets the tool to the default entry, and returns that.
  FishPath GetFishPathDefault_0();
  void SavePath();
  // An id that the file lacks resets the tool and saves the default entry.
  void LoadPath();
  void DeletePath();
  // Renumbers the entries 1, 2, 3 and so on, in the order they have.
  void SortListPathById();

  void ClearPath() const { doPath->waypoints.clear(); }
  void RandomPath() const { doPath->waypoints = {GenerateOutSidePoint(), GenerateOutSidePoint()}; }
  static Vec2 GenerateOutSidePoint();

  void PlayPath() const;
  // Starts the waypoint path's own animation, and ends after that long.
  Sequence PlayPath(float seconds) const;

  int currentTab = 0;
  int idPath = 0;  // 0: the default entry
  std::string note;
  float delay = 0;
  float speed = 0;
  PathType pathType = PathType::kCatmullRom;
  std::vector<Vec2> path;  // of the entry loaded last
  Handle<WaypointPath> doPath;
  FishPathTable fish_path;

 private:
  FishPathTable ReadWithoutDefault() const;
  // Resets the tool, and writes the default entry followed by these.
  void Rewrite(FishPathTable entries);

  SaveLoad m_Files;
};

}  // namespace zv
