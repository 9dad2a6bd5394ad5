/*
 * Builds the node tree of the dice game's panel and hands the widgets that change during play to
 * the BauCuaBehaviour on the root. BuildBauCuaPanel makes the board and that component first; the
 * helpers then add the doors, dish, history, chips and rules, each filling its own fields through
 * the same reference. Nothing here reacts to play: MiniGameBauCuaController finds the component in
 * Init, sets the click handlers and later writes the texts and pictures.
 */
#include "games/minigames/baucua/bau_cua_behaviour.h"

#include "core/effects/bowl.h"
#include "core/ui/pieces.h"
#include "core/ui/toast_place.h"
#include "core/util/format_money.h"
#include "games/minigames/shell/board.h"

namespace zv {
namespace {

constexpr Vec2 kCabinetSize{980, 620};
constexpr float kBowlX = -315;
constexpr float kDoorsX = 155;
constexpr int kLidDepth = 1;
// The status line, right of the clock. A toast lies over it, between the doors' amounts and the chips, clear of the
// clock; a long one takes two lines.
constexpr Vec2 kStatusPlace{kDoorsX + 50, -175};
constexpr Vec2 kToastAt{kStatusPlace.x, -169};
constexpr Vec2 kToastRoom{440, 46};

constexpr std::string_view kRules =
    "Mỗi ván xóc ba viên xúc xắc có sáu mặt: [FFE27A]Nai, Bầu, Gà, Cá, Cua, Tôm[-].\n\n"
    "Chọn một phỉnh rồi chạm vào cửa muốn đặt. Bạn có thể đặt nhiều cửa, mỗi cửa nhiều lần. Ô xanh là tiền của bạn, ô "
    "tối là tiền của cả bàn.\n\n"
    "Cửa ra [FFE27A]một[-] mặt: đặt 1 ăn 1.\nCửa ra [FFE27A]hai[-] mặt: đặt 1 ăn 2.\nCửa ra [FFE27A]ba[-] mặt: đặt 1 "
    "ăn 3.";

// The amounts hang under a node of their own, not under the button. So the pulse that
// LightHitDoors gives a winning button moves its wells and badges but leaves the numbers still.
// The index in view.doors is the symbol's id, by which the server's amounts are ordered too.
void AddDoors(const Node& board, BauCuaBehaviour& view) {
  constexpr Vec2 kOwnPlace{-46, -61};
  constexpr Vec2 kTotalPlace{46, -61};
  constexpr Vec2 kWell{88, 28};
  constexpr Vec2 kBadgePlace{68, 56};
  const TextStyle amount = ui::kStrong.Sized(18).Fit(kWell.x - 8);
  const Node doors = board.AddChild("doors");
  const Node amounts = board.AddChild("cuaDat");
  for (int id = 0; BauCuaBehaviour::Door & door : view.doors) {
    // Two rows of three: id 0 lands at x = 155 - 208 = -53 in the upper row, id 5 at x = 155 + 208
    // = 363 in the lower.
    const Vec2 at{kDoorsX + static_cast<float>(id % 3 - 1) * 208, id < 3 ? 116 : -60};
    const Handle<Sprite> face = ui::Image(doors, std::to_string(id), at, "baucua/door_" + std::to_string(id));
    door.button = ui::Tappable(face.Owner(), face->Size()).Owner();
    ui::Image(door.button, "own_well", kOwnPlace, "ui/pill", kWell)->SetColor(Color::Hex(0x0E7A58));
    ui::Image(door.button, "total_well", kTotalPlace, "ui/pill", kWell)->SetColor(Color::Hex(0x3A1420));
    // Both badges share one place, which works because a door shows the one for exactly two hits
    // or the one for exactly three.
    door.doubleBadge = ui::Image(door.button, "double", kBadgePlace, "baucua/times_2").Owner().SetActive(false);
    door.tripleBadge = ui::Image(door.button, "triple", kBadgePlace, "baucua/times_3").Owner().SetActive(false);

    const Node area = amounts.AddChild("amounts", at);
    door.ownBet = ui::Text(area, "own_bet", kOwnPlace, "0", amount.Colored(ui::kWhite));
    door.totalBet = ui::Text(area, "total_bet", kTotalPlace, "0", amount.Colored(ui::kPaleGold));
    ++id;
  }
}

void AddDish(const Node& board, BauCuaBehaviour& view) {
  view.animXocDia = AddBowl(board, {kBowlX, 36}, {kBauCuaShakeClip, kBauCuaOpenClip, 262, {-60, 190}, kLidDepth});
  // Relies on the order in which AddBowl adds its children: the dice must go under the second one.
  view.parentTextureDice = view.animXocDia.Owner().Child(1);
  // The dice stand at 90, 210 and 330 degrees, a triangle around the dish's centre. They stay
  // hidden until ShowResult gives them their faces.
  for (float angle = 90; Handle<Sprite> & die : view.textureDice) {
    die = ui::Image(view.parentTextureDice, "dice", Direction(angle) * 51.0F, BauCuaSymbol(0), {70, 70});
    die.Owner().SetActive(false);
    angle += 120;
  }
}

// The newest match is at the top left, and brighter than the others.
void AddHistory(const Node& board, BauCuaBehaviour& view) {
  constexpr int kColumns = kBauCuaHistoryCells / 2;
  constexpr float kPitch = 27;
  constexpr float kOlderAlpha = 0.72F;
  const Node history = board.AddChild("historyMatch", {kBowlX, -158});
  history.Add<Grid>(GridLayout{.cell = {28.4F, 90}, .columns = kColumns, .centred = true});
  view.historyEmpty = ui::Caption(history, "Chưa có ván nào.", ui::kSmall);
  for (BauCuaBehaviour::DiceImages& images : view.historyMatch) {
    const Node cell = history.AddChild("cell");
    if (history.ChildCount() > 1) cell.SetAlpha(kOlderAlpha);
    for (float y = kPitch; Handle<Sprite> & image : images) {
      // Made without a picture on purpose: ShowHistory reads a first cell without one as no match
      // to show, and keeps the caption.
      image = ui::Image(cell, "symbol", {0, y}, {}, Vec2(kPitch - 1));
      y -= kPitch;
    }
  }
}

void AddChips(const Node& board, BauCuaBehaviour& view) {
  constexpr float kChip = 94;
  // An amount keeps off the chip's edge: it may cross the notches, which its outline reads over, but no further.
  constexpr float kAmountWidth = kChip - 16;
  const Node chips = board.AddChild("listBtBet", {kDoorsX, -249});
  for (int rank = 0; const int amount : kDefaultUnitBets) {
    // The node's name is the bet itself, since ButtonBetOnClick parses it, so it stays plain
    // digits while the label gets the separators. Ranks 0 to 4 stand at x = -240 to 240, in steps
    // of 120.
    view.listBtBet[rank] = ui::ChipButton::Add(chips, std::to_string(amount), {120 * (rank - 2), 0}, kChip, rank,
                                               FormatMoney::formatAddChar(amount, ","));
    const ui::ChipButton& chip = view.listBtBet[rank++];
    chip.mark.SetSiblingIndex(0);
    chip.amount->SetStyle(chip.amount->Style().Fit(kAmountWidth));
  }
}

void AddRules(const Node& board, BauCuaBehaviour& view) {
  view.boardRule = ui::Board(board, "boardRule", {0, -40}, {860, 460}, "LUẬT BẦU CUA");
  // One above the bowl's lid, which would otherwise not be covered by the open rules.
  view.boardRule.Get<Sprite>()->SetDepth(kLidDepth + 1);
  // Six symbols in a centred row, from x = -240 for id 0 to 5 * 96 - 240 = 240 for id 5.
  for (int id = 0; id < MAX_ITEM; ++id) ui::Decal(view.boardRule, BauCuaSymbol(id), {}, {id * 96 - 240, 146});
  ui::Text(view.boardRule, "text", {-386, -54}, kRules, ui::kBody.Sized(23).Pivoted(kLeft).Wrap(772, 290));
  // The empty handler is a placeholder; Init gives this button the same toggle as the help button.
  view.btCloseRule = ui::CloseButton(view.boardRule, [] {}).Owner();
  view.boardRule.SetActive(false);
}

}  // namespace

void BuildBauCuaPanel(const Node& root) {
  const Node board = AddMiniGameBoard(root, MiniGame::kBauCua, kCabinetSize, {0, -38});
  BauCuaBehaviour& view = *root.Add<BauCuaBehaviour>();
  ui::Decal(board, "baucua/cabinet");
  AddDoors(board, view);
  AddDish(board, view);
  AddHistory(board, view);
  AddChips(board, view);
  view.lbIdMatch = ui::Text(board, "lbIdMatch", {kBowlX, 194}, "", ui::kAmount.Sized(20).Fit(260));
  view.clock = ui::Decal(board, "icon/clock", {30, 30}, {-126, -175});
  view.lbTimeRemain =
      ui::Text(board, "lbTimeRemain", {-66, -175}, "", ui::kHeading.Sized(28).Colored(ui::kPaleGold).Fit(80));
  view.lbNoti = ui::Text(board, "lbNoti", kStatusPlace, "", ui::kBody.Fit(450));
  board.Add<ToastSpotMark>(kToastAt, kToastRoom);
  view.btRule = ui::RoundButton(board, "baucua_rules", {-410, 250}, "ui/help", {}, ui::Tone::kViolet, 56).Owner();
  view.btClose = ui::RoundButton(board, "close_baucua", {410, 250}, "ui/close", {}, ui::Tone::kRed, 56).Owner();
  AddRules(board, view);
}

}  // namespace zv
