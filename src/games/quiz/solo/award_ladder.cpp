/*
 * Builds a fixed set of rows once and refills them for each pack. Show names every row it fills
 * after its question number, and FindRow searches by that name, so the marker and the answer times
 * reach a row only after Show. A single marker image serves the whole ladder: MoveMarker sets it
 * on a row or parks it far away, and recolours all rows to match.
 */
#include "games/quiz/solo/award_ladder.h"

#include <fmt/core.h>

#include "core/ui/pieces.h"
#include "core/util/format_money.h"
#include "games/quiz/question.h"

namespace zv {
namespace {

constexpr int kRows = 15;
constexpr int kMilestoneEvery = 5;
constexpr int kLastMilestone = 30;
constexpr float kPadding = 12;
constexpr Vec2 kOutOfSight{0, -10000};
constexpr TextStyle kRowText = ui::kStrong.Sized(21);
constexpr std::string_view kNoAwards = "no_awards";

// True for 5, 10 and so on up to 30. 35 is past the last one, and 0 is excluded although it
// divides evenly.
bool IsMilestone(int64_t question) {
  return question > 0 && question <= kLastMilestone && question % kMilestoneEvery == 0;
}

}  // namespace

AwardLadder::AwardLadder(const Node& parent, Vec2 at, Vec2 size) {
  const Node board = ui::Board(parent, "ladder", at, size);
  // The padding comes off both sides before the split: a ladder 624 high leaves 600, which makes
  // cells of 40 and bands of 36.
  const Vec2 cell = (size - 2 * kPadding) / Vec2{1, kRows};
  const Vec2 band = cell - Vec2{0, 4};
  const float end = cell.x / 2 - 16;
  tangMoc = ui::Image(board, "rung_marker", kOutOfSight, "quiz/rung", band).Owner();
  // Until the room sends the first pack's awards.
  const Node empty = board.AddChild(kNoAwards);
  ui::Decal(empty, "ui/coin", {96, 96}, {0, 40});
  ui::Caption(empty, "Đang tải thang thưởng...", ui::kSmall.Sized(20).Wrap(size.x - 60), {0, -40});
  for (int i = 0; i < kRows; ++i) {
    // Centres the rows on the board: row 0 lies 7 cells to one side, row 7 in the middle and row
    // 14 7 cells to the other side.
    const Node row = board.AddChild("rung", {0, (static_cast<float>(i) - (kRows - 1) / 2.0F) * cell.y});
    mocCauHoi.push_back({row, ui::Text(row, "number", {-end, 0}, "", kRowText.Pivoted(kLeft).Fit(72)),
                         ui::Text(row, "award", {end, 0}, "", kRowText.Pivoted(kRight).Fit(104)),
                         ui::Text(row, "time", {-16, 0}, "", ui::kSmall.Sized(17).Fit(50)),
                         ui::Image(row, "milestone", {0, 0}, "quiz/milestone", band).Owner().SetActive(false)});
  }
}

void AwardLadder::Show(const std::vector<int64_t>& awards, int firstQuestion) const {
  for (int i = 0; i < std::min(std::ssize(mocCauHoi), std::ssize(awards)); ++i) {
    const Row& row = mocCauHoi[i];
    // Widened before adding, so a large first question can't overflow. With firstQuestion 6 the
    // rows run from 6 to 20.
    const int64_t question = int64_t{firstQuestion} + i;
    row.node.SetName(std::to_string(question));
    row.question->SetText(fmt::format("Câu {}", question));
    row.award->SetText(Dotted(awards[i]));
    row.time->SetText("");
    row.milestone.SetActive(IsMilestone(question));
  }
  // Without awards the loading notice stays up and the marker is left alone.
  if (awards.empty()) return;
  tangMoc.Parent().Find(kNoAwards).SetActive(false);
  // Has to follow the loop, because the row colours depend on which milestones were just switched
  // on.
  MoveMarker(nullptr);
}

void AwardLadder::SetTangMoc(int question) const {
  if (const Row* row = FindRow(question)) MoveMarker(row);
}

void AwardLadder::SetTimeAnswer(int question, float seconds) const {
  if (const Row* row = FindRow(question)) row->time->SetText(FormatSeconds(seconds));
}

void AwardLadder::ResetTimeAnswer() const {
  for (const Row& row : mocCauHoi) row.time->SetText("");
  MoveMarker(nullptr);
}

const AwardLadder::Row* AwardLadder::FindRow(int question) const {
  const auto row =
      std::ranges::find(mocCauHoi, std::to_string(question), [](const Row& each) { return each.node.Name(); });
  return row == mocCauHoi.end() ? nullptr : &*row;
}

// The marker is gold, so the row that stands on it is written dark.
void AwardLadder::MoveMarker(const Row* to) const {
  // The marker and the rows are children of the same board, so a row's position can be used as it
  // is.
  tangMoc.SetPosition(to ? to->node.Position() : kOutOfSight);
  for (const Row& row : mocCauHoi) {
    // With a null `to` no row matches, and all of them return to their ordinary colours.
    const Color ink = &row == to ? ui::kOnGold : row.milestone.Active() ? ui::kPaleGold : ui::kCream;
    row.question->SetTextColor(ink);
    row.award->SetTextColor(ink);
    row.time->SetTextColor(&row == to ? ui::kOnGold : ui::kMuted);
  }
}

}  // namespace zv
