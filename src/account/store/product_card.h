// The card on which the store board and the recharge board show a pack of gold.
#pragma once

#include <functional>

#include "core/ui/pieces.h"
#include "engine/widgets/label.h"

namespace zv {

struct ProductCard {
  Node node;
  Handle<Label> amount;
  Handle<Label> listPrice;  // the server's; hidden at first
  Handle<Label> bonus;      // hidden at first
  Handle<Label> storePrice;
};

// Adds the card of product `index` to a row of five centred on `row`. The card and its store price are named with the
// product's id, and the whole card is a button.
ProductCard AddProductCard(const Node& row, int index, std::function<void(const Node& card)> onClick);

}  // namespace zv
