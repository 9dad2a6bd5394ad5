/*
 * Edits one entry in the public fields and keeps the table in step with the file. Each operation
 * reads the file afresh, and those that change it write the whole table back. Deleting and sorting
 * also return the tool to the default entry.
 */
#include "games/fishing/pathtool/draw_path_manager.h"

#include <fmt/core.h>

#include "games/fishing/fish_node.h"

namespace zv {
namespace {

constexpr float kLeastSpeed = 1;

auto FindEntry(FishPathTable& table, std::string_view key) {
  return std::ranges::find(table, key, &FishPathTable::value_type::first);
}

}  // namespace

FishPath DrawPathManager::GetFishPathDefault_0() {
  FishPath entry{.name = "Path not found!!!"};
  idPath = 0;
  pathType = entry.pathType;
  note = entry.name;
  delay = entry.delay;
  speed = entry.speed;
  ClearPath();
  return entry;
}

// The file is read first, so that its other entries stay.
void DrawPathManager::SavePath() {
  fish_path = m_Files.LoadFishPath();
  const std::string key = idPath == 0 ? std::string(ID_PATH_NOT_FOUND) : std::to_string(idPath);
  FishPath entry;
  // Id 0 never stores the drawing: the default entry is written instead, and the waypoints are
  // cleared.
  if (idPath == 0) {
    entry = GetFishPathDefault_0();
  } else {
    // Raises the field itself, so the tool holds the same speed as the file.
    speed = std::max(speed, kLeastSpeed);
    entry = {note, delay, speed, pathType};
    for (const Vec2 waypoint : doPath->waypoints) entry.path.emplace_back(waypoint, 0);
  }
  // A known key keeps its place in the table, and a new one goes to the end.
  if (const auto old = FindEntry(fish_path, key); old != fish_path.end()) {
    old->second = std::move(entry);
  } else {
    fish_path.emplace_back(key, std::move(entry));
  }
  m_Files.SaveFishPath(fish_path);
}

void DrawPathManager::LoadPath() {
  fish_path = m_Files.LoadFishPath();
  const auto found = FindEntry(fish_path, std::to_string(idPath));
  if (found == fish_path.end()) {
    // Id 0 makes SavePath take its default branch.
    idPath = 0;
    return SavePath();
  }
  const FishPath& entry = found->second;
  note = entry.name;
  delay = entry.delay;
  speed = entry.speed;
  doPath->pathType = pathType = entry.pathType;
  // A copy apart from the waypoints, so later edits to the drawing do not alter it. PlayPath takes
  // its length from this copy.
  doPath->waypoints = path = std::vector<Vec2>(entry.path.begin(), entry.path.end());
}

void DrawPathManager::DeletePath() {
  fmt::print(stderr, "<===== Delete Path =====>{}\n", idPath);
  FishPathTable entries = ReadWithoutDefault();
  std::erase_if(entries, [key = std::to_string(idPath)](const auto& entry) { return entry.first == key; });
  Rewrite(std::move(entries));
}

void DrawPathManager::SortListPathById() {
  FishPathTable entries = ReadWithoutDefault();
  // Goes by position, not by the old number: keys "7" and "3" become "1" and "2". The default
  // entry is already out, so it uses up no number.
  for (size_t i = 0; i < entries.size(); ++i) entries[i].first = std::to_string(i + 1);
  Rewrite(std::move(entries));
}

FishPathTable DrawPathManager::ReadWithoutDefault() const {
  FishPathTable entries = m_Files.LoadFishPath();
  std::erase_if(entries, [](const auto& entry) { return entry.first.ends_with(ID_PATH_NOT_FOUND); });
  return entries;
}

void DrawPathManager::Rewrite(FishPathTable entries) {
  // The argument also resets the tool, so idPath is 0 from here on.
  entries.emplace(entries.begin(), ID_PATH_NOT_FOUND, GetFishPathDefault_0());
  // Saved before the member is replaced, so fish_path keeps its old table if writing throws.
  m_Files.SaveFishPath(entries);
  fish_path = std::move(entries);
}

Vec2 DrawPathManager::GenerateOutSidePoint() { return RandomPointOnBorder(kOutsideReach); }

// Until an entry has been loaded there is only the drawing to measure.
void DrawPathManager::PlayPath() const {
  const float length = PolylineLength(path.size() > 1 ? path : doPath->waypoints);
  // Length over speed gives the seconds: 3 units at a speed of 0.5 take 6. A speed of 0 or less
  // counts as 1.
  doPath->Play(pathType, length / (speed > 0 ? speed : kLeastSpeed));
}

Sequence DrawPathManager::PlayPath(float seconds) const {
  // The animation runs for its own duration, and the argument sets only how long the sequence
  // waits.
  doPath->Play();
  co_await Seconds(seconds);
}

}  // namespace zv
