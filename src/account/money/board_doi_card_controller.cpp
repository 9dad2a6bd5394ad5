/*
 * Lets the player pick a network and a value, shows the price of that card and sends the exchange
 * request. The two indexes in the controller are the whole choice; CardId folds them into one
 * number, which is both the key into Config.__GIFT_INFO__ and the id in the message.
 * AddGiftCardBoard fills the drop-downs from the same tables that the select methods search, so a
 * tapped item's node name leads back to its index.
 */
#include "account/money/board_doi_card_controller.h"

#include "account/money/drop_down.h"
#include "core/config/config.h"
#include "core/net/connector.h"
#include "core/ui/loading.h"
#include "core/util/format_money.h"

namespace zv {
namespace {

// `item` names the list node and is compared exactly on a tap; `name` is what the player reads.
// The position in kNetworks is the network's index, so moving a row changes the card ids.
struct Network {
  std::string_view item;
  std::string_view name;
};

struct CardValue {
  std::string_view item;
  int64_t dong;
};

// Networks count from 0 and values from 1.
constexpr Network kNetworks[] = {{"mobi", "Mobifone"}, {"vina", "Vinaphone"}, {"vitettel", "Viettel"}};
constexpr CardValue kValues[] = {{"10K", 10'000},   {"20K", 20'000},   {"50K", 50'000},
                                 {"100K", 100'000}, {"200K", 200'000}, {"500K", 500'000}};
constexpr int kNetworkCount = std::size(kNetworks);
constexpr int kValueCount = std::size(kValues);
constexpr int kViettel = 2;

}  // namespace

// As values run from 1 to 6, the ids of the networks do not overlap: 1 to 6, 7 to 12 and 13 to 18.
// Viettel with 10K is 2 * 6 + 1 = 13. Another entry in kValues would shift the ids of every
// network but the first.
int BoardDoiCardController::CardId() const { return cardIndex * kValueCount + cardValueIndex; }

void BoardDoiCardController::ShowFirst() {
  cardIndex = kViettel;
  cardValueIndex = 1;
  ShowInfoCardSelect();
}

void BoardDoiCardController::ShowInfoCardSelect() const {
  // The price is looked up before any label is touched, so the three labels change together or not
  // at all.
  const auto price = Config.__GIFT_INFO__.find(CardId());
  if (price == Config.__GIFT_INFO__.end()) return;
  lbNhaMang->SetText(GetCardStringIndex(cardIndex)).SetTextColor(ui::kCream);
  lbMenhGia->SetText(Dotted(GetCardValue(cardValueIndex))).SetTextColor(ui::kCream);
  lbGiaMua->SetText(Dotted(price->second));
}

void BoardDoiCardController::ChonNhaMangOnClick() const { ToggleShown(bgChonNhaMang); }

void BoardDoiCardController::ChonMenhGiaOnClick() const { ToggleShown(bgChonMenhGia); }

void BoardDoiCardController::SelectNhaMangOnClick(const Node& item) {
  for (int i = 0; i < kNetworkCount; ++i) {
    // A name that is not in the table leaves the index as it was; the list closes either way.
    if (kNetworks[i].item == item.Name()) cardIndex = i;
  }
  ShowInfoCardSelect();
  bgChonNhaMang.SetActive(false);
}

void BoardDoiCardController::SelectMenhGiaOnClick(const Node& item) {
  for (int i = 0; i < kValueCount; ++i) {
    // Values count from 1, so "50K" at position 2 gives 3, and with Viettel the id 15.
    if (kValues[i].item == item.Name()) cardValueIndex = i + 1;
  }
  ShowInfoCardSelect();
  bgChonMenhGia.SetActive(false);
}

void BoardDoiCardController::OkMuaTheOnClick() const {
  SendMessage("lobby.exchange_gift", ParamObject().PutInt("id", CardId()));
  ShowWaitting(true);
}

std::string_view BoardDoiCardController::GetCardStringIndex(int index) {
  return index >= 0 && index < kNetworkCount ? kNetworks[index].name : "";
}

int64_t BoardDoiCardController::GetCardValue(int index) {
  // Takes the value's number, not its position in the table: 1 gives 10,000, 6 gives 500,000, and
  // 0 or 7 gives 0.
  return index >= 1 && index <= kValueCount ? kValues[index - 1].dong : 0;
}

Handle<BoardDoiCardController> AddGiftCardBoard(const Node& lobby) {
  constexpr float kColumnX = 170;
  constexpr float kColumnWidth = 310;
  // The left edge of the first column, -170 - 155 = -325. The second title adds 2 * 170 and lands
  // at 15, the left edge of the other column.
  constexpr float kTitleX = -kColumnX - kColumnWidth / 2;

  const Node board = ui::ModalBoard(lobby, "gift_card_board", {760, 520}, "ĐỔI THẺ");
  auto cards = board.Add<BoardDoiCardController>();

  AddFieldTitle(board, {kTitleX, 196}, "Nhà mạng");
  const DropDown networks(board, "gift_network", {-kColumnX, 146}, kColumnWidth, kNetworkCount);
  networks.button->SetOnClick([cards] { cards->ChonNhaMangOnClick(); });
  for (const Network& network : kNetworks) {
    networks.AddItem(network.item, network.name, [cards](const Node& item) { cards->SelectNhaMangOnClick(item); });
  }
  // The prompts keep the placeholder colour until ShowInfoCardSelect finds a price and writes over
  // them.
  cards->bgChonNhaMang = networks.list;
  (cards->lbNhaMang = networks.label)->SetText("Chọn nhà mạng").SetTextColor(ui::kPlaceholder);

  AddFieldTitle(board, {kTitleX + 2 * kColumnX, 196}, "Mệnh giá (đồng)");
  const DropDown values(board, "gift_value", {kColumnX, 146}, kColumnWidth, kValueCount);
  values.button->SetOnClick([cards] { cards->ChonMenhGiaOnClick(); });
  for (const CardValue& value : kValues) {
    values.AddItem(value.item, Dotted(value.dong) + "đ",
                   [cards](const Node& item) { cards->SelectMenhGiaOnClick(item); });
  }
  cards->bgChonMenhGia = values.list;
  (cards->lbMenhGia = values.label)->SetText("Chọn mệnh giá").SetTextColor(ui::kPlaceholder);

  ui::Image(board, "card", {-kColumnX, -14}, "shop/phone_card");
  const Node price = ui::Image(board, "price", {kColumnX, -14}, "ui/well", {kColumnWidth, 190}).Owner();
  ui::Caption(price, "Giá đổi bằng Vàng", ui::kBody.Colored(ui::kMuted), {0, 60});
  ui::Decal(price, "ui/coin", {52, 52}, {0, 8});
  cards->lbGiaMua = ui::Text(price, "amount", {0, -52}, "—", ui::kDisplay.Fit(kColumnWidth - 30));
  ui::GoldButton(board, "gift_ok", {0, -186}, {300, 68}, "ĐỔI THẺ", [cards] { cards->OkMuaTheOnClick(); });
  ui::CloseButton(board);
  return cards;
}

}  // namespace zv
