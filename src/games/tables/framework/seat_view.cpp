/*
 * Builds the node tree of one seat and returns handles to its parts. BuildSeat adds the permanent
 * parts first, then BuildOverlays adds what comes and goes, which starts transparent or inactive,
 * and the emotion widget comes last. The order of the calls fixes the child indices noted in
 * SeatView, so a new part in between shifts those after it.
 */
#include "games/tables/framework/seat_view.h"

#include "core/ui/pieces.h"
#include "games/tables/framework/table_view.h"

namespace zv {
namespace {

constexpr float kAvatarSize = 82;
constexpr Vec2 kPlateAt{0, -42};
constexpr Vec2 kNickAt{0, -30};
constexpr Vec2 kOverAvatar{0, 10};
// Over a status or notice tag, which a special hand leaves showing.
constexpr int kResultDepth = 10;
constexpr float kPlateTextWidth = kSeatSize.x - 10;

// A side seat stands this close to the edge of the screen.
constexpr float kOverlayTextWidth = 150;

constexpr TextStyle kWin = ui::kBanner.Sized(30).Fit(kOverlayTextWidth);
constexpr TextStyle kLoss = kWin.Gradient(ui::kWhite, Color::Hex(0xB9C0D8)).Outlined(3, ui::kInk);

// The status line and the notices are narrower than the seat, to keep clear of the cards laid open beside it.
constexpr float kTagWidth = kSeatSize.x - 14;

// A text on a pill, which fade as one.
Handle<Label> AddTag(const Node& parent, std::string_view name, ui::Tone tone, float width = kTagWidth,
                     Vec2 at = {0, 0}) {
  const Node tag = ui::Image(parent, name, at, ui::Toned("button", tone), {width, 36}).Owner();
  // The label sits on the pill's own node, so the Owner of the returned handle fades both. At the
  // usual 110 units the text gets 94.
  return ui::Caption(tag, "", ui::kHeading.Sized(20).Colored(ui::kWhite).Fit(width - 16));
}

Handle<Slider> AddTimer(const Node& root) {
  // 100 units against the avatar's 82, so the ring reaches 9 units beyond it on each side.
  const Vec2 size(kAvatarSize + 18);
  const Handle<Sprite> ring = ui::Image(root, "timer", kSeatAvatarAt, "ui/timer_ring", size);
  // Behind the name plate, which is at depth 1.
  ring->SetFillMode(FillMode::kAnticlockwise).SetColor(Color::Hex(0x7CFFC4)).SetDepth(0);
  Handle<Slider> timer = ring.Owner().SetActive(false).Add<Slider>(size, size.x, ring);
  timer->SetEnabled(false);
  return timer;
}

void BuildOverlays(const Node& group, SeatView& view) {
  group.Add<Panel>(kSeatOverlayDepth);
  // Here the holder is transparent and not the label, unlike the parts in the loop at the end.
  view.statusHolder = group.AddChild("status", kSeatTagAbove).SetAlpha(0);
  view.status = AddTag(view.statusHolder, "label", ui::Tone::kSlate);

  view.moneyChanges = group.AddChild("money_changes", kPlateAt - Vec2{0, 6});
  // Children 0 and 1 are the gain and the loss; SeatView keeps no handle to them, only to their
  // holder.
  AddMoneyChangeLabel(view.moneyChanges, true);
  AddMoneyChangeLabel(view.moneyChanges, false);

  const Node results = group.AddChild("results");
  view.win = ui::Text(results, "win", kOverAvatar, "", kWin);
  view.loss = ui::Text(results, "loss", kOverAvatar, "", kLoss);
  for (const auto& label : {view.win, view.loss}) label->SetDepth(kResultDepth);

  const Node notices = group.AddChild("notices", kSeatTagAbove);
  view.notices[0] = AddTag(notices, "first", ui::Tone::kRed);
  view.notices[1] = AddTag(notices, "second", ui::Tone::kSlate);

  view.badge = ui::Image(group.AddChild("action"), "badge", kNickAt + Vec2{0, 1}, "table/badge_check");
  // Hidden by its active flag, so it is not among the labels whose alpha is cleared below.
  view.badge.Owner().SetActive(false);
  view.centre = AddTag(group.AddChild("centre", {0, -6}), "label", ui::Tone::kViolet, kSeatSize.x, kOverAvatar);

  for (const auto& label : {view.win, view.loss, view.notices[0], view.notices[1], view.centre}) {
    label.Owner().SetAlpha(0);
  }
}

}  // namespace

SeatView BuildSeat(const Node& root) {
  SeatView view;
  // The plate takes no child index: the name strip is child 0 in SeatView's list.
  ui::Decal(root, "ui/plate", {kSeatSize.x, 50}, kPlateAt)->SetDepth(1);
  view.nameStrip =
      AddMarquee<LabalRunCenterScroll>(root, "name", kNickAt, kPlateTextWidth, ui::kStrong.Sized(18).Plain());
  view.money = ui::Text(root, "money", {0, -53}, "", ui::kAmount.Sized(18).Fit(kPlateTextWidth));
  view.avatar = ui::Avatar(root, "avatar", kSeatAvatarAt, kAvatarSize);
  view.timer = AddTimer(root);
  view.host = ui::Image(root, "host", kSeatAvatarAt + Vec2{36, 30}, "icon/crown", {34, 34}).Owner();
  view.host.SetRotation(-30).SetActive(false);
  BuildOverlays(root.AddChild("overlays"), view);
  // Keeps index 6 taken, so that the emotion widget is child 7.
  ReservePosition(root);
  view.emotion = AddEmotionWidget(root, kSeatAvatarAt, kAvatarSize + 8, {-68, 28});
  view.emotion.Owner().Child(0).Get<Panel>()->SetDepth(kSeatEmotionDepth);  // its animations
  return view;
}

void PlaceSeatTags(const SeatView& seat, Vec2 at) {
  seat.statusHolder.SetPosition(at);
  // Both notices hang from one parent, so moving it moves the pair; results, amounts and the
  // centre tag stay put.
  seat.notices[0].Owner().Parent().SetPosition(at);
}

Handle<Label> AddMoneyChangeLabel(const Node& holder, bool gain) {
  constexpr TextStyle kGain = kWin.Sized(27);
  constexpr TextStyle kLost = kGain.Gradient(Color::Hex(0xFFC2B4), ui::kRed);
  Handle<Label> label = ui::Text(holder, gain ? "gain" : "loss", {0, 0}, "", gain ? kGain : kLost);
  label.Owner().SetActive(false);
  return label;
}

}  // namespace zv
