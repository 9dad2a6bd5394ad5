/*
 * Builds the result, statistics and invitation boards over a table, and fills them with rows.
 * BuildTableBoards runs once per panel and leaves handles to the boards, their grids and their
 * texts in the TableView. The row functions later take those handles and add nodes under them, so
 * they need a view that has been built. Headings and rows of the statistics board share the same
 * column constants, which keeps them in line. Positions inside a row are measured from its middle.
 */
#include "games/tables/framework/table_boards.h"

#include <fmt/core.h>

#include "account/money/user_statistic_controller.h"
#include "core/effects/fishing_game_scriptable.h"
#include "core/ui/pieces.h"
#include "core/util/format_money.h"
#include "core/util/utils_function.h"

namespace zv {
namespace {

constexpr Vec2 kResultRow{820, 72};
// Its title stays below the top seat's money, and its foot above the ranks of the player's own hand.
constexpr Vec2 kResultBoardAt{0, 4};
// Fixed apart from the number of results: longer lists scroll inside the board.
constexpr float kResultBoardHeight = 366;
constexpr Vec2 kInviteRow{580, 64};
constexpr Vec2 kStatisticRow{700, 50};
constexpr float kRowGap = 6;
// The number of games the statistics board has room for; FillStatisticsBoard leaves out the rest.
constexpr int kStatisticPlaces = 6;
constexpr int kWholeLevelPercent = 100;

// The columns of the statistics board.
constexpr float kGameX = -300;
// The left end of the level column, which holds a number and, to its right, a progress bar.
constexpr float kLevelX = -225;
constexpr float kWinsX = 50;
constexpr float kDrawsX = 205;
constexpr float kLossesX = 295;

// Pivoted on the left, so a nick grows to the right from its position, whatever its length.
constexpr TextStyle kName = ui::kStrong.Pivoted(kLeft).Plain().NoSmallerThan(17);

// The background picture's node is the row itself, and the contents are added as its children.
Node AddRow(const Node& parent, Vec2 size) { return ui::Image(parent, "row", {0, 0}, "ui/row", size).Owner(); }

// It closes by itself, so it leaves the rest of the screen within reach.
void BuildResultBoard(const Node& boards, TableView& view) {
  // The board starts out transparent, not inactive. ShowResults later opens and closes it through
  // the controller taken from its close button.
  const Node board =
      ui::Board(boards, "result_board", kResultBoardAt, {kResultRow.x + 50, kResultBoardHeight}, "KẾT QUẢ").SetAlpha(0);
  board.Add<Panel>(ui::kBoardDepth);
  view.resultBoard = ui::CloseButton(board).Owner().Get<BoardButtonController>();
  // A cell is a row plus its gap, 826 by 78, so the 320 of visible height shows about four results
  // before scrolling.
  const ui::List list =
      ui::ScrollList(board, "results", {0, -12}, {kResultRow.x + 16, 320}, kResultRow + kRowGap, "Chưa có kết quả");
  view.resultRows = list.grid;
  ReservePosition(list.node, "row_template");
}

void BuildStatisticsBoard(const Node& boards, StatisticsBoardView& view) {
  const Node board = view.board = ui::ModalBoard(boards, "statistics_board", {760, 570}, "THÔNG TIN NGƯỜI CHƠI");
  view.avatar = ui::Avatar(board, "avatar", {-290, 190}, 104);
  view.nick = ui::Text(board, "nick", {-220, 212}, "", kName.Sized(28).Fit(360));
  ui::Decal(board, "ui/coin", {30, 30}, {-205, 168});
  view.money = ui::Text(board, "money", {-182, 168}, "", ui::kAmount.Sized(26).Pivoted(kLeft).Fit(300));
  view.id = ui::Text(board, "id", {345, 168}, "", ui::kSmall.Sized(20).Pivoted(kRight).Fit(200));

  const Node games = board.AddChild("games", {0, 104});
  ui::Caption(games, "Trò chơi", ui::kSmall, {kGameX, 0});
  // Moved right to stand over the number and the bar together: the bar runs from -225 + 34 = -191
  // to -61, and the heading is at -155.
  ui::Caption(games, "Cấp độ", ui::kSmall, {kLevelX + 70, 0});
  ui::Caption(games, "Thắng", ui::kSmall, {kWinsX, 0});
  ui::Caption(games, "Hòa", ui::kSmall, {kDrawsX, 0});
  ui::Caption(games, "Thua", ui::kSmall, {kLossesX, 0});
  view.rows = games.AddChild("rows");
  view.noRows = ui::Caption(games, "Chưa chơi ván nào", ui::kBody.Colored(ui::kMuted), {0, -170});
  // The places are kept apart from the rows, so clearing the rows on a refill leaves them
  // standing.
  view.rowPlaces = games.AddChild("places");
  // The step of 56 is a row's 50 plus the gap of 6. The first place is at -46 and the sixth at
  // -326.
  for (int i = 0; i < kStatisticPlaces; ++i) view.rowPlaces.AddChild("place", Vec2(0, -46 - 56 * i));
  ReservePosition(games, "row_template");
  ui::CloseButton(board);
}

void BuildInviteBoard(const Node& boards, TableView& view) {
  view.inviteBoard = ui::ModalBoard(boards, "invite_board", {kInviteRow.x + 60, 500}, "MỜI BẠN CHƠI");
  const ui::List list = ui::ScrollList(view.inviteBoard, "invites", {0, -12}, {kInviteRow.x + 20, 428},
                                       kInviteRow + kRowGap, "Hiện chưa có ai để mời");
  view.inviteRows = list.grid;
  ReservePosition(list.node, "row_template");
  ui::CloseButton(view.inviteBoard);
}

Node AddStatisticRow(const Node& rows, const Picture& icon, const GameStatistic& game) {
  constexpr Vec2 kBarAt{34, 0};
  constexpr Vec2 kBarSize{130, 12};
  Node row = AddRow(rows, kStatisticRow);
  ui::Image(row, "icon", {kGameX, 0}, icon, {42, 42});
  const Node level = ui::Text(row, "level", {kLevelX, 0}, std::to_string(game.level), ui::kAmount.Fit(52)).Owner();
  // The track is placed by its middle and the bar by its left end, hence the shift by half the
  // bar's width. It is 6 larger each way, which leaves a rim of 3 around the bar.
  ui::Decal(level, "ui/track", kBarSize + 6.0F, kBarAt + Vec2{kBarSize.x / 2, 0});
  const Handle<Sprite> bar = ui::Image(level, "bar", kBarAt, "ui/bar_jade", kBarSize);
  bar->SetPivot(kLeft);
  // The bar shrinks towards its left pivot: 45 percent gives a scale of 0.45, or 58.5 of 130. A
  // percentage outside 0..100 leaves the scale alone, and the bar is drawn whole.
  if (game.levelPercent >= 0 && game.levelPercent <= kWholeLevelPercent) {
    bar.Owner().SetScale({static_cast<float>(game.levelPercent) / kWholeLevelPercent, 1});
  }
  ui::Text(row, "wins", {kWinsX, 0}, WinLine(game.win, game.lose, game.draw), ui::kBody.Fit(200));
  ui::Text(row, "draws", {kDrawsX, 0}, std::to_string(game.draw), ui::kBody.Fit(80));
  ui::Text(row, "losses", {kLossesX, 0}, std::to_string(game.lose), ui::kBody.Fit(80));
  return row;
}

}  // namespace

void BuildTableBoards(const Node& boards, TableView& view) {
  BuildResultBoard(boards, view);
  // The placeholders take up sibling positions between the boards, so the order of these calls
  // matters to code that goes by child index.
  ReservePosition(boards);
  BuildStatisticsBoard(boards, view.statistics);
  ReservePosition(boards);
  BuildInviteBoard(boards, view);
}

void AddResultRow(const Node& grid, const ResultRow& result) {
  const Node row = AddRow(grid, kResultRow);
  UtilsFunction::LoadSpriteImageFromUrl(result.avatar, ui::Avatar(row, "avatar", {-320, 0}, 58));
  ui::Text(row, "number", {-380, 0}, std::to_string(result.number), ui::kDisplay.Sized(30));
  ui::Text(row, "nick", {-278, 0}, result.nick, kName.Wrap(190, kResultRow.y - kRowGap));
  // Zero counts as a gain and is jade. The amount ends at 30 and is at most 110 wide, so it starts
  // no further left than -80, clear of the nick, which ends at -88.
  ui::Text(row, "money", {30, 0}, FormatMoney::formatShorter(result.money),
           ui::kHeading.Colored(result.money < 0 ? ui::kRed : ui::kJade).Pivoted(kRight).Fit(110));
  ui::Text(row, "text", {62, 0}, result.text, ui::kBody.Sized(21).Pivoted(kLeft).Wrap(336, kResultRow.y - kRowGap));
}

void FillStatisticsBoard(const StatisticsBoardView& view, const UserStatistic& user, bool isOwn) {
  UtilsFunction::LoadSpriteImageFromUrl(user.avatar, view.avatar);
  view.nick->SetText(user.nick);
  view.money->SetText(FormatMoney::formatAddChar(user.money, " "));
  // The id is shown to its owner alone; for others the text is emptied, which also clears one left
  // from an earlier filling.
  view.id->SetText(isOwn ? fmt::format("(ID: {})", user.userId) : "");
  view.rows.DestroyChildren();
  // Stops at whichever runs out first, the player's games or the places. The index counts skipped
  // games too, so a row keeps the place of its entry.
  for (int i = 0; i < std::ssize(user.games) && i < view.rowPlaces.ChildCount(); ++i) {
    const Picture icon = FishingGameScriptable::GetIcon(user.games[i].gameId);
    if (icon) AddStatisticRow(view.rows, icon, user.games[i]).SetPosition(view.rowPlaces.Child(i).Position());
  }
  // This counts the rows that were added, so the note also appears when the player has games but
  // none of them has an icon.
  view.noRows->SetEnabled(view.rows.ChildCount() == 0);
}

Handle<Button> AddInviteRow(const Node& grid, const InviteRow& invite) {
  const Node row = AddRow(grid, kInviteRow);
  ui::Text(row, "nick", {-270, 0}, invite.nick, kName.Wrap(220, kInviteRow.y - kRowGap));
  ui::Decal(row, "ui/coin", {26, 26}, {-22, 0});
  ui::Text(row, "money", {0, 0}, Dotted(invite.money), ui::kAmount.Pivoted(kLeft).Fit(140));
  // The button's left edge is at 218 - 62 = 156, past the 140 that the money may fill.
  return ui::PillButton(row, invite.userName, {218, 0}, {124, 50}, "Mời", ui::Tone::kJade);
}

}  // namespace zv
