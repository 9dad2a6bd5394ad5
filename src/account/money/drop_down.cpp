/*
 * Builds the field and the hidden list that the money forms share. The constructor makes both but
 * sets no action on the button, so whoever creates a DropDown decides what a tap on it does.
 * AddItem turns each choice into a named node and passes that node to the callback, which makes
 * the name the carrier of the choice.
 */
#include "account/money/drop_down.h"

#include <charconv>

namespace zv {
namespace {

constexpr float kFieldHeight = 58;
constexpr float kRowHeight = 52;
constexpr float kMargin = 8;
constexpr float kTextInset = 18;

// A list left open would still be open the next time that its board is.
class HiddenWithBoard : public Component {
  void OnLateFrame() override {
    if (!Owner().Shown()) Owner().SetActive(false);
  }
};

}  // namespace

DropDown::DropDown(const Node& parent, std::string_view name, Vec2 at, float width, int rowsShown) {
  const Vec2 size{width, kFieldHeight};
  const Node field = ui::Image(parent, name, at, "ui/field", size).Owner();
  ui::Decal(field, "ui/down", {28, 28}, {width / 2 - 28, 0})->SetColor(ui::kGold);
  label = ui::Text(field, "value", {kTextInset - width / 2, 0}, "", ui::kStrong.Pivoted(kLeft).Fit(width - 70));
  button = ui::Tappable(field, size);

  const Vec2 window{width - 2 * kMargin, kRowHeight * static_cast<float>(rowsShown)};
  // With a width of 310 and 3 rows the window is 294 by 156 and the list 310 by 172. Its centre
  // then lies (58 + 172) / 2 + 2 = 117 below the field's, a gap of 2 between them.
  const Vec2 listSize = window + 2 * kMargin;
  list = parent.AddChild(std::string(name) + "_list", at - Vec2{0, (kFieldHeight + listSize.y) / 2 + 2});
  list.SetActive(false).Add<Panel>(ui::kBoardDepth + 1);
  ui::Decal(list, "shop/menu", listSize);
  list.Add<TouchArea>(listSize);
  list.Add<HiddenWithBoard>();
  const ui::List rows = ui::ScrollList(list, "rows", {0, 0}, window, {window.x, kRowHeight}, "");
  rows.scroll->SetPadding(0);
  grid = rows.grid;
}

void DropDown::AddItem(std::string_view name, std::string_view text,
                       std::function<void(const Node& item)> onClick) const {
  // The width comes from the button, so a DropDown made by the default constructor cannot take
  // items.
  const Vec2 size{button->Size().x - 2 * kMargin, kRowHeight - 4};
  const Node item = ui::Image(grid, name, {0, 0}, "ui/row", size).Owner();
  ui::Text(item, "label", {0, 0}, text, ui::kBody.Fit(size.x - kTextInset));
  ui::Tappable(item, size)->SetOnClick(std::move(onClick));
}

int NameAsNumber(const Node& node) {
  const std::string& name = node.Name();
  int number = 0;
  // "20000" gives 20000. std::from_chars leaves `number` at 0 when the name does not begin with a
  // number or the value does not fit an int.
  std::from_chars(name.data(), name.data() + name.size(), number);
  return number;
}

void AddFieldTitle(const Node& form, Vec2 at, std::string_view text) {
  ui::Caption(form, text, ui::kBody.Colored(ui::kMuted).Pivoted(kLeft), at);
}

}  // namespace zv
