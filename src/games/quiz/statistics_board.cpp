/*
 * Reads the quiz record out of a reply and writes it to the board and the level bar. AddBoard and
 * AddLevelBar create the widgets, and both must have run before ShowThongKe, which uses the
 * handles of each without a check. ShowLevel needs only the level bar, so a new level can be shown
 * without a full record.
 */
#include "games/quiz/statistics_board.h"

#include <fmt/core.h>

#include "core/ui/pieces.h"
#include "core/util/saturating.h"

namespace zv {
namespace {

constexpr float kMargin = 26;
constexpr float kGap = 10;
constexpr float kBadge = 40;

std::string FormatRate(QuizStatistics::Tally tally, char separator) {
  // Keeps the division below away from a total of 0. Otherwise 3 correct out of 4 with a space as
  // separator gives "3/4 (75%)".
  if (tally.total < 1) return fmt::format("0/0{}(0%)", separator);
  const int percent = ToInt(static_cast<float>(tally.correct) * 100 / static_cast<float>(tally.total));
  return fmt::format("{}/{}{}({}%)", tally.correct, tally.total, separator, percent);
}

// A well with a picture on its left, and a caption above the value that it returns.
Handle<Label> AddFigure(const Node& board, std::string_view name, const Rect& place, const Picture& icon,
                        std::string_view caption) {
  constexpr float kIconRoom = 64;
  const Vec2 size = place.Size();
  const Node well = ui::Image(board, name, place.Centre(), "ui/well", size).Owner();
  const float room = size.x - kIconRoom - kGap;
  // Centres the text in what the picture leaves free. In a well 204.5 wide the room is 130.5, so
  // the text spans -38.25 to 92.25: 64 from the left edge and 10 from the right.
  const float x = (kIconRoom - kGap) / 2;
  ui::Decal(well, icon, {50, 50}, {(kIconRoom + kGap - size.x) / 2, 0});
  Handle<Label> value = ui::Caption(well, "", ui::kAmount.Sized(30).Wrap(room, size.y - 42), {x, -13});
  ui::Caption(well, caption, ui::kSmall.Fit(room), {x, size.y / 2 - 20});
  return value;
}

Handle<Label> AddLevelBadge(const Node& bar, std::string_view name, float x, ui::Tone tone) {
  const Node badge = ui::Image(bar, name, {x, 0}, ui::Toned("round", tone), Vec2(kBadge)).Owner();
  return ui::Caption(badge, "", ui::kHeading.Sized(19).Fit(kBadge - 8));
}

}  // namespace

QuizStatistics QuizStatistics::Read(const ParamObject& params) {
  // Tallies are filled by position, the correct answers first and the total second. Swapped, they
  // would still compile.
  return {.arenaWins = {params.GetInt("arena_win_1"), params.GetInt("arena_win_2"), params.GetInt("arena_win_3")},
          .arena = {params.GetInt("arena_total_answer_correct"), params.GetInt("arena_total_answer")},
          .solo = {params.GetInt("solo_total_answer_correct"), params.GetInt("solo_total_answer")},
          .questionBest = params.GetInt("question_best"),
          .exp = params.GetInt("exp"),
          .nextExp = params.GetInt("next_exp"),
          .level = params.GetInt("level")};
}

Node StatisticsBoard::AddBoard(const Node& parent, Vec2 at, Vec2 size) {
  constexpr float kTitleRoom = 36;
  Node board = ui::Board(parent, "statistics", at, size, "THÀNH TÍCH");
  // The title takes 36 at the top and the margin 26 on the other three sides, so a board of 900 by
  // 264 keeps 848 by 202.
  const Vec2 inner = size - Vec2{2 * kMargin, kTitleRoom + kMargin};
  const auto cell = [&](int row, int column, int columns) {
    // One gap is added before the division and taken off each cell again, so that gaps fall only
    // between cells. A width of 848 gives four cells of 204.5 or three of 276, each 10 apart.
    const Vec2 step = (inner + kGap) / Vec2(columns, 2);
    // Y grows upwards, so row 0 takes the upper half. On a board 264 high it spans 0 to 96, and
    // row 1 spans -106 to -10.
    const Vec2 corner = Vec2(kMargin) - size / 2.0F + step * Vec2(column, 1 - row);
    return Rect{corner, corner + step - kGap};
  };
  top1ArenaLb = AddFigure(board, "arena_first", cell(0, 0, 4), "icon/medal_1", "Hạng nhất");
  top2ArenaLb = AddFigure(board, "arena_second", cell(0, 1, 4), "icon/medal_2", "Hạng nhì");
  top3ArenaLb = AddFigure(board, "arena_third", cell(0, 2, 4), "icon/medal_3", "Hạng ba");
  questionBestLb = AddFigure(board, "question_best", cell(0, 3, 4), "quiz/summit", "Câu kỷ lục");
  rateCorrectLb = AddFigure(board, "rate_all", cell(1, 0, 3), "quiz/target", "Trả lời đúng");
  rateSoloLb = AddFigure(board, "rate_solo", cell(1, 1, 3), "quiz/bulb", "Chơi đơn");
  rateArenaLb = AddFigure(board, "rate_arena", cell(1, 2, 3), "icon/trophy", "Đấu trường");
  return board;
}

void StatisticsBoard::AddLevelBar(const Node& parent, Vec2 at, float width) {
  // The fill runs slightly under the badges, so no gap shows at its ends. For a width of 284 it is
  // 212 long and reaches 106 each way, while the badges begin at 102.
  const float length = width - 2 * kBadge + 8;
  const Node bar = ui::Image(parent, "level", at, "ui/track", {length + 6, 26}).Owner();
  progressBarLevel = ui::Image(bar, "level_fill", {0, 0}, "ui/bar_violet", {length, 20});
  progressBarLevel->SetFill(0);
  expLb = ui::Text(bar, "exp", {0, 0}, "", ui::kStrong.Sized(17).Fit(length - 20));
  levelCurrentLb = AddLevelBadge(bar, "level_current", (kBadge - width) / 2, ui::Tone::kViolet);
  levelNextLb = AddLevelBadge(bar, "level_next", (width - kBadge) / 2, ui::Tone::kSlate);
}

void StatisticsBoard::ShowThongKe(const QuizStatistics& statistics) const {
  // These names bind by position and must keep the order of the members of QuizStatistics.
  const auto& [arenaWins, arena, solo, questionBest, exp, nextExp, level] = statistics;
  top1ArenaLb->SetText(std::to_string(arenaWins[0]));
  top2ArenaLb->SetText(std::to_string(arenaWins[1]));
  top3ArenaLb->SetText(std::to_string(arenaWins[2]));
  // The counts are read as int and added as int64_t, so the sums cannot overflow.
  rateCorrectLb->SetText(FormatRate({arena.correct + solo.correct, arena.total + solo.total}, ' '));
  rateArenaLb->SetText(FormatRate(arena, '\n'));
  rateSoloLb->SetText(FormatRate(solo, '\n'));
  questionBestLb->SetText(std::to_string(questionBest));
  expLb->SetText(fmt::format("{}/{}", exp, nextExp));
  // 50 of 200 fills a quarter. Below 1 there is nothing to divide by, and the bar keeps its former
  // fill.
  if (nextExp >= 1) progressBarLevel->SetFill(static_cast<float>(exp) / static_cast<float>(nextExp));
  ShowLevel(level);
}

void StatisticsBoard::ShowLevel(int level) const {
  levelCurrentLb->SetText(std::to_string(level));
  // Widened before the addition, so the highest int still gets a correct next level.
  levelNextLb->SetText(std::to_string(int64_t{level} + 1));
}

}  // namespace zv
