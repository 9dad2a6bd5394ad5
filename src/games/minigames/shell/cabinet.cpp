/*
 * Builds displays, steppers and buttons from the common ui pieces, and fades a game's sign behind
 * its sheets. Much rests on the order of children: marks, faces and the parts of a stepper are
 * found again by index, so a piece added earlier or later changes what the readers get. The
 * builders give the buttons no handlers; a game binds its own afterwards.
 */
#include "games/minigames/shell/cabinet.h"

namespace zv::cabinet {
namespace {

constexpr float kReadoutHeight = 46;
constexpr float kIconDiameter = 54;
constexpr Vec2 kAutoSize{116, 56};
constexpr Vec2 kSpinSize{116, 116};

class Crest : public Component {
 public:
  Crest(Handle<Sprite> sign, std::vector<Node> sheets) : m_Sign(std::move(sign)), m_Sheets(std::move(sheets)) {}

 private:
  void OnLateFrame() override {
    // The most opaque sheet decides: with sheets at alpha 0 and 0.75, the sign gets 0.25. There
    // must be at least one sheet, since the maximum of an empty range is undefined.
    m_Sign->SetColor(ui::kWhite.WithAlpha(1 - std::ranges::max(m_Sheets, {}, &Node::Alpha).Alpha()));
  }

  Handle<Sprite> m_Sign;
  std::vector<Node> m_Sheets;
};

Handle<Label> Display(const Node& node, Vec2 size, const Picture& ground, const TextStyle& style) {
  ui::Decal(node, ground, size);
  return ui::Caption(node, "0", style);
}

void AddFace(const Node& button, std::string_view name, std::string_view text, ui::Tone tone) {
  const Node face = ui::Image(button, name, {0, 0}, ui::Toned("button", tone), kAutoSize).Owner();
  ui::Caption(face, text, ui::kHeading.Sized(20).Colored(ui::kWhite));
}

}  // namespace

void GiveWayTo(const Handle<Sprite>& crest, std::vector<Node> sheets) {
  crest.Owner().Add<Crest>(crest, std::move(sheets));
}

Handle<Label> JackpotDisplay(const Node& node, float width) {
  constexpr float kHeight = 54;
  Handle<Label> amount =
      Display(node, {width, kHeight}, "minigames/meter", ui::kDisplay.Sized(34).Fit(width - 2 * kHeight));
  // At a width of 400 this is 54 / 3 - 200 = -182, so the pot stands 18 inside the left edge, in
  // the room that the amount's narrower fit leaves free.
  ui::Decal(node, "minigames/pot", {0, 0}, {kHeight / 3 - width / 2, 3});
  return amount;
}

Handle<Label> Readout(const Node& parent, std::string_view name, Vec2 at, float width, std::string_view title) {
  const Node node = parent.AddChild(name, at);
  // Made before the title, so that the value stays the node's first label.
  Handle<Label> value = Display(node, {width, kReadoutHeight}, "ui/field", ui::kAmount.Sized(24).Fit(width - 16));
  ui::Caption(node, title, ui::kStrong.Sized(17), {0, 38});
  return value;
}

Stepper AddStepper(const Node& parent, const std::string& name, Vec2 at, std::string_view title) {
  constexpr float kValueWidth = 68;
  constexpr float kButtonDiameter = 48;
  // Half the value's width, half a button and a gap of 2: (68 + 48) / 2 + 2 = 60. The minus button
  // takes the same offset negated.
  constexpr Vec2 kToButton{(kValueWidth + kButtonDiameter) / 2 + 2, 0};
  const Node node = parent.AddChild(name, at);
  // The value, then "add", then "minus": Stepper's constructor reads them as children 0, 1 and 2.
  Readout(node, "value", {0, 0}, kValueWidth, title);
  ui::RoundButton(node, "add_" + name, kToButton, "ui/plus", {}, ui::Tone::kJade, kButtonDiameter);
  ui::RoundButton(node, "minus_" + name, -kToButton, "ui/minus", {}, ui::Tone::kRed, kButtonDiameter);
  return Stepper(node);
}

Node BetButton(const Node& parent, std::string_view name, Vec2 at, Vec2 size) {
  Node button = ui::Image(parent, name, at, ui::Toned("button", ui::Tone::kSlate), size).Owner();
  // Added before the caller's amount, because the mark is looked up as child 0. It stays hidden
  // until its level is chosen.
  ui::Image(button, "mark", {0, 0}, "minigames/bet_mark", size).Owner().SetActive(false);
  ui::Tappable(button, size);
  return button;
}

Node AutoButton(const Node& parent, Vec2 at) {
  Node button = parent.AddChild("auto_spin", at);
  // ShowAuto() takes child 0 for the "off" face and child 1 for the "on" face, so these two calls
  // must keep their order.
  AddFace(button, "off", "TỰ QUAY", ui::Tone::kViolet);
  AddFace(button, "on", "DỪNG", ui::Tone::kRed);
  // The touch area belongs to the parent, so one handler serves whichever face shows.
  ui::Tappable(button, kAutoSize);
  // Without this, both faces would show at once, one over the other.
  ShowAuto(button, false);
  return button;
}

void ShowAuto(const Node& autoButton, bool on) {
  autoButton.Child(0).SetActive(!on);
  autoButton.Child(1).SetActive(on);
}

Node SpinButton(const Node& parent, Vec2 at) {
  const Node button = ui::Image(parent, "spin", at, "minigames/spin", kSpinSize).Owner();
  ui::Caption(button, "QUAY", ui::kHeading.Colored(ui::kOnGold));
  return ui::Tappable(button, kSpinSize).Owner();
}

Node IconButton(const Node& parent, std::string_view name, Vec2 at, const Picture& icon) {
  return ui::RoundButton(parent, name, at, icon, {}, ui::Tone::kSlate, kIconDiameter).Owner();
}

Node CloseButton(const Node& parent, std::string_view name, Vec2 at) {
  return ui::RoundButton(parent, name, at, "ui/close", {}, ui::Tone::kRed, kIconDiameter).Owner();
}

}  // namespace zv::cabinet
