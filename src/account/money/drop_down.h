// A field that shows a choice, with the list to choose from under it. Its board decides when the list shows.
#pragma once

#include <functional>
#include <string_view>

#include "core/ui/pieces.h"
#include "engine/widgets/label.h"
#include "engine/widgets/touch_area.h"

namespace zv {

struct DropDown {
  // Adds the button `name` and, hidden, the list `name`_list, which scrolls when it has more than `rowsShown` items.
  DropDown(const Node& parent, std::string_view name, Vec2 at, float width, int rowsShown);
  DropDown() = default;

  void AddItem(std::string_view name, std::string_view text, std::function<void(const Node& item)> onClick) const;

  Handle<Button> button;
  Handle<Label> label;
  Node list;
  Node grid;
};

inline void ToggleShown(const Node& node) { node.SetActive(!node.Active()); }

// For the items and buttons that are named with the number they stand for. Any other name gives 0.
int NameAsNumber(const Node& node);

// The words in front of a form's field.
void AddFieldTitle(const Node& form, Vec2 at, std::string_view text);

}  // namespace zv
