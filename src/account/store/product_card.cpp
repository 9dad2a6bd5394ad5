/*
 * Builds one product card as a picture with labels on it and returns handles to the parts that
 * change. The caller fills in the texts and shows the hidden parts, while the tap handler covers
 * the entire card.
 */
#include "account/store/product_card.h"

#include <fmt/core.h>

#include "account/store/iap_manager.h"

namespace zv {
namespace {

constexpr Vec2 kCardSize{188, 330};
constexpr float kCardPitch = 202;
constexpr float kTextWidth = 156;

}  // namespace

ProductCard AddProductCard(const Node& row, int index, std::function<void(const Node& card)> onClick) {
  // An index outside 0 to 4 throws std::out_of_range before any node is created.
  const std::string_view id = IAPManager::kProductIDs.at(index);
  // Subtracting 2 puts the middle card at zero, so the five stand at -404, -202, 0, 202 and 404.
  const Vec2 at{kCardPitch * static_cast<float>(index - 2), 0};
  ProductCard card{.node = ui::Image(row, id, at, fmt::format("shop/pack_{}", index), kCardSize).Owner()};
  ui::Caption(card.node, "VÀNG", ui::kStrong.Sized(17), {0, -52});
  ui::Decal(card.node, ui::Toned("button", ui::Tone::kGold), {164, 54}, {0, -126});
  card.amount = ui::Text(card.node, "amount", {0, -24}, "—", ui::kDisplay.Sized(30).Fit(kTextWidth));
  card.listPrice = ui::Text(card.node, "list_price", {0, -80}, "", ui::kSmall.Sized(17).Pivoted(kLeft).Fit(80));
  // The caption is a child of the list price, so activating that one node reveals both.
  ui::Caption(card.listPrice.Owner().SetActive(false), "Niêm yết", ui::kSmall.Sized(17).Pivoted(kRight), {-6, 0});

  const Node bonus = ui::Image(card.node, "bonus", {52, 146}, ui::Toned("button", ui::Tone::kJade), {84, 36}).Owner();
  // The badge node is what is inactive, not the label, so setting the text alone does not make the
  // bonus visible.
  card.bonus = ui::Caption(bonus.SetActive(false), "", ui::kHeading.Sized(19).Colored(ui::kWhite).Fit(68), {0, 0});
  card.storePrice = ui::Text(card.node, id, {0, -126}, "MUA", ui::kHeading.Sized(22).Colored(ui::kOnGold).Fit(136));
  ui::Tappable(card.node, kCardSize)->SetOnClick(std::move(onClick));
  return card;
}

}  // namespace zv
