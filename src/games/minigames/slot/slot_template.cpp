// The slot machine's cabinet. Places match the fittings that are painted on "slot/cabinet".

#include <fmt/core.h>

#include "core/ui/toast_place.h"
#include "engine/motion/tween.h"
#include "games/minigames/shell/board.h"
#include "games/minigames/shell/jackpot_log.h"
#include "games/minigames/shell/win_banner.h"
#include "games/minigames/slot/slot_view.h"

namespace zv {
namespace {

constexpr Vec2 kCabinetSize{920, 600};
constexpr Vec2 kCabinetAt{0, -44};
constexpr Vec2 kCell{144, 112};
constexpr Vec2 kWindowAt{0, 14};
// The head's buttons and the deck's controls each share one height, so a whole row moves with its
// constant.
constexpr float kHeadY = 232;
constexpr float kDeckY = -244;
constexpr Vec2 kSheetSize{920, 570};
constexpr Vec2 kSheetAt{0, -15};
// A win is announced over the head of the cabinet, where it leaves every row and payline in sight: its sign lies on
// the crest, and its amount on the jackpot display.
constexpr Vec2 kWinBannerAt{0, 270};
constexpr Vec2 kJackpotDisplaySize{340, 54};
// At y = 228, just under the line of the head's buttons. The toast spot uses this place too, so
// both move together.
constexpr Vec2 kJackpotAt{0, kHeadY - 4};
// A toast, like a win's amount, lies on the jackpot display, between the buttons of the head and above the reels.
constexpr Vec2 kToastRoom{540, 46};

// Each [FFE27A] opens a coloured stretch and needs its own [-] to close it.
constexpr std::string_view kRules =
    "Các hình giống nhau liền từ trái sang trên một dòng đã cược thắng [FFE27A]mức cược × hệ số[-]. "
    "[FFE27A]RỒNG[-] thay cho mọi hình trừ MIỄN PHÍ và THƯỞNG. [FFE27A]MIỄN PHÍ[-] tặng lượt quay, "
    "[FFE27A]THƯỞNG[-] mở rương báu, dù nằm ở ô nào. Năm [FFE27A]LỘC[-] trên một dòng: nổ hũ!";

// The order is part of the contract: SlotView finds these buttons as children 0 to 4 of "buttons",
// namely spin, auto, log, guide and close. A button put in between would shift the later ones, and
// BindButtons would give them the wrong actions. New ones belong at the end.
void AddButtons(const Node& buttons) {
  cabinet::SpinButton(buttons, {376, kDeckY + 14});
  cabinet::AutoButton(buttons, {250, kDeckY});
  cabinet::IconButton(buttons, "open_log", {-400, kHeadY}, "icon/trophy");
  cabinet::IconButton(buttons, "open_guide", {-336, kHeadY}, "ui/help");
  cabinet::CloseButton(buttons, "close_slot", {400, kHeadY});
}

// Builds a symbol's row with an empty cell for each match count. The cells must stay the row's
// only children, in rising order: SetTablePay picks them by index, and afterwards looks at all the
// children to decide whether the row's note may show.
void AddPayRow(const Node& table, int symbol) {
  constexpr float kLinePitch = 21;
  const Node row = ui::Image(table, GetSpriteName(symbol), {0, 0}, "ui/row", {208, 120}).Owner();
  ui::Decal(row, fmt::format("slot/symbol/{}", symbol), {88, 88}, {-56, 0});
  for (int count = 1; count <= kSlotReels; ++count) {
    // Centred on a count of 3: one match lies at y = -42, three at 0 and five at 42.
    const Vec2 at{16, kLinePitch * static_cast<float>(count - 3)};
    const Node cell = ui::Text(row, "pay", at, "", ui::kAmount.Sized(19).Pivoted(kLeft).Fit(84)).Owner();
    ui::Caption(cell, fmt::format("{}:", count), ui::kSmall, {-14, 0});
    // Hidden until SetTablePay finds a positive factor for it, so counts that pay nothing leave no
    // empty label.
    cell.SetActive(false);
  }
  // A row may hold a note of what the symbol does, for when it has no factor of its own to show.
  if (symbol == kWildSymbol) ui::Caption(row, "Thay cho\nmọi hình", ui::kAmount.Sized(19), {40, 0});
}

// SlotView reaches the pay table by the path "0/1", the sheet's first child and then that child's
// second. So the page goes in before the close button, and the rules before the table.
void AddGuide(const Node& overlay) {
  const Node sheet = AddSheet(overlay, "guide", kSheetAt, kSheetSize, "BẢNG THƯỞNG");
  const Node page = sheet.AddChild("page");
  ui::Text(page, "rules", {0, -208}, kRules, ui::kBody.Sized(20).Wrap(840, 100));
  const Node table = page.AddChild("pay_table", {0, 178});
  // Rows are added in order of symbol id, since the row's index is the only link between a factor
  // and its symbol.
  for (int symbol = 0; symbol < kSlotSymbols; ++symbol) AddPayRow(table, symbol);
  // Twelve rows in four columns fill 864 by 384, which fits the width of the sheet.
  table.Add<Grid>(GridLayout{.cell = {216, 128}, .columns = 4, .centred = true});
  ui::CloseButton(sheet).Owner().SetName("close_guide");
}

// Another fixed order: SlotView expects the win banners as children 0 to 2, then the free spin
// counter, the bonus board, the guide and the log. What is added later must follow the log, or the
// indices in SlotView must change with it.
void AddOverlay(const Node& overlay) {
  overlay.Add<Panel>();
  AddWinBanners(overlay, kWinBannerAt, {.folder = "slot", .plate = kJackpotDisplaySize});
  // Starts transparent and is faded in by ShowFreeSpinBonus, which writes to the label sitting on
  // this same node.
  const Node left = ui::Image(overlay, "free_spins_left", {0, -160}, "minigames/meter", {200, 40}).Owner().SetAlpha(0);
  ui::Caption(left, "", ui::kDisplay.Sized(24).Fit(170));
  AddSheet(overlay, "bonus", kWindowAt, {820, 364}, "").Add<BonusBoard>();
  AddGuide(overlay);
  AddJackpotLog(overlay, kSheetAt, kSheetSize);
}

// Both clips take their lengths from the constants that ShowFreeSpinBonus waits for, so changing a
// constant keeps picture and timing together.
void AddFreeSpinEffect(const Node& effect) {
  constexpr float kIn = kFreeSpinEntrySeconds;
  constexpr float kOut = kFreeSpinExitSeconds;
  effect.Add<Panel>();
  const Node rays = ui::Image(effect, "rays", {0, 0}, "ui/rays", {440, 440}).Owner();
  const Node sign = ui::Image(effect, "sign", {0, 0}, "slot/free_spin").Owner();
  const Handle<Animator> animator = effect.Add<Animator>();
  // The sign springs to full size in 0.4 s and the rays appear in 0.3 s, while the rays go on
  // turning for the whole second.
  animator->AddClip("ani_1", {{sign, Property::kScale, {{0, 0}, {kIn * 0.4F, 1, Ease::kOutBack}}},
                              {sign, Property::kAlpha, {{0, 1}}},
                              {rays, Property::kAlpha, {{0, 0}, {kIn * 0.3F, 1}}},
                              {rays, Property::kRotation, {{0, 0}, {kIn, -45, Ease::kLinear}}}});
  // Starts from the values "ani_1" ends on, so nothing jumps. The rays turn 30 degrees in 0.667 s,
  // which keeps up the first clip's 45 degrees a second.
  animator->AddClip("ani_2", {{sign, Property::kScale, {{0, 1}, {kOut, 1.5F, Ease::kInBack}}},
                              {sign, Property::kAlpha, {{0, 1}, {kOut, 0, Ease::kInQuad}}},
                              {rays, Property::kAlpha, {{0, 1}, {kOut, 0}}},
                              {rays, Property::kRotation, {{0, -45}, {kOut, -75, Ease::kLinear}}}});
  effect.SetActive(false);
}

}  // namespace

// Adds the machine's children in the order SlotView counts them: window, buttons, crest, two
// steppers, totals, jackpot, overlay and free spin effect, numbers 0 to 8. The crest is not in
// SlotView, yet it holds number 2; taking it out would shift all that follow.
void BuildSlotMachine(const Node& root) {
  const Node machine = AddMiniGameBoard(root, MiniGame::kSlotMachine, kCabinetSize, kCabinetAt);
  ui::Decal(machine, "slot/cabinet");

  const Node window = machine.AddChild("window", kWindowAt);
  window.Add<Panel>();
  machine.Add<ReelSet>(window, kCell, SymbolSet("slot/symbol", kSlotSymbols), kSlotPaylines);
  AddButtons(machine.AddChild("buttons"));
  const Handle<Sprite> crest = ui::Image(machine, "crest", {0, 300}, "slot/crest");
  // Stands in until the table info arrives and SetBetInfo writes the stake's own number of lines.
  cabinet::AddStepper(machine, "line", {-348, kDeckY}, "SỐ DÒNG").value->SetText(std::to_string(kPaylineCount));
  cabinet::AddStepper(machine, "bet", {-170, kDeckY}, "MỨC CƯỢC");

  const Node totals = machine.AddChild("totals", {0, kDeckY});
  cabinet::Readout(totals, "total_bet", {-14, 0}, 124, "TỔNG CƯỢC");
  cabinet::Readout(totals, "last_win", {120, 0}, 128, "THẮNG");
  cabinet::JackpotDisplay(machine.AddChild("jackpot", kJackpotAt).AddChild("amount"), kJackpotDisplaySize.x);
  machine.Add<ToastSpotMark>(kJackpotAt, kToastRoom);

  AddOverlay(machine.AddChild("overlay"));
  AddFreeSpinEffect(machine.AddChild("free_spin_effect", kWindowAt));
  // SlotView looks its nodes up as it is constructed, so it can be made only once the whole tree
  // stands.
  const SlotView view{root};
  cabinet::GiveWayTo(crest, {view.guide, view.log});
}

}  // namespace zv
