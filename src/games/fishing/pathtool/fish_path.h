// One entry of the fish path file, and the table of them.
#pragma once

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/motion/waypoint_path.h"

namespace zv {

struct FishPath {
  // Throws if a member is missing or of the wrong type. Points are read flat, with z at 0.
  static FishPath FromJson(const nlohmann::ordered_json& node);
  nlohmann::ordered_json GetJsonObject() const;
  void Copy(const FishPath& source) { *this = source; }

  bool operator==(const FishPath&) const = default;

  std::string name;
  float delay = 0;
  float speed = 0;
  PathType pathType = PathType::kCatmullRom;
  std::vector<glm::vec3> path;
};

// By key, in the order in which they were added.
using FishPathTable = std::vector<std::pair<std::string, FishPath>>;

}  // namespace zv
