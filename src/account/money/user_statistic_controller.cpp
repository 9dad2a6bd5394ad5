/*
 * Builds the statistics board once, closed, then refills and opens it for each player record.
 * AddStatisticsBoard creates the widgets and hands them to the controller's public fields, which
 * SetInfoUserStatistic later writes to. That method reads the record into locals first, then
 * updates the profile side and rebuilds the game rows through AddRow. AddRow gets its results
 * column from WinLine, which other boards can call too.
 */
#include "account/money/user_statistic_controller.h"

#include <fmt/core.h>

#include "core/config/config.h"
#include "core/effects/fishing_game_scriptable.h"
#include "core/ui/board_fade.h"
#include "core/ui/pieces.h"
#include "core/util/format_money.h"

namespace zv {
namespace {

constexpr int kSlots = 4;
constexpr int kWhole = 100;
constexpr Vec2 kRowSize{640, 76};
// Rows are 76 high, so a pitch of 84 leaves a gap of 8 between neighbours.
constexpr float kRowPitch = 84;
constexpr float kBarLength = 130;
// The column positions serve both the headings in AddStatisticsBoard and the cells in AddRow, so
// changing one moves a heading together with its numbers.
constexpr float kLevelX = -170;
constexpr float kResultX = 20;
constexpr float kDrawX = 180;
constexpr float kLoseX = 268;

struct GameRecord {
  explicit GameRecord(const ParamObject& entry)
      : gameId(entry.GetInt("game_id")),
        level(entry.GetInt("level")),
        levelPercent(entry.GetInt("level_percent")),
        win(entry.GetInt("win")),
        lose(entry.GetInt("lose")),
        draw(entry.GetInt("draw")) {}

  int gameId;
  int level;
  int levelPercent;
  int64_t win;
  int64_t lose;
  int64_t draw;
};

void AddRow(const Node& rows, Vec2 at, const GameRecord& game) {
  const Picture icon = FishingGameScriptable::GetIcon(game.gameId);
  // A game without an icon adds no child to the rows, which matters to the emptiness test in
  // SetInfoUserStatistic.
  if (!icon) return;
  const Node row = ui::Image(rows, "row", at, "ui/row", kRowSize).Owner();
  ui::Image(row, "icon", {-278, 0}, icon, {56, 56});
  const Node level =
      ui::Text(row, "level", {kLevelX, 13}, std::to_string(game.level), ui::kAmount.Fit(kBarLength)).Owner();
  ui::Decal(level, "ui/track", {kBarLength + 6, 18}, {0, -29});
  const auto bar = ui::Image(level, "bar", {-kBarLength / 2, -29}, ui::Toned("bar", ui::Tone::kJade), {kBarLength, 12});
  // With its pivot on the left edge, the bar shrinks towards the left when scaled and stays
  // aligned with the start of the track.
  bar->SetPivot(kLeft);
  // Only a share from 0 to 100 is applied as a scale: 40 gives 0.4, so 52 of the 130 units are
  // filled.
  if (game.levelPercent >= 0 && game.levelPercent <= kWhole) {
    bar.Owner().SetScale({static_cast<float>(game.levelPercent) / kWhole, 1});
  }
  ui::Text(row, "result", {kResultX, 0}, WinLine(game.win, game.lose, game.draw),
           ui::kStrong.Colored(ui::kJade).Fit(220));
  ui::Text(row, "draw", {kDrawX, 0}, std::to_string(game.draw), ui::kStrong.Fit(80));
  ui::Text(row, "lose", {kLoseX, 0}, std::to_string(game.lose), ui::kStrong.Colored(ui::kRed).Fit(80));
}

}  // namespace

std::string WinLine(int64_t win, int64_t lose, int64_t draw) {
  if (win <= 0) return "0 / 0 (0%)";
  const int64_t played = win + lose + draw;
  // Multiplying before the integer division keeps the fraction from vanishing: 2 wins and 1 loss
  // give 200 / 3, shown as 66%, rounded down.
  return fmt::format("{} / {} ({}%)", win, played, played != 0 ? win * kWhole / played : 0);
}

void UserStatisticController::SetInfoUserStatistic(const ParamObject& record) const {
  const std::string& avatarUrl = record.GetString("avatar");
  const std::string& nick = record.GetString("nick_name");
  const int64_t money = record.GetLong("money");
  const bool own = record.GetString("user_name") == Config.__USER_NAME__;
  const std::string id = own ? fmt::format("(ID: {})", record.GetInt("user_id")) : "";
  std::vector<GameRecord> games;
  for (const ParamObject& entry : record.GetArray("statistic")) {
    // Only as many entries are parsed as there are slots. Parsing them here, before the first
    // widget is touched, lets a malformed entry throw while the board still shows its old
    // contents.
    if (games.size() < slots.size()) games.emplace_back(entry);
  }

  ui::ShowAvatar(avatar, avatarUrl);
  nickLabel->SetText(nick);
  moneyLabel->SetText(FormatMoney::formatAddChar(money, " "));
  idLabel->SetText(id);
  rows.DestroyChildren();
  for (size_t i = 0; i < games.size(); ++i) AddRow(rows, slots[i], games[i]);
  // Counting the rows built, not the entries received, also shows the notice when every game was
  // skipped for want of an icon. The old rows must be gone by then.
  noRows->SetEnabled(rows.ChildCount() == 0);
  normalLoginOnly.SetActive(Config.__LOGIN_TYPE__ == LoginType::__LOGIN_NORMAL__);
  Owner().Get<ButtonOpenClose>()->OpenThisBoard();
}

Handle<UserStatisticController> AddStatisticsBoard(const Node& lobby) {
  const Node board = ui::ModalBoard(lobby, "statistics_board", {1000, 490}, "THÀNH TÍCH");
  // SetInfoUserStatistic fetches this component from the same node to open the board.
  board.Add<ButtonOpenClose>();
  auto statistics = board.Add<UserStatisticController>();

  const Node profile = ui::Image(board, "profile", {-335, -12}, "ui/well", {270, 400}).Owner();
  statistics->avatar = ui::Avatar(profile, "avatar", {0, 104}, 140);
  statistics->nickLabel = ui::Text(profile, "nick", {0, 6}, "", ui::kHeading.Plain().Fit(240));
  statistics->idLabel = ui::Text(profile, "id", {0, -26}, "", ui::kSmall);
  statistics->moneyLabel = ui::Purse(profile, "gold", {0, -78}, ui::Currency::kGold);
  statistics->normalLoginOnly =
      ui::Text(profile, "protected", {16, -150}, "Đã có mật khẩu", ui::kSmall.Colored(ui::kJade)).Owner();
  ui::Decal(statistics->normalLoginOnly, "icon/lock", {28, 28}, {-86, 0});

  const Node games = board.AddChild("games", {144, 0});
  for (const auto& [x, title] : {std::pair{kLevelX, "Cấp"}, {kResultX, "Thắng"}, {kDrawX, "Hòa"}, {kLoseX, "Thua"}}) {
    ui::Caption(games, title, ui::kSmall, {x, 156});
  }
  statistics->noRows = ui::Caption(games, "Chưa chơi ván nào.", ui::kBody.Colored(ui::kMuted), {0, -30});
  statistics->rows = games.AddChild("rows");
  // The slots run downwards at heights 90, 6, -78 and -162; their number is also the limit on the
  // games shown.
  for (int i = 0; i < kSlots; ++i) statistics->slots.emplace_back(0, 90 - kRowPitch * static_cast<float>(i));
  ui::CloseButton(board);
  return statistics;
}

}  // namespace zv
