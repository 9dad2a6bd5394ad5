// The fittings that the slots' and mini Poker's cabinets have in common.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ui/pieces.h"
#include "engine/draw/picture.h"
#include "engine/text/text_style.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_area.h"

namespace zv::cabinet {

// Lets the game's sign fade while one of the sheets, whose titles stand in its place, is open.
void GiveWayTo(const Handle<Sprite>& crest, std::vector<Node> sheets);

// A lit display of the jackpot. It dresses `node`, and returns the amount.
Handle<Label> JackpotDisplay(const Node& node, float width);

// A dark display with its title above it. The node's first label is the value.
Handle<Label> Readout(const Node& parent, std::string_view name, Vec2 at, float width, std::string_view title);

// A readout between two buttons.
struct Stepper {
  explicit Stepper(const Node& node) : value(node.Child(0).Get<Label>()), more(node.Child(1)), less(node.Child(2)) {}

  Handle<Label> value;
  Node more;  // "add_<name>"
  Node less;  // "minus_<name>"
};
Stepper AddStepper(const Node& parent, const std::string& name, Vec2 at, std::string_view title);

// A button for one bet level. Child 0 is the mark of the chosen one; the caller adds the amount.
Node BetButton(const Node& parent, std::string_view name, Vec2 at, Vec2 size);
inline constexpr TextStyle kBetText = ui::kHeading.Outlined(2, ui::kInk).Fit(84);

// A button with two faces: child 0 offers automatic play, and child 1, which shows while that is on, stops it.
Node AutoButton(const Node& parent, Vec2 at);
void ShowAuto(const Node& autoButton, bool on);

Node SpinButton(const Node& parent, Vec2 at);
Node IconButton(const Node& parent, std::string_view name, Vec2 at, const Picture& icon);
Node CloseButton(const Node& parent, std::string_view name, Vec2 at);

// Gives a button of the template its handler.
inline void Bind(const Node& button, ui::Action handler) { button.Get<Button>()->SetOnClick(std::move(handler)); }

}  // namespace zv::cabinet
