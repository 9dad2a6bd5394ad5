/*
 * Builds the widgets of the Poker table and returns a View holding those that are needed later.
 * BuildView sets up the anchors, the pot layer and the controls in turn, and its helpers fill in
 * the fields they create. The action buttons, toggles, captions and dealer icon start inactive and
 * wait to be switched on. The order in which children are added matters, because the View names
 * them by their place in the tree.
 */
#include "games/betting/poker/poker_view.h"

#include "core/effects/fishing_game_scriptable.h"
#include "core/ui/pieces.h"

namespace zv::poker {
namespace {

constexpr Vec2 kButtonRowAt{0, -327};
constexpr Vec2 kButtonSize{218, 56};
constexpr Vec2 kRaiseBoardAt{400, -226};
constexpr Vec2 kHandNameAt{148, -270};
constexpr Vec2 kBannerAt{0, -112};

void BuildPotLayer(const Node& layer) {
  // Winnings fly on to a seat, so the pots lie above the seats.
  layer.SetActive(true).Add<Panel>(kCardLayerDepth + 1);
  ReservePosition(layer, "total_pot_template");
  ReservePosition(layer);
}

void BuildActions(const Node& row, View& view) {
  const auto add = [&row](std::string_view name, std::string_view text, ui::Tone tone) {
    // All five buttons start at the row's origin, so code that shows one has to place it as well,
    // or they would cover each other.
    Handle<Button> button = ui::PillButton(row, name, {0, 0}, kButtonSize, text, tone);
    button.Owner().SetActive(false);
    return button;
  };
  view.actions = row;
  view.BtRaise = add("raise", "TỐ THÊM", ui::Tone::kGold);
  view.BtCall = add("call", "", ui::Tone::kJade);
  view.BtCheck = add("check", "XEM BÀI", ui::Tone::kJade);
  view.BtFold = add("fold", "ÚP BỎ", ui::Tone::kRed);
  view.BtRaiseMin = add("raise_min", "", ui::Tone::kViolet);
}

AutoToggle AddToggle(const Node& row, AutoAction id, std::string_view name, std::string_view text) {
  // The child count is taken before this toggle is added, so the first lands at x 348 and the next
  // at 116, -116 and -348, from right to left.
  const Node node = ui::Image(row, name, ButtonPosition(row.ChildCount()), "ui/capsule", kButtonSize).Owner();
  // The label has to be added before the mark, which the View expects as child 1.
  ui::Text(node.SetActive(false), "label", {-56, 0}, text, ui::kStrong.Sized(21).Pivoted(kLeft).Fit(152));
  const Handle<Sprite> mark = ui::Image(node, "mark", {-81, 0}, FishingGameScriptable::pokerBtUnSelect);
  return {id, ui::Tappable(node, kButtonSize), mark};
}

void BuildToggles(const Node& row, View& view) {
  view.BtCheckCallAny = AddToggle(row, AutoAction::kCallAny, "auto_call_any", "Theo mọi cược");
  view.BtCheckCall = AddToggle(row, AutoAction::kCall, "auto_call", "Theo mù lớn");
  view.BtCheckCheck = AddToggle(row, AutoAction::kCheck, "auto_check", "Tự xem bài");
  view.BtCheckFold = AddToggle(row, AutoAction::kFold, "auto_fold", "Tự úp bỏ");
}

void BuildCaptions(const Node& controls, View& view) {
  view.handNameBox = ui::Image(controls, "hand_name", kHandNameAt, "ui/capsule", {160, 34}).Owner().SetActive(false);
  view.handName = ui::Text(view.handNameBox, "label", {0, 0}, "", ui::kAmount.Sized(20).Fit(140));
  const Node banner = ui::Image(controls, "winner", kBannerAt, "poker/banner").Owner().SetActive(false);
  // One line, shrinking for a long nick or hand: a second line would overrun the banner.
  view.winnerBanner = ui::Caption(banner, "", ui::kStrong.Sized(24).Fit(560).NoSmallerThan(17));
}

}  // namespace

View BuildView(const TableView& table) {
  View view;
  const Node anchors = table.AnchorGroup(TableKind::kPoker);
  ReservePosition(anchors);
  view.dealer = ui::Image(anchors, "dealer", {0, 0}, "poker/dealer").Owner().SetActive(false);
  // One expression stores the layer in the view and hands it to the helper, which activates it.
  // The pots lie in the part kept under kBaCay and not in Poker's own.
  BuildPotLayer(view.potLayer = table.GamePart(TableKind::kBaCay));

  const Node part = table.GamePart(TableKind::kPoker);
  // Centred on the middle card: 5 / 2 is 2, and place 2 lies at x -220 + 220 = 0, so a single
  // picture serves the whole row.
  ui::Decal(part, "poker/card_places", {}, CommunityPosition(kCommunityCards / 2));
  ReservePosition(part, "pot_template");
  const Node controls = part.AddChild("controls");
  controls.Add<Panel>(kTableControlsDepth);
  // The raise board, the actions, the toggles, the hand name and the banner become children 0 to 4
  // of the controls in this order; swapping two of these calls would shift their places.
  view.raiseBoard = RaiseBoard(controls, kRaiseBoardAt, "Tiền tố");
  BuildActions(controls.AddChild("actions", kButtonRowAt), view);
  BuildToggles(controls.AddChild("toggles", kButtonRowAt), view);
  BuildCaptions(controls, view);
  return view;
}

}  // namespace zv::poker
