/*
 * Turns the server's ranking array into TopPlayer records and draws them as rows on a scrollable
 * board. ReadTopList keeps the order in which the rows arrive, and that order is the ranking:
 * ShowTopList takes a player's place from the index, not from a field. AddTopListBoard has to come
 * first, since the grid it returns is the one that ShowTopList empties and refills.
 */
#include "account/lobby/top_list.h"

#include <fmt/core.h>

#include "core/ui/marquee.h"
#include "core/ui/pieces.h"
#include "core/util/utils_function.h"

namespace zv {
namespace {

// Rows past the first 200 are dropped while reading, so the last row of a list read here waits at
// most 199 * 0.02 = 3.98 s to appear.
constexpr size_t kMostRows = 200;
constexpr int kMedals = 3;
constexpr float kRowDelay = 0.02F;
constexpr Vec2 kBoardSize{324, 492};
constexpr Vec2 kRowSize{292, 72};
constexpr Vec2 kCell{kRowSize.x, 78};

// Places count from 0 and the pictures from 1, so place 0 gives "icon/medal_1". The win columns
// use the same pictures.
Picture Medal(int place) { return fmt::format("icon/medal_{}", place + 1); }

void AddPlaceMarker(const Node& row, int place) {
  constexpr Vec2 kAt{-122, 0};
  // Places 0, 1 and 2 get a medal. Place 3 is the first to get a number, shown as "4".
  if (place < kMedals) {
    ui::Image(row, "medal", kAt, Medal(place), {40, 40});
  } else {
    ui::Text(row, "place", kAt, std::to_string(place + 1), ui::kStrong.Sized(24).Colored(ui::kMuted).Fit(38));
  }
}

Node AddRow(const Node& grid, int place, const TopPlayer& player) {
  constexpr TextStyle kFigure = ui::kAmount.Sized(17);
  Node row = ui::Image(grid, "row", {0, 0}, "ui/row", kRowSize).Owner();
  AddPlaceMarker(row, place);
  UtilsFunction::LoadSpriteImageFromUrl(player.avatar, ui::Avatar(row, "avatar", {-70, 7}, 50));
  const Node level = ui::Image(row, "level", {-70, -22}, "ui/capsule", {58, 22}).Owner();
  ui::Caption(level, fmt::format("Lv.{}", player.level), kFigure.Fit(50));
  AddMarquee<NickNameRunScroll>(row, "nick", {52, 15}, 168, ui::kStrong.Sized(21).Plain())->SetNickName(player.nick);
  // Four digits at full size, each count between its medal and the next one.
  constexpr float kFirstWins = -20;
  constexpr float kWinsPitch = 58;
  constexpr float kMedalSize = 18;
  for (int medal = 0; medal < kMedals; ++medal) {
    const Node wins =
        row.AddChild(fmt::format("wins_{}", medal + 1), Vec2(kFirstWins + kWinsPitch * static_cast<float>(medal), -17));
    ui::Decal(wins, Medal(medal), {kMedalSize, kMedalSize}, {-kMedalSize / 2 - 1, 0});
    // The count may take what the medal leaves of the pitch: 58 - 18 - 2 = 38.
    ui::Caption(wins, std::to_string(player.arenaWins[medal]), kFigure.Pivoted(kLeft).Fit(kWinsPitch - kMedalSize - 2));
  }
  return row;
}

}  // namespace

std::vector<TopPlayer> ReadTopList(const ParamArray& top) {
  std::vector<TopPlayer> players;
  // The min is needed because first() must not be asked for more elements than the span has.
  for (const ParamObject& row : std::span(top).first(std::min(top.size(), kMostRows))) {
    const std::array wins{row.GetInt("arena_win_1"), row.GetInt("arena_win_2"), row.GetInt("arena_win_3")};
    const int level = row.GetInt("level");
    const std::string& avatar = row.GetString("avatar");
    players.push_back({row.GetString("nick_name"), avatar, level, wins});
  }
  return players;
}

Node AddTopListBoard(const Node& parent, Vec2 at) {
  const Node board = ui::Board(parent, "top_list", at, kBoardSize, "BẢNG XẾP HẠNG");
  const ui::List list =
      ui::ScrollList(board, "rows", {0, -11}, kBoardSize - Vec2{20, 46}, kCell, "Chưa có ai trên\nbảng xếp hạng");
  ui::EmptyPicture(list, "icon/trophy");
  return list.grid;
}

void ShowTopList(const Node& grid, const std::vector<TopPlayer>& players) {
  grid.DestroyChildren();
  for (int place = 0; place < std::ssize(players); ++place) {
    // The row is built hidden and shown after place * 0.02 s, so place 10 follows 0.2 s after
    // place 0. The timer is started on the grid, as the row itself is still inactive.
    const Node row = AddRow(grid, place, players[place]).SetActive(false);
    grid.Start(After(static_cast<float>(place) * kRowDelay, [row] { row.SetActive(true); }));
  }
}

}  // namespace zv
