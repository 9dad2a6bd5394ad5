/*
 * Builds the nodes that this game adds to a table and returns them in one XocDiaView, whose
 * methods later change what is shown. BuildXocDia adds the doors, the dish, the host buttons and
 * the flying chips to one container, and then the chip panel and the history. The order of
 * creation matters, because the nodes are known by their child positions and some are placeholders
 * that keep a position. Depth settles what covers what: the lid is at 2, the flying chips and the
 * countdown's face at 3, and its text at 4.
 */
#include "games/betting/xocdia/xoc_dia_view.h"

#include "core/effects/bowl.h"
#include "core/effects/fishing_game_scriptable.h"
#include "core/ui/pieces.h"
#include "games/tables/framework/table_view.h"

namespace zv {
namespace {

constexpr Vec2 kBowlAt{0, 102};
// Seats' plates are at depth 1.
constexpr int kLidDepth = 2;
constexpr int kOverLidDepth = 3;
constexpr int kHistoryCells = 15;

// The list below follows child order, while `door` is the index in kXocDiaDoors. The two differ:
// the fourth child, "door_4", is stored as doors[5].
struct DoorLook {
  size_t door;
  const char* name;  // its picture's too
  Vec2 at;
};
// In the order of the children.
constexpr DoorLook kDoorLooks[] = {{0, "door_even", {-266, 92}}, {1, "door_odd", {266, 92}},
                                   {2, "door_0", {-324, -80}},   {5, "door_4", {324, -80}},
                                   {4, "door_3", {108, -80}},    {3, "door_1", {-108, -80}}};

XocDiaView::Door AddDoor(const Node& container, const DoorLook& look) {
  const Handle<Sprite> face = ui::Image(container, look.name, look.at, std::string("xocdia/") + look.name);
  const Node button = ui::Tappable(face.Owner(), face->Size()).Owner();
  // Positions count from the centre of the face, so this is 28 units above its lower edge: a face
  // 200 high puts the text at -72.
  const Handle<Label> total =
      ui::Text(button, "total", {0, 28 - face->Size().y / 2}, "0", ui::kAmount.Sized(24).Fit(128));
  ReservePosition(button);
  // Four units larger than the face in each direction, so a rim of two shows on every side.
  const Node highlight = ui::Image(button, "highlight", {0, 0}, "ui/highlight", face->Size() + 4.0F).Owner();
  const bool big = kXocDiaDoors[look.door].type == kParityDoor;
  const Node lamps = ui::Image(highlight, "lamps", {0, 0}, big ? "xocdia/lamps_big" : "xocdia/lamps_small").Owner();
  // The lamps start off to agree with EffectXocDia, whose `visible` begins as false; its first
  // flip therefore turns them on.
  highlight.SetActive(false).Add<EffectXocDia>(std::vector{lamps.SetActive(false)});
  return {button, total, highlight};
}

void AddDish(const Node& container, XocDiaView& view) {
  // The bowl has to exist before the next step, which takes the coins' group from its second
  // child.
  view.bowl = AddBowl(container, kBowlAt, {kXocDiaShakeClip, kXocDiaOpenClip, 226, {0, 170}, kLidDepth});
  // The coins are scattered within 20 units of the centre, so their group is enlarged.
  view.coins = view.bowl.Owner().Child(1).SetScale(3.1F);
  for (int i = 0; i < kCoinCount; ++i) {
    // The coins start at 0, 90, 180 and 270 degrees, 14 units out. Neighbours are then about 19.8
    // apart, so coins 14.5 wide do not overlap. They get their pictures from PaintCoins.
    ui::Image(view.coins, "coin", Direction(90.0F * static_cast<float>(i)) * 14.0F, {}, {14.5F, 14.5F});
  }

  view.countdown = ui::Text(container, "countdown", kBowlAt, "", ui::kDisplay.Sized(44).Fit(64));
  view.countdown->SetDepth(kOverLidDepth + 1);
  // A child of the countdown's node, so SetCountdownAside moves and shrinks the face together with
  // the text.
  view.countdownFace = ui::Decal(view.countdown.Owner(), "ui/round_slate", {84, 84});
  view.countdownFace->SetDepth(kOverLidDepth);
  view.ShowCountdown("");
}

// Both host buttons are made at the same spot and start hidden, so they are meant to be shown one
// at a time, as ShowRegisterHost does.
Node AddHostButton(const Node& container, std::string_view name, std::string_view text, ui::Tone tone) {
  return ui::PillButton(container, name, {0, 318}, {184, 56}, text, tone).Owner().SetActive(false);
}

Node AddFlyingChip(const Node& container, int color) {
  const Handle<Sprite> chip = ui::Image(container, "chip", {0, 0}, "chip/" + std::to_string(color), {44, 44});
  chip->SetDepth(kOverLidDepth);
  return chip.Owner().SetActive(false);
}

void AddChipPanel(const Node& part, XocDiaView& view) {
  view.chipPanel = ui::Image(part, "chip_panel", {110, -300}, "ui/capsule", {520, 100}).Owner().SetActive(false);
  for (int i = 0; i < kXocDiaChipKinds; ++i) {
    // Centres run from -200 to 200 in steps of 100. The amount is left blank here for
    // SetButtonBetInfo to fill.
    view.chipButtons[i] = ui::ChipButton::Add(view.chipPanel, std::to_string(i), {100 * (i - 2), 0}, 78, i, "");
  }
}

Node AddHistory(const Node& anchors) {
  constexpr float kPitch = 48;
  Node history = ui::Image(anchors, "history", {0, -182}, "ui/well", {kPitch * kHistoryCells + 14, 58}).Owner();
  for (int i = 0; i < kHistoryCells; ++i) {
    // Centres the row on the strip: with 15 cells the first is at 48 * (0 - 7) = -336 and the last
    // at 336.
    const Vec2 at{kPitch * (static_cast<float>(i) - (kHistoryCells - 1) / 2.0F), 0};
    const Node cell = ui::Image(history, "cell", at, "xocdia/cell").Owner();
    // The order of the corners matters, because PaintCoins reddens the last children first: one
    // red is the lower right coin, and two are the lower pair.
    for (const Vec2 corner : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
      ui::Image(cell, "coin", corner * 10.0F, {}, {19, 19});
    }
    // Older results are fainter.
    cell.SetAlpha(i == 0 ? 1 : 0.85F - 0.02F * static_cast<float>(i));
  }
  return history;
}

}  // namespace

void XocDiaView::ShowCountdown(std::string_view text) const {
  countdown->SetText(text);
  countdownFace->SetEnabled(!text.empty());
}

// Passing false restores the place and the full size, which ResetTable does before the next match.
void XocDiaView::SetCountdownAside(bool aside) const {
  constexpr Vec2 kOnRim{kBowlAt.x, kBowlAt.y - 106};
  constexpr float kAsideScale = 0.6F;
  countdown.Owner().SetPosition(aside ? kOnRim : kBowlAt).SetScale(aside ? kAsideScale : 1);
}

void XocDiaView::ShowHistory() const {
  for (const Node& cell : history.Children()) cell.SetActive(true);
  noHistory.SetActive(false);
}

void EffectXocDia::OnFrame(float delta) {
  constexpr float kFlipSeconds = 0.5F;
  cooldown += delta;
  if (cooldown <= kFlipSeconds) return;
  // The overshoot is dropped and not carried over, so a flip comes on the first frame past half a
  // second and a slow frame causes one flip, not several.
  cooldown = 0;
  visible = !visible;
  for (const Node& sprite : listSprite) sprite.SetActive(visible);
}

XocDiaView BuildXocDia(const Node& part, const Node& anchors) {
  XocDiaView view;
  const Node container = part.AddChild("doors");
  for (const DoorLook& look : kDoorLooks) view.doors[look.door] = AddDoor(container, look);
  AddDish(container, view);
  view.registerHost = AddHostButton(container, "register_host", "Làm Cái", ui::Tone::kGold);
  view.cancelHost = AddHostButton(container, "cancel_host", "Hủy Cái", ui::Tone::kRed);
  // Takes child position 10, after six doors, the bowl, the countdown and two buttons, so that the
  // flying chips begin at 11.
  ReservePosition(container, "chip_template");
  // The colours just repeat through the pool. GetChipBet hands out the next chip in turn, so its
  // colour does not tell the stake.
  for (int i = 0; i < MAX_CHIP_BET; ++i) view.flyingChips[i] = AddFlyingChip(container, i % kXocDiaChipKinds);
  AddChipPanel(part, view);
  // Built before the "no result" text, which takes its position from the strip.
  view.history = AddHistory(anchors);
  view.noHistory =
      ui::Text(anchors, "no_history", view.history.Position(), "Chưa có kết quả", ui::kBody.Colored(ui::kMuted))
          .Owner();
  for (const Node& cell : view.history.Children()) cell.SetActive(false);
  return view;
}

void FitSeat(const Node& seat) { seat.Find("money_changes").SetPosition({0, -18}).SetScale(1.12F); }

void PaintCoins(const Node& group, int reds) {
  for (int i = 0; i < kCoinCount; ++i) {
    // With one red, i < 3 makes children 0 to 2 black and leaves child 3 red. The group needs at
    // least four children, each with a Sprite.
    group.Child(i).Get<Sprite>()->SetPicture(i < kCoinCount - reds ? FishingGameScriptable::xocDiaBlackElipTo
                                                                   : FishingGameScriptable::xocDiaRedElipTo);
  }
}

}  // namespace zv
