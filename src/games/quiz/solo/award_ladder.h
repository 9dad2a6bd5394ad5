// The ladder of the solo quiz: a row for each question with its award and answer time, and the player's rung.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/widgets/label.h"

namespace zv {

class AwardLadder {
 public:
  AwardLadder() = default;
  // Adds "ladder".
  AwardLadder(const Node& parent, Vec2 at, Vec2 size);

  // Rows beyond the awards keep what they showed.
  void Show(const std::vector<int64_t>& awards, int firstQuestion) const;
  // These two do nothing for a question that has no row.
  void SetTangMoc(int question) const;
  void SetTimeAnswer(int question, float seconds) const;
  void ResetTimeAnswer() const;

  Vec2 MarkerPosition() const { return tangMoc.WorldPosition(); }

 private:
  struct Row {
    Node node;  // named by its question's number
    Handle<Label> question;
    Handle<Label> award;
    Handle<Label> time;
    Node milestone;
  };

  const Row* FindRow(int question) const;
  // Null puts the marker out of sight.
  void MoveMarker(const Row* to) const;

  std::vector<Row> mocCauHoi;
  Node tangMoc;
};

}  // namespace zv
