/*
 * Builds the store board from five product cards and refreshes their prices and amounts at each
 * opening. AddStoreBoard collects the labels of every card in product order, and SetIAPBoarInfo
 * fills them by that same index. A tap on a card goes through the matching purchase function to
 * IAPManager.
 */
#include "account/store/iap_board_controller.h"

#include "account/store/product_card.h"
#include "core/config/config.h"
#include "core/ui/board_fade.h"
#include "core/util/format_money.h"

namespace zv {

void IAPBoardController::OpenBoard() const {
  SetIAPBoarInfo();
  ButtonOpenClose::OpenBoard(Owner());
}

void IAPBoardController::SetIAPBoarInfo() const {
  for (int i = 0; i < std::ssize(listLbMoney); ++i)
    listLbMoney[i]->SetText(IAPManager::Instance->GetPriceStringById(i));
  // The configured list may be shorter than the row of cards; the remaining labels then keep their
  // present text.
  for (size_t i = 0; i < std::min(listLbAmount.size(), Config.__IAP_MONEY__.size()); ++i) {
    listLbAmount[i]->SetText(Dotted(Config.__IAP_MONEY__[i]));
  }
}

Handle<IAPBoardController> AddStoreBoard(const Node& lobby) {
  using Board = IAPBoardController;
  // The order must follow IAPManager::kProductIDs, because the index also selects the card's
  // product. Swapping two entries would make a card buy a different pack from the one it shows.
  constexpr void (*kBuy[])() = {Board::BuyGold6K, Board::BuyGold10K, Board::BuyGold20K, Board::BuyGold50K,
                                Board::BuyGold100K};

  const Node board = ui::ModalBoard(lobby, "store_board", {1070, 470}, "CỬA HÀNG");
  auto store = board.Add<Board>();
  const Node row = board.AddChild("products", {0, 14});
  for (int i = 0; i < std::ssize(kBuy); ++i) {
    const ProductCard card = AddProductCard(row, i, [buy = kBuy[i]](const Node& /*card*/) { buy(); });
    store->listLbMoney.push_back(card.storePrice);
    store->listLbAmount.push_back(card.amount);
  }
  ui::Text(board, "note", {0, -190}, "Vàng được cộng vào tài khoản ngay sau khi thanh toán.", ui::kSmall);
  ui::CloseButton(board);
  return store;
}

}  // namespace zv
