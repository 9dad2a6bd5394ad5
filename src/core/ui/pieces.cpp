/*
 * Assembles the themed widgets from a few small steps: Image and Text each make a child with one
 * component, Toned chooses a picture by shape and colour, and Tappable adds the click area.
 * Buttons, boards and controls combine these. The order of the calls fixes the child positions,
 * and later code such as SetTone finds parts by those positions, so reordering calls can break it.
 */
#include "core/ui/pieces.h"

#include <fmt/core.h>

#include "core/ui/board_fade.h"
#include "core/util/utils_function.h"
#include "engine/widgets/screen_fit.h"

namespace zv::ui {
namespace {

constexpr Vec2 kFinger{48, 48};
constexpr float kRibbonHeight = 50;
constexpr float kRibbonMargin = 44;
constexpr const char* kDefaultAvatar = "ui/avatar";

Color TextOn(Tone tone) { return tone == Tone::kGold ? kOnGold : kWhite; }

// Shows a label, and a picture above it if there is one, while a grid has no rows.
class EmptyState : public Component {
 public:
  EmptyState(Node grid, Handle<Label> label) : m_Grid(std::move(grid)), m_Label(std::move(label)) {}

  void SetPicture(Handle<Sprite> picture, float height) {
    m_Picture = std::move(picture);
    // With centred pivots, a picture 96 high is raised by 48 so that its lower edge lies at 0, and
    // the label's upper edge ends up 14 below it. The label must have its text by now, since its
    // printed height is used.
    m_Picture->SetOffset({0, height / 2});
    m_Label->SetOffset({0, -kEmptyGap - m_Label->PrintedSize().y / 2});
  }

 private:
  static constexpr float kEmptyGap = 14;

  void OnLateFrame() override {
    // Counted afresh each time, so code that adds or removes rows need not report it.
    const bool empty = m_Grid.ChildCount() == 0;
    m_Label->SetEnabled(empty);
    if (m_Picture) m_Picture->SetEnabled(empty);
  }

