/*
 * Builds seven hidden rows and a message for the empty list, then shows as many rows as there are
 * entries. The rows are made once and used again: Show switches them and the message, and Fill
 * writes an entry into a row. A row's medal or number is fixed when it is built, so the entries
 * must come in order of rank.
 */
#include "games/quiz/arena/ranking_board.h"

#include <fmt/core.h>

#include "core/ui/pieces.h"

namespace zv {
namespace {

constexpr int kRows = 7;
constexpr int kMedals = 3;
constexpr float kTitleRoom = 30;
constexpr float kPadding = 12;
constexpr TextStyle kFigure = ui::kAmount.Sized(17);

void AddPlace(const Node& row, int index, Vec2 at) {
  // Indexes 0 to 2 get the pictures medal_1 to medal_3; index 3 is the first with a plain badge,
  // reading 4.
  if (index < kMedals) {
    ui::Image(row, "medal", at, fmt::format("icon/medal_{}", index + 1), {36, 36});
  } else {
    ui::Caption(ui::Image(row, "badge", at, "ui/round_slate", {28, 28}).Owner(), std::to_string(index + 1),
                ui::kStrong.Sized(17));
  }
}

// Returns the label, which sits on the arrow's own node, so Fill can switch picture and figure
// together through its owner.
Handle<Label> AddArrow(const Node& row, std::string_view name, Vec2 at, const Picture& picture, Color color) {
  const Node arrow = row.AddChild(name, at);
  ui::Decal(arrow, picture, {24, 24}, {0, 10})->SetColor(color);
  return ui::Caption(arrow, "", kFigure.Colored(color).Fit(36), {0, -10});
}

}  // namespace

RankingBoard::RankingBoard(const Node& parent, Vec2 at, Vec2 size) {
  const Node board = ui::Board(parent, "ranking", at, size, "XẾP HẠNG");
  // At a size of 292 by 384 a cell is 268 wide and (384 - 30 - 12) / 7, about 48.9, high.
  const Vec2 cell{size.x - 2 * kPadding, (size.y - kTitleRoom - kPadding) / kRows};
  for (int i = 0; i < kRows; ++i) {
    // The half cell is there because y is a row's centre. At a height of 384 the first row is
    // centred at about 137.6, and the last ends at -180, which leaves the padding of 12.
    const float y = size.y / 2 - kTitleRoom - (static_cast<float>(i) + 0.5F) * cell.y;
    // Three units less than the cell's height leave a gap between rows.
    listRankingCurrent.push_back(AddRow(board, i, {0, y}, cell - Vec2{0, 3}));
  }
  m_EmptyState = board.AddChild("no_ranking");
  ui::Decal(m_EmptyState, "quiz/laurel", {170, 170}, {0, 46});
  ui::Caption(m_EmptyState, "Thứ hạng sẽ hiện ra khi trận đấu bắt đầu.", ui::kSmall.Sized(20).Wrap(220), {0, -84});
}

RankingBoard::Row RankingBoard::AddRow(const Node& board, int index, Vec2 at, Vec2 size) {
  const Handle<Sprite> ground = ui::Image(board, fmt::format("rank_{}", index + 1), at, "quiz/rank_in", size);
  // The row is the ground picture's own node, so Show hides a whole row through the owner of
  // `ground`.
  const Node row = ground.Owner().SetActive(false);
  const float left = -size.x / 2;
  // Both arrows can share this spot, since Fill shows one of them at most.
  const Vec2 arrowAt{size.x / 2 - 22, 0};
  AddPlace(row, index, {left + 21, 0});
  ui::Decal(row, "ui/check", {18, 18}, {left + 104, -11})->SetColor(ui::kJade);
  return {ground,
          ui::Avatar(row, "avatar", {left + 63, 0}, 42),
          AddMarquee<NickNameRunScroll>(row, "nick_name", {left + 156, 11}, 132, ui::kStrong.Sized(18).Plain()),
          ui::Text(row, "questions", {left + 117, -11}, "", kFigure.Pivoted(kLeft).Fit(34)),
          ui::Text(row, "time", {left + 214, -11}, "", kFigure.Colored(ui::kMuted).Pivoted(kRight).Fit(60)),
          AddArrow(row, "up", arrowAt, "ui/up", ui::kJade),
          AddArrow(row, "down", arrowAt, "ui/down", ui::kRed)};
}

void RankingBoard::Show(const std::vector<RankingEntry>& entries) const {
  m_EmptyState.SetActive(entries.empty());
  // Goes through all rows, so that those left from a longer list are hidden. Entries after the
  // seventh are not shown.
  for (size_t i = 0; i < listRankingCurrent.size(); ++i) {
    listRankingCurrent[i].ground.Owner().SetActive(i < entries.size());
    if (i < entries.size()) Fill(listRankingCurrent[i], entries[i]);
  }
}

void RankingBoard::Fill(const Row& row, const RankingEntry& entry) {
  row.ground->SetPicture(entry.inMatch ? "quiz/rank_in" : "quiz/rank_out");
  ui::ShowAvatar(row.avatar, entry.avatar);
  row.name->SetNickName(entry.nick_name);
  row.questions->SetText(std::to_string(entry.questions));
  row.time->SetText(FormatSeconds(entry.seconds));
  // A gain of 2 shows the up arrow with "+2", a loss of 1 the down arrow with "-1". At 0 both are
  // hidden, and the "+0" goes to the hidden down label.
  const int64_t gained = entry.PlacesGained();
  row.up.Owner().SetActive(gained > 0);
  row.down.Owner().SetActive(gained < 0);
  (gained > 0 ? row.up : row.down)->SetText(fmt::format("{:+}", gained));
}

}  // namespace zv
