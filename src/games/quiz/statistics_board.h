// The player's quiz record, and the board and level bar that show it.
#pragma once

#include <array>
#include <cstdint>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "wire/param_object.h"

namespace zv {

struct QuizStatistics {
  struct Tally {
    int64_t correct = 0;
    int64_t total = 0;
  };

  static QuizStatistics Read(const ParamObject& params);

  std::array<int, 3> arenaWins{};  // first, second and third places
  Tally arena;
  Tally solo;
  int questionBest = 0;
  int exp = 0;
  int nextExp = 0;
  int level = 0;
};

class StatisticsBoard {
 public:
  // The two are placed apart: the level bar stays in sight while a question takes the board's place.
  Node AddBoard(const Node& parent, Vec2 at, Vec2 size);
  void AddLevelBar(const Node& parent, Vec2 at, float width);

  void ShowThongKe(const QuizStatistics& statistics) const;
  void ShowLevel(int level) const;

 private:
  Handle<Label> top1ArenaLb;
  Handle<Label> top2ArenaLb;
  Handle<Label> top3ArenaLb;
  Handle<Label> rateCorrectLb;
  Handle<Label> rateArenaLb;
  Handle<Label> rateSoloLb;
  Handle<Label> questionBestLb;
  Handle<Label> levelCurrentLb;
  Handle<Label> levelNextLb;
  Handle<Label> expLb;
  Handle<Sprite> progressBarLevel;
};

}  // namespace zv
