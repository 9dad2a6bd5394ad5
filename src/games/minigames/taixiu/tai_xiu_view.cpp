/*
 * Builds the node tree of the panel and then finds its parts again by position. BuildTaiXiuPanel
 * adds the children of the board in a fixed order through the Add helpers, and the TaiXiuView
 * constructor and SideOf read them back with the same child numbers. A node that is added, removed
 * or moved in a helper therefore needs the matching change in the lookup. Decals and captions take
 * no child number here, so they may stand between the numbered parts. AddTaiXiuLogRow makes the
 * rows of the log on the same columns as its headings.
 */
#include "games/minigames/taixiu/tai_xiu_view.h"

#include <fmt/core.h>

#include "core/effects/fishing_game_scriptable.h"
#include "core/ui/chip_button.h"
#include "core/ui/pieces.h"
#include "core/ui/toast_place.h"
#include "core/util/format_money.h"
#include "engine/widgets/draggable.h"
#include "games/minigames/shell/board.h"

namespace zv {
namespace {

constexpr Vec2 kCabinetSize{920, 460};
// Tài stands at minus this value and Xỉu at plus it, on either side of the plate.
constexpr float kSideX = 290;
constexpr Vec2 kSheetSize{880, 420};
constexpr Vec2 kSheetPlace{0, -22};
// The game's own toast, over the history strip.
constexpr Vec2 kToastAt{0, -192};
constexpr float kToastWidth = 640;
constexpr float kToastHeight = 56;

// The heading and the cells below it share x, so moving a column moves both.
struct LogColumn {
  std::string_view title;
  float x;
  float width;
};
// The order is that of the strings in TaiXiuLogRow, since AddTaiXiuLogRow pairs them by index.
// There must be at least as many columns as the seven cells, or the index would run past the end.
constexpr LogColumn kLogColumns[] = {{"Phiên", -352, 110}, {"Thời gian", -196, 190}, {"Cửa", -62, 60},
                                     {"Kết quả", 50, 140}, {"Đặt", 176, 84},         {"Trả lại", 266, 84},
                                     {"Nhận", 358, 84}};
constexpr Vec2 kLogRowSize{830, 40};

constexpr std::string_view kRules =
    "Mỗi phiên xóc ba viên xúc xắc. Tổng từ [FFE27A]11 đến 18[-] là [FF6A55]Tài[-], từ [FFE27A]3 đến 10[-] là "
    "[8CD4FF]Xỉu[-].\n\n"
    "Bấm nút đặt của một cửa, chọn phỉnh rồi bấm [FFE27A]Đồng ý[-]. Mỗi phiên chỉ được đặt một cửa, bao nhiêu lần cũng "
    "được.\n\n"
    "Hết giờ, hai cửa được cân bằng nhau: phần tiền chênh lệch được trả lại. Cửa thắng [FFE27A]đặt 1 ăn 1[-].\n\n"
    "Bật [3FD39A]Nặn[-] để tự tay kéo bát ra xem kết quả.";

// The name also picks the word picture and names the button: "tai" gives "taixiu/word_tai" and
// "bet_tai". SideOf expects the highlight, players, total, button and own bet as children 0 to 4,
// in the order they are added here.
void AddSide(const Node& board, std::string_view name, float x, std::string_view buttonText) {
  const Node side = board.AddChild(name, {x, -9});
  ui::Decal(side, "taixiu/players", {18, 18}, {-30, 112});
  ui::Caption(side, "Bạn đặt", ui::kSmall.Sized(17).Pivoted(kLeft), {-92, -120});
  ui::Image(side, "highlight", {0, 62}, fmt::format("taixiu/word_{}", name));
  ui::Text(side, "players", {-16, 111}, "(0)", ui::kStrong.Sized(19).Pivoted(kLeft).Fit(80));
  ui::Text(side, "total", {0, -13}, "0", ui::kAmount.Sized(27).Fit(186));
  ui::GoldButton(side, fmt::format("bet_{}", name), {0, -69}, {204, 54}, buttonText);
  ui::Text(side, "own_bet", {92, -120}, "0", ui::kStrong.Sized(21).Colored(ui::kJade).Pivoted(kRight).Fit(116));
}

// Loads bowl/shake_0 to bowl/shake_7, one pass of which takes 8/30, about 0.27 s. The sprite gets
// its first picture before the vector is moved into the animation, which leaves it unusable here.
// The node stays off until bowlAction turns it on.
void AddShake(const Node& plate) {
  constexpr int kFrames = 8;
  constexpr float kFramesASecond = 30;
  std::vector<Picture> frames;
  for (int i = 0; i < kFrames; ++i) frames.emplace_back(fmt::format("bowl/shake_{}", i));
  const Node shake = ui::Image(plate, "shake", {0, 0}, frames.front()).Owner();
  shake.Add<FrameAnimation>(std::move(frames), kFramesASecond);
  shake.SetActive(false);
}

// The constructor reads these children as 0 to 10: countdown, shake, three dice, bowl, squeeze
// switch, sum, win, loss and waiting ring.
void AddPlate(const Node& board) {
  const Node plate = ui::Image(board, "plate", {0, -5}, "bowl/dish").Owner();
  ui::Text(plate, "countdown", {0, 0}, "", ui::kHeading.Sized(64).Outlined(3, ui::kInk).Fit(196));
  AddShake(plate);
  ui::Image(plate, "dice1", {0, 42}, "dice/0").Owner().SetRotation(8);
  ui::Image(plate, "dice2", {-43, -33}, "dice/0").Owner().SetRotation(-14);
  ui::Image(plate, "dice3", {43, -35}, "dice/0").Owner().SetRotation(17);
  const Handle<Sprite> bowl = ui::Image(plate, "bowl", {0, 0}, "bowl/lid");
  // The limits grow with kSqueezeReach, so the bowl can be dragged beyond the 280 units at which
  // StepSqueeze ends the squeeze.
  bowl.Owner().Add<Draggable>(bowl->Size())->SetLimits(Rect::Around({0, 0}, Vec2(3 * kSqueezeReach)));
  const Handle<Sprite> squeeze = ui::Image(plate, "squeeze", {130, -124}, FishingGameScriptable::btTaiXiuNan1);
  ui::Tappable(squeeze.Owner(), squeeze->Size());
  const Node sum = ui::Image(plate, "sum", {-130, -124}, "ui/round_gold", {70, 70}).Owner();
  ui::Text(sum, "label", {0, 0}, "", ui::kHeading.Sized(38).Colored(ui::kOnGold));
  const TextStyle amount = ui::kBanner.Sized(42).Fit(250);
  // The win and loss labels are never shown themselves; ShowEffectWinLoseMoney copies their
  // position and style into a fresh label.
  ui::Text(plate, "win", {0, 0}, "", amount).Owner().SetActive(false);
  ui::Text(plate, "loss", {0, 0}, "", amount.Colored(ui::kMuted)).Owner().SetActive(false);
  const Handle<Sprite> waiting = ui::Image(plate, "waiting", {0, 0}, "taixiu/waiting_ring");
  waiting->SetFillMode(FillMode::kClockwise);
  waiting.Owner().SetActive(false);
  // The ring passes under these two.
  squeeze->SetDepth(1);
  sum.Get<Sprite>()->SetDepth(1);
}

// All the result icons are made once and hidden, one for each place in the history. Twenty of them
// at 35.4 units take 708, which fits the cabinet's 920.
void AddStrip(const Node& board) {
  const Node strip = board.AddChild("strip", {0, -192});
  strip.Add<Grid>(GridLayout{.cell = {35.4F, 0}, .columns = 0, .centred = true});
  // The caption sits on the strip node itself, where the constructor fetches it as stripEmpty, so
  // the icons are numbered from child 0.
  ui::Caption(strip, "Chưa có phiên nào.", ui::kSmall);
  for (int i = 0; i < MAX_HISTORY; ++i) {
    ui::Image(strip, "result", {0, 0}, FishingGameScriptable::iconXiu).Owner().SetActive(false);
  }
}

void AddBetBoard(const Node& board) {
  constexpr Vec2 kTraySize{920, 128};
  const Node tray = ui::Image(board, "bet_board", {0, -294}, "taixiu/tray", kTraySize).Owner();
  tray.Add<TouchArea>(kTraySize);
  for (int rank = 0; const TaiXiuChip& chip : kTaiXiuChips) {
    // Chips stand 90 units apart: the first is at -398 and the eighth at 232. A further chip would
    // come to 322 and run into the two buttons, whose left edge is at 291.
    ui::ChipButton::Add(tray, chip.name, {-398 + 90 * rank, 0}, 82, rank, FormatMoney::formatShorter(chip.amount));
    ++rank;
  }
  ui::PillButton(tray, "ok", {366, 27}, {150, 48}, "Đồng ý", ui::Tone::kJade);
  ui::PillButton(tray, "huy", {366, -27}, {150, 48}, "Hủy", ui::Tone::kRed);
}

// The constructor takes close, rules and log as children 0, 1 and 2 of this node.
void AddButtons(const Node& board) {
  const Node buttons = board.AddChild("buttons");
  ui::RoundButton(buttons, "close_taixiu", {428, 146}, "ui/close", {}, ui::Tone::kRed, 56);
  ui::RoundButton(buttons, "taixiu_rules", {-428, 146}, "ui/help", {}, ui::Tone::kViolet, 56);
  ui::RoundButton(buttons, "taixiu_log", {-432, 84}, "icon/history", {}, ui::Tone::kViolet, 56);
}

Node AddCoveringSheet(const Node& board, std::string_view name, std::string_view title) {
  Node sheet = AddSheet(board, name, kSheetPlace, kSheetSize, title);
  // Depth 3 lifts the sheet over the parts of the panel at depth 1 and the floating win or loss at
  // depth 2.
  sheet.Get<Sprite>()->SetDepth(3);
  return sheet;
}

void AddSheets(const Node& board) {
  const Node rules = AddCoveringSheet(board, "rules", "LUẬT TÀI XỈU");
  ui::Text(rules, "text", {-396, -8}, kRules, ui::kBody.Sized(23).Pivoted(kLeft).Wrap(792, 340));
  ui::CloseButton(rules);

  const Node log = AddCoveringSheet(board, "log", "LỊCH SỬ CƯỢC");
  for (const LogColumn& column : kLogColumns) ui::Caption(log, column.title, ui::kAmount.Sized(20), {column.x, 156});
  // The list steps by the row size plus 4 units, so a row takes 44 of the 322 in height and about
  // seven show at a time.
  const ui::List list = ui::ScrollList(log, "scroll", {0, -28}, {kLogRowSize.x + 16, 322}, kLogRowSize + 4.0F,
                                       "Bạn chưa đặt cược phiên nào.");
  // An empty initializer gives seven empty strings, so this hidden row still has a label for each
  // column.
  AddTaiXiuLogRow(list.node, {}).SetActive(false);
  ui::CloseButton(log);
}

// The button's text is the first child of the button, not of the side.
TaiXiuView::Side SideOf(const Node& side) {
  return {.highlight = side.Child(0),
          .players = side.Child(1).Get<Label>(),
          .total = side.Child(2).Get<Label>(),
          .button = side.Child(3),
          .buttonText = side.Child(3).Child(0).Get<Label>(),
          .ownBet = side.Child(4).Get<Label>()};
}

}  // namespace

// The root must already hold the tree from BuildTaiXiuPanel, with the board as its first child.
// The numbers below follow the order of the calls there, and nothing is looked up by name.
TaiXiuView::TaiXiuView(const Node& root) {
  const Node board = root.Child(0);
  tai = SideOf(board.Child(0));
  xiu = SideOf(board.Child(1));

  plate = board.Child(2);
  countdown = plate.Child(0).Get<Label>();
  shake = plate.Child(1).Get<FrameAnimation>();
  dice = {plate.Child(2).Get<Sprite>(), plate.Child(3).Get<Sprite>(), plate.Child(4).Get<Sprite>()};
  bowl = plate.Child(5);
  squeezeSwitch = plate.Child(6);
  sumDisplay = plate.Child(7);
  sum = sumDisplay.Child(0).Get<Label>();
  winTemplate = plate.Child(8).Get<Label>();
  lossTemplate = plate.Child(9).Get<Label>();
  waitingBar = plate.Child(10).Get<Sprite>();

  strip = board.Child(3);
  stripEmpty = strip.Get<Label>();
  betBoard = board.Child(4);
  close = board.Child(5).Child(0);
  rulesButton = board.Child(5).Child(1);
  logButton = board.Child(5).Child(2);
  session = board.Child(6).Get<Label>();
  toast = board.Child(7).Get<DialogInMiniGameController>();
  rulesBoard = board.Child(8);
  logBoard = board.Child(9);
  logScroll = logBoard.Child(0);
  logGrid = logScroll.Child(0);
}

// The order of the calls fixes the child numbers of the board: sides 0 and 1, plate 2, strip 3,
// bet board 4, buttons 5, session 6, toast 7, rules 8 and log 9.
void BuildTaiXiuPanel(const Node& root) {
  const Node board = AddMiniGameBoard(root, MiniGame::kTaiXiu, kCabinetSize, {0, 36});
  ui::Decal(board, "taixiu/cabinet");
  AddSide(board, "tai", -kSideX, kBetTaiText);
  AddSide(board, "xiu", kSideX, kBetXiuText);
  AddPlate(board);
  AddStrip(board);
  AddBetBoard(board);
  AddButtons(board);
  // Clear of the close button.
  constexpr Vec2 kSessionPlace{318, 170};
  ui::Decal(board, "ui/capsule", {150, 32}, kSessionPlace);
  ui::Text(board, "session", kSessionPlace, "", ui::kStrong.Sized(19).Fit(130));
  // The toast lies at the same height as the history strip, so its backing is raised to depth 1 to
  // cover the icons.
  AddMiniGameToast(board, kToastAt, kToastWidth).Owner().Child(0).Get<Sprite>()->SetDepth(1);
  // Any other toast lies where the game's own does.
  board.Add<ToastSpotMark>(kToastAt, Vec2{kToastWidth, kToastHeight});
  AddSheets(board);
}

// The row is returned active, and a caller that wants it hidden must turn it off. Each text is
// fitted to the width of its column.
Node AddTaiXiuLogRow(const Node& parent, const TaiXiuLogRow& cells) {
  Node row = ui::Image(parent, "row", {0, 0}, "ui/row", kLogRowSize).Owner();
  for (size_t i = 0; i < cells.size(); ++i) {
    ui::Text(row, "cell", {kLogColumns[i].x, 0}, cells[i], ui::kBody.Sized(19).Fit(kLogColumns[i].width));
  }
  return row;
}

}  // namespace zv
