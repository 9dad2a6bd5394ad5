// The themed pieces that templates are built from.
//
// A piece that takes a parent, a name and a position adds exactly one child to that parent, and its comment lists
// the children that it has itself. The others dress an existing node and add no child, so that a template keeps
// control of its child positions.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "core/ui/theme.h"
#include "engine/draw/picture.h"
#include "engine/text/text_style.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_area.h"

namespace zv::ui {

using Action = std::function<void()>;

// Dressing a node.

// A full screen: a panel that swallows touches, over a backdrop that covers any window.
Handle<Sprite> Screen(const Node& root, int depth = kScreenDepth, const Picture& backdrop = "ui/backdrop");
// Darkens and swallows everything under the node.
void Scrim(const Node& node);
// Marks a node that Scrim dressed, so that others can tell that the whole screen is dimmed.
class ScrimMark final : public Component {};
Handle<Sprite> Decal(const Node& node, const Picture& picture, Vec2 size = {0, 0}, Vec2 offset = {0, 0});
Handle<Label> Caption(const Node& node, std::string_view text, const TextStyle& style, Vec2 offset = {0, 0});
// A board's frame and title ribbon; it swallows touches. Returns the title, if there is one.
Handle<Label> Frame(const Node& node, Vec2 size, std::string_view title = {});
// Never smaller than a finger.
Handle<Button> Tappable(const Node& node, Vec2 size, Action onClick = {});

// Plain children.

Handle<Sprite> Image(const Node& parent, std::string_view name, Vec2 at, const Picture& picture, Vec2 size = {0, 0});
Handle<Label> Text(const Node& parent, std::string_view name, Vec2 at, std::string_view text, const TextStyle& style);

// Buttons. Child 0 is the label or the icon.

// "ui/button_gold" for ("button", kGold); the other shapes are "tile", "round" and "bar".
Picture Toned(std::string_view shape, Tone tone);
Handle<Button> PillButton(const Node& parent, std::string_view name, Vec2 at, Vec2 size, std::string_view text,
                          Tone tone, Action onClick = {});
// Recolours a pill button, as when a tab is selected.
void SetTone(const Node& pillButton, Tone tone);
inline Handle<Button> GoldButton(const Node& parent, std::string_view name, Vec2 at, Vec2 size, std::string_view text,
                                 Action onClick = {}) {
  return PillButton(parent, name, at, size, text, Tone::kGold, std::move(onClick));
}
Handle<Button> RoundButton(const Node& parent, std::string_view name, Vec2 at, const Picture& icon, Action onClick = {},
                           Tone tone = Tone::kSlate, float diameter = 62);
// "back", in the top left corner of a screen.
Handle<Button> BackButton(const Node& screen, Action onClick);

// Boards.

// A framed board that is always there.
Node Board(const Node& parent, std::string_view name, Vec2 at, Vec2 size, std::string_view title = {});
// A board over a scrim, on a panel of its own. It starts closed: active, at alpha 0.
Node ModalBoard(const Node& parent, std::string_view name, Vec2 size, std::string_view title, int depth = kBoardDepth);
// "close", on the board's top right corner. Without a handler it carries a BoardButtonController and fades the board.
Handle<Button> CloseButton(const Node& board, Action onClick = {});

// Controls.

// Child 0 holds the text.
Handle<InputField> Field(const Node& parent, std::string_view name, Vec2 at, Vec2 size, FieldOptions options);
// Child 0 is the tick and child 1 the text, which stands to the right of `at`.
Handle<Toggle> Checkbox(const Node& parent, std::string_view name, Vec2 at, std::string_view text, bool on);
// Child 0 is the fill and child 1 the thumb.
Handle<Slider> SliderBar(const Node& parent, std::string_view name, Vec2 at, float length);

// A scrolling list. Child 0 is the grid, to which rows are added; `emptyText` shows while it has none.
struct List {
  Node node;
  Node grid;
  Handle<ScrollView> scroll;
};
List ScrollList(const Node& parent, std::string_view name, Vec2 at, Vec2 size, Vec2 cell, std::string_view emptyText,
                int columns = 1);
// A pictogram above the empty list's words, which shows with them.
void EmptyPicture(const List& list, const Picture& picture);

// The player.

// Child 0 is the round picture, which is returned and which LoadSpriteImageFromUrl fills; child 1 is the ring.
Node Avatar(const Node& parent, std::string_view name, Vec2 at, float diameter);
// Puts the default face on the picture, and then loads the one at `url`. An avatar that is given to one player after
// another must not show the last one's face while the next one's is on the way, or if it never comes.
void ShowAvatar(const Node& picture, std::string_view url);

// A balance. Child 0 is the amount, which is returned; with a handler, child 1 is the button "add".
enum class Currency { kGold, kDiamond };
inline constexpr Vec2 kPurseSize{222, 46};
Handle<Label> Purse(const Node& parent, std::string_view name, Vec2 at, Currency currency, Action onAdd = {});

}  // namespace zv::ui
