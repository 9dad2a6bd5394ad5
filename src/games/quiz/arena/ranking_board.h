// The leaders of the running arena match, with how far each has climbed or fallen.
#pragma once

#include <vector>

#include "core/ui/marquee.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/quiz/arena/arena_records.h"

namespace zv {

class RankingBoard {
 public:
  RankingBoard() = default;
  // Adds "ranking".
  RankingBoard(const Node& parent, Vec2 at, Vec2 size);

  void Show(const std::vector<RankingEntry>& entries) const;

 private:
  struct Row {
    Handle<Sprite> ground;
    Node avatar;
    Handle<NickNameRunScroll> name;
    Handle<Label> questions;
    Handle<Label> time;
    Handle<Label> up;  // each on the node of its arrow
    Handle<Label> down;
  };

  static Row AddRow(const Node& board, int index, Vec2 at, Vec2 size);
  static void Fill(const Row& row, const RankingEntry& entry);

  std::vector<Row> listRankingCurrent;
  Node m_EmptyState;
};

}  // namespace zv