  Node m_Grid;
  Handle<Label> m_Label;
  Handle<Sprite> m_Picture;
};

}  // namespace

Handle<Sprite> Screen(const Node& root, int depth, const Picture& backdrop) {
  root.Add<Panel>(depth);
  root.Add<TouchArea>(kEverywhere);
  Handle<Sprite> sprite = root.Add<Sprite>(backdrop);
  root.Add<CoverScreen>(sprite);
  return sprite;
}

void Scrim(const Node& node) {
  node.Add<ColorRect>(kEverywhere, kScrim);
  node.Add<TouchArea>(kEverywhere);
  node.Add<ScrimMark>();
}

Handle<Sprite> Decal(const Node& node, const Picture& picture, Vec2 size, Vec2 offset) {
  Handle<Sprite> sprite = node.Add<Sprite>(picture, size);
  sprite->SetOffset(offset);
  return sprite;
}

Handle<Label> Caption(const Node& node, std::string_view text, const TextStyle& style, Vec2 offset) {
  Handle<Label> label = node.Add<Label>(text, style);
  label->SetOffset(offset);
  return label;
}

Handle<Label> Frame(const Node& node, Vec2 size, std::string_view title) {
  // This sprite goes on before the ribbon's, and CloseButton reads the board's bounds through
  // Get<Sprite>, so keep the order.
  node.Add<Sprite>("ui/board", size);
  node.Add<TouchArea>(size);
  // An untitled board still has its picture and touch area, but the caller gets an empty handle.
  if (title.empty()) return {};
  const Vec2 top{0, size.y / 2};
  const Handle<Sprite> ribbon = Decal(node, Toned("button", Tone::kRed), {}, top);
  // The ribbon adds two margins to this, so at its widest it is still 44 narrower than the board.
  const float most = size.x - 3 * kRibbonMargin;
  // The board's limit is applied last and so beats the minimum of 150 on boards narrower than 282.
  // std::clamp would not do here, as it needs its lower bound to be no greater than its upper one.
  const float width = std::min(std::max(TextLayout(title, kHeading.Sized(23)).size.x, 150.0F), most);
  ribbon->SetSize({width + 2 * kRibbonMargin, kRibbonHeight});
  return Caption(node, title, kHeading.Sized(23).Colored(kWhite).Fit(width + kRibbonMargin), top);
}

Handle<Button> Tappable(const Node& node, Vec2 size, Action onClick) {
  // The larger value is taken per axis: a size of 200 by 30 gets a touch area of 200 by 48, while
  // the picture keeps its own size.
  Handle<Button> button = node.Add<Button>(glm::max(size, kFinger));
  button->SetOnClick(std::move(onClick));
  return button;
}

Handle<Sprite> Image(const Node& parent, std::string_view name, Vec2 at, const Picture& picture, Vec2 size) {
  return parent.AddChild(name, at).Add<Sprite>(picture, size);
}

Handle<Label> Text(const Node& parent, std::string_view name, Vec2 at, std::string_view text, const TextStyle& style) {
  return parent.AddChild(name, at).Add<Label>(text, style);
}

Picture Toned(std::string_view shape, Tone tone) {
  // Indexed by the value of Tone, so the names must keep the order of that enum, and a new tone
  // needs a name here.
  constexpr std::string_view kNames[] = {"gold", "red", "jade", "violet", "slate"};
  return fmt::format("ui/{}_{}", shape, kNames[static_cast<int>(tone)]);
}

Handle<Button> PillButton(const Node& parent, std::string_view name, Vec2 at, Vec2 size, std::string_view text,
                          Tone tone, Action onClick) {
  const Node node = Image(parent, name, at, Toned("button", tone), size).Owner();
  // A height of 60 gives 24.6, rounded to 25; a height of 40 is held up at 18 and one of 80 down
  // at 30.
  const float fontSize = std::clamp(std::round(size.y * 0.41F), 18.0F, 30.0F);
  Text(node, "label", {0, 0}, text, kHeading.Sized(fontSize).Colored(TextOn(tone)).Fit(size.x - size.y * 0.5F));
  return Tappable(node, size, std::move(onClick));
}

// Expects a node made by PillButton, with the sprite on the node and the label as child 0; an
// empty node is ignored. The text changes with the picture because gold takes dark lettering and
// the other tones white.
void SetTone(const Node& pillButton, Tone tone) {
  if (!pillButton) return;
  pillButton.Get<Sprite>()->SetPicture(Toned("button", tone));
  pillButton.Child(0).Get<Label>()->SetTextColor(TextOn(tone));
}

Handle<Button> RoundButton(const Node& parent, std::string_view name, Vec2 at, const Picture& icon, Action onClick,
                           Tone tone, float diameter) {
  const Vec2 size{diameter, diameter};
  const Node node = Image(parent, name, at, Toned("round", tone), size).Owner();
  Image(node, "icon", {0, 0}, icon, size * 0.6F);
  return Tappable(node, size, std::move(onClick));
}

Handle<Button> BackButton(const Node& screen, Action onClick) {
  return RoundButton(screen, "back", {-588, 312}, "ui/back", std::move(onClick));
}

Node Board(const Node& parent, std::string_view name, Vec2 at, Vec2 size, std::string_view title) {
  Node board = parent.AddChild(name, at);
  Frame(board, size, title);
  return board;
}

Node ModalBoard(const Node& parent, std::string_view name, Vec2 size, std::string_view title, int depth) {
  Node board = parent.AddChild(name).SetAlpha(0);
  board.Add<Panel>(depth);
  // The scrim goes on before the frame, so that the board's picture and touch area follow the
  // scrim's on the same node.
  Scrim(board);
  Frame(board, size, title);
  return board;
}

Handle<Button> CloseButton(const Node& board, Action onClick) {
  // Read before onClick is moved from, after which its state is unspecified.
  const bool fades = !onClick;
  const Vec2 corner = board.Get<Sprite>()->Bounds().max - 12.0F;
  Handle<Button> button = RoundButton(board, "close", corner, "ui/close", std::move(onClick), Tone::kRed, 54);
  if (fades) button.Owner().Add<BoardButtonController>();
  return button;
}

Handle<InputField> Field(const Node& parent, std::string_view name, Vec2 at, Vec2 size, FieldOptions options) {
  return Image(parent, name, at, "ui/field", size).Owner().Add<InputField>(size, kBody, std::move(options));
}

Handle<Toggle> Checkbox(const Node& parent, std::string_view name, Vec2 at, std::string_view text, bool on) {
  constexpr Vec2 kBox{36, 36};
  const Node node = Image(parent, name, at, "ui/field", kBox).Owner();
  const Handle<Sprite> tick = Image(node, "tick", {0, 0}, "ui/check", kBox * 0.85F);
  tick->SetColor(kJade);
  const Handle<Label> label = Text(node, "label", {kBox.x / 2 + 10, 0}, text, kBody.Sized(20).Pivoted(kLeft));
  // For a text 100 wide this is 110: the toggle is 158 wide and centred at 55, so it reaches from
  // -24 to 134 and covers both the box and the words, which end at 128.
  const float textWidth = label->PrintedSize().x + 10;
  Handle<Toggle> toggle = node.Add<Toggle>(kFinger + Vec2{textWidth, 0}, tick.Owner(), on);
  toggle->SetOffset({textWidth / 2, 0});
  return toggle;
}

Handle<Slider> SliderBar(const Node& parent, std::string_view name, Vec2 at, float length) {
  const Node node = Image(parent, name, at, "ui/track", {length + 6, 20}).Owner();
  const Handle<Sprite> fill = Image(node, "fill", {0, 0}, Toned("bar", Tone::kGold), {length, 14});
  const Node thumb = Image(node, "thumb", {0, 0}, Toned("round", Tone::kGold), {42, 42}).Owner();
  // The touch area reaches 28 past each end of the bar, enough for the thumb, which sticks out by
  // 21 when it is at an end.
  return node.Add<Slider>(Vec2{length + 56, 56}, length, fill, thumb);
}

List ScrollList(const Node& parent, std::string_view name, Vec2 at, Vec2 size, Vec2 cell, std::string_view emptyText,
                int columns) {
  const Node node = parent.AddChild(name, at);
  // The grid's origin is the centre of its first cell. Three columns of 100 start at x = -100,
  // which centres the row, and cells 80 high in a list of 400 start at y = 160, flush with the
  // top.
  const Node grid = node.AddChild("grid", Vec2{cell.x * static_cast<float>(1 - columns), size.y - cell.y} / 2.0F);
  grid.Add<Grid>(GridLayout{.cell = cell, .columns = columns});
  // The words sit on the outer node, because a child of the grid would count as a row and hide
  // them.
  node.Add<EmptyState>(grid, Caption(node, emptyText, kBody.Colored(kMuted).Wrap(size.x - 40)));
  return {node, grid, node.Add<ScrollView>(size, grid)};
}

void EmptyPicture(const List& list, const Picture& picture) {
  constexpr Vec2 kSize{96, 96};
  const Handle<Sprite> sprite = list.node.Add<Sprite>(picture, kSize);
  sprite->SetColor(kWhite.WithAlpha(0.7F));
  list.node.Get<EmptyState>()->SetPicture(sprite, kSize.y);
}

Node Avatar(const Node& parent, std::string_view name, Vec2 at, float diameter) {
  const Vec2 size{diameter, diameter};
  const Node holder = parent.AddChild(name, at);
  const Handle<Sprite> picture = Image(holder, "picture", {0, 0}, kDefaultAvatar, size * 0.96F);
  picture->SetRound(true);
  Image(holder, "ring", {0, 0}, "ui/ring", size);
  // This is the inner picture and not the holder, so moving the whole avatar means moving the
  // parent of this node.
  return picture.Owner();
}

void ShowAvatar(const Node& picture, std::string_view url) {
  picture.Get<Sprite>()->SetPicture(kDefaultAvatar);
  UtilsFunction::LoadSpriteImageFromUrl(url, picture);
}

Handle<Label> Purse(const Node& parent, std::string_view name, Vec2 at, Currency currency, Action onAdd) {
  // This is 88, the distance from the middle to the centre of each round end, where the coin and
  // the button sit.
  const float end = (kPurseSize.x - kPurseSize.y) / 2;
  const Node node = Image(parent, name, at, "ui/capsule", kPurseSize).Owner();
  Decal(node, currency == Currency::kGold ? "ui/coin" : "icon/diamond", {38, 38}, {-end, 0});
  // With a button the amount is narrower and nearly centred, between the coin and the button;
  // without one it moves right into the free space. It is made before the button so that it stays
  // child 0.
  Handle<Label> amount = Text(node, "amount", {onAdd ? 1 : 16, 0}, "0", kAmount.Sized(24).Fit(onAdd ? 128 : 156));
  if (onAdd) RoundButton(node, "add", {end, 0}, "ui/plus", std::move(onAdd), Tone::kJade, 38);
  return amount;
}

}  // namespace zv::ui
