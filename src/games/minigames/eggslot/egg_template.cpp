// The Easter-egg slot's cabinet. Places match the fittings that are painted on "eggslot/cabinet".

#include <fmt/core.h>

#include "core/ui/toast_place.h"
#include "games/minigames/eggslot/easter_egg_behaviour.h"
#include "games/minigames/shell/board.h"
#include "games/minigames/shell/jackpot_log.h"
#include "games/minigames/shell/win_banner.h"

namespace zv {
namespace {

constexpr Vec2 kCabinetSize{860, 560};
constexpr Vec2 kCabinetAt{0, -54};
constexpr Vec2 kCell{118, 104};
constexpr Vec2 kWindowAt{46, 10};
constexpr float kHeadY = 214;
constexpr float kCrestY = 284;
constexpr float kJackpotWidth = 320;
// The meter shares the window's x of 46, so it sits centred above the reels rather than on the
// cabinet.
constexpr Vec2 kJackpotAt{kWindowAt.x, kHeadY - 4};
// A toast, like a win's amount, lies on the jackpot meter, between the buttons of the head and above the reels.
constexpr Vec2 kToastRoom{520, 48};
// A banner's amount lies on the jackpot meter and hides it.
constexpr Vec2 kBannerPlate{kJackpotWidth + 16, 64};
constexpr float kDeckY = -228;
constexpr int kBetButtons = 3;

// Returns the labels in symbol order, because SetTablePay fills them by index with factors sorted
// from the highest.
std::vector<Handle<Label>> AddPayTable(const Node& table) {
  // Half the symbols fill a column, so kEggSymbols has to be even: an odd count would spill into a
  // third column.
  constexpr int kRows = kEggSymbols / 2;
  constexpr Vec2 kPitch{108, -48};
  ui::Caption(table, "3 HÌNH CÙNG DÒNG", ui::kStrong.Sized(17), {0, 138});
  std::vector<Handle<Label>> labels;
  for (int symbol = 0; symbol < kEggSymbols; ++symbol) {
    // Symbol 7 gives column 1 and row 2, so it lies at (-58 + 108, 96 - 96), which is (50, 0).
    const Vec2 at = Vec2{-58, 96} + kPitch * Vec2(symbol / kRows, symbol % kRows);
    labels.push_back(ui::Text(table, "pay", at, "", ui::kAmount.Sized(20).Pivoted(kLeft).Fit(56)));
    // Centred 25 to the left of the label's pivot, an icon 46 wide ends 2 short of the amount.
    ui::Decal(labels.back().Owner(), fmt::format("eggslot/symbol/{}", symbol), {46, 46}, {-25, 0});
  }
  ui::Caption(table, "3 trứng vàng: nổ hũ", ui::kAmount.Sized(18), {0, -138});
  return labels;
}

std::vector<Node> AddBetButtons(const Node& column) {
  ui::Caption(column, "MỨC CƯỢC", ui::kStrong.Sized(17), {0, 138});
  for (int i = 0; i < kBetButtons; ++i) {
    const Node button = cabinet::BetButton(column, std::to_string(i), Vec2(0, 76 - 84 * i), {108, 62});
    // ShowBtSelectBet takes the mark from child 0 and the amount from child 1, so this text must
    // be the button's second child. The dash stands until a bet table arrives.
    ui::Text(button, "amount", {0, 0}, "–", cabinet::kBetText);
  }
  return column.Children();
}

// They stand over the crest and the jackpot meter, so that the winning lines stay in sight, and their art stays within
// the window.
void AddBannersAtHead(const Node& holder, const Node& log) {
  // Subtracting the art's rise places the banner low enough for its art to come out at the crest's
  // height.
  AddWinBanners(holder, {kWindowAt.x, kCrestY - kBannerArtRise}, {.folder = "eggslot", .plate = kBannerPlate});
  for (const Node& banner : holder.Children()) cabinet::GiveWayTo(banner.At("art").Get<Sprite>(), {log});
}

}  // namespace

void BuildEasterEgg(const Node& root) {
  const Node board = AddMiniGameBoard(root, MiniGame::kEasterEgg, kCabinetSize, kCabinetAt);
  ui::Decal(board, "eggslot/cabinet");
  const Handle<Sprite> crest = ui::Decal(board, "eggslot/crest", {0, 0}, {kWindowAt.x, kCrestY});

  EggView view;
  view.reels = board.Add<ReelSet>(board.AddChild("window", kWindowAt), kCell, SymbolSet("eggslot/symbol", kEggSymbols),
                                  kEggPaylines);
  view.listTablePay = AddPayTable(board.AddChild("pay_table", {-294, kWindowAt.y}));
  view.listBtBet = AddBetButtons(board.AddChild("bets", {342, kWindowAt.y}));
  view.jackpotLabel = cabinet::JackpotDisplay(board.AddChild("jackpot", kJackpotAt), kJackpotWidth);
  board.Add<ToastSpotMark>(kJackpotAt, kToastRoom);

  const cabinet::Stepper lines = cabinet::AddStepper(board, "line", {-294, kDeckY}, "SỐ DÒNG");
  // Shows the full count until ShowNumberLineTotalBet writes the stake's own.
  lines.value->SetText(std::to_string(kPaylineCount));
  view.numberLineLabel = lines.value;
  view.moreLines = lines.more;
  view.fewerLines = lines.less;
  view.totalBet = cabinet::Readout(board, "total_bet", {-56, kDeckY}, 190, "TỔNG CƯỢC");
  view.autoSpin = cabinet::AutoButton(board, {166, kDeckY});
  view.spin = cabinet::SpinButton(board, {342, kDeckY + 14});
  view.openLog = cabinet::IconButton(board, "open_log", {-372, kHeadY}, "icon/trophy");
  view.close = cabinet::CloseButton(board, "close_eggslot", {372, kHeadY});

  // The holder joins the board ahead of the log but is filled after it, because the banners' art
  // needs the log node to give way to.
  view.banners = board.AddChild("banners");
  view.log = AddJackpotLog(board, {0, 0}, kCabinetSize);
  cabinet::GiveWayTo(crest, {view.log});
  AddBannersAtHead(view.banners, view.log);
  // The view goes in complete, since OnCreate binds its buttons and reads its jackpot label. The
  // local one is spent after the move.
  root.Add<EasterEggBehaviour>(std::move(view));
}

}  // namespace zv
