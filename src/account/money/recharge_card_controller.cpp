/*
 * Runs the recharge board with its card, SMS and store pages. OpenBoard resets the choices, fills
 * the texts from Config and lets the exchange gate decide which page comes first. From there each
 * page has its own way out: OkButton and NapSMSOnClick send a message, and InappPurchaseOnClick
 * goes to IAPManager. What was tapped is read from the name of its node, as a number or as a
 * product id.
 */
#include "account/money/recharge_card_controller.h"

#include <fmt/core.h>

#include "account/money/drop_down.h"
#include "account/store/iap_manager.h"
#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/net/connector.h"
#include "core/ui/board_fade.h"
#include "core/ui/loading.h"
#include "core/ui/toast.h"
#include "core/util/format_money.h"
#include "engine/text/unicode.h"

namespace zv {
namespace {

constexpr int kShortestCode = 9;
constexpr int64_t kGoldPerSmsRate = 1000;

// The server's three lists need not be equally long.
size_t ProductsListed(size_t rows) {
  // The shortest length wins, so one index fits all three: 5 rows, 6 prices and 4 amounts of gold
  // give 4.
  return std::min({rows, Config.__IAP_AMOUND__.size(), Config.__IAP_MONEY__.size()});
}

}  // namespace

void RechargeCardController::OpenBoard() {
  FadeBoard(Owner(), true, true);
  mTelco = 0;
  mPriceTelcoType = 0;
  UpdateUI();
  SetPriceIAP();
  txtCuPhap->SetText(Config.__SMS_TEXT__);
  txtTiGia->SetText(fmt::format("Nạp [00FD00]10,000đ[-] nhận được [ffff00]{} Vàng[-].",
                                FormatMoney::formatAddChar(Config.__SMS_RATE__ * kGoldPerSmsRate, ",")));

  const bool open = Config.IsExchangeOpen();
  // The tabs are switched before ShowPage, which reads their state to decide about the selected
  // face.
  for (const Tab* tab : {&theCao, &sms, &iap}) tab->button.SetActive(open);
  headline.SetActive(!open);
  ShowPage(open ? theCao : iap);
  FillProducts();
  SetPriceStringIAP();
}

void RechargeCardController::CloseBoard() const { FadeBoard(Owner(), false, true); }

void RechargeCardController::ChooseTab(const Tab& chosen) const {
  ShowPage(chosen);
  PlayClick();
}

void RechargeCardController::ShowPage(const Tab& chosen) const {
  for (const Tab* tab : {&theCao, &sms, &iap}) {
    tab->page.SetActive(tab == &chosen);
    // With the gate closed the store page shows although its tab is hidden, and then no face is
    // marked as selected.
    tab->selectedFace.SetActive(tab == &chosen && tab->button.Active());
  }
}

void RechargeCardController::ChonItemOnClick(const Node& list) { ToggleShown(list); }

void RechargeCardController::SelectNhaMang(const Node& list, const Node& item) {
  mTelco = NameAsNumber(item);
  UpdateUI();
  list.SetActive(false);
}

void RechargeCardController::SelectMenhGia(const Node& list, const Node& item) {
  mPriceTelcoType = NameAsNumber(item);
  UpdateUI();
  list.SetActive(false);
}

void RechargeCardController::UpdateUI() const {
  // A code outside the table, which holds 0 to 6, leaves the label as it was.
  if (mTelco >= 0 && mTelco < std::ssize(kTelcos)) nhaMangLabel->SetText(kTelcos[mTelco]);
  // Zero stands for no value chosen. It is also what NameAsNumber gives for a name that is not a
  // number, so such an item brings the prompt back.
  const bool chosen = mPriceTelcoType > 0;
  menhGiaLabel->SetText(chosen ? Dotted(mPriceTelcoType) : "Mệnh giá thẻ")
      .SetTextColor(chosen ? ui::kCream : ui::kPlaceholder);
}

void RechargeCardController::OkButton() const {
  const std::string code = InputCode->Text();
  const std::string serial = InputSeri->Text();
  // Both texts need at least 9 UTF-16 units. A failed check returns before the fields are cleared,
  // so the player can correct what was typed.
  if (Utf16Length(code) < kShortestCode || Utf16Length(serial) < kShortestCode) {
    return ShowToast("Mã thẻ hoặc seri không hợp lệ xin vui lòng thử lại!");
  }
  if (mPriceTelcoType <= 0) return ShowToast("Bạn chưa chọn mệnh giá thẻ nạp!");
  SendMessage("lobby.recharge_card", ParamObject()
                                         .PutString("card_code", code)
                                         .PutString("card_serial", serial)
                                         .PutInt("price", mPriceTelcoType)
                                         .PutInt("telco", mTelco));
  // The fields are emptied and the board closes as soon as the message has been handed over,
  // without waiting for an answer.
  InputCode->SetText("");
  InputSeri->SetText("");
  CloseBoard();
}

void RechargeCardController::NapSMSOnClick(const Node& item) {
  SendMessage("lobby.recharge_sms", ParamObject().PutInt("amount", NameAsNumber(item)));
  ShowWaitting(true);
}

void RechargeCardController::InappPurchaseOnClick(const Node& product) {
  // Only a node named with one of the known product ids starts a purchase; a tap on any other does
  // nothing.
  if (std::ranges::count(IAPManager::kProductIDs, product.Name()) > 0)
    IAPManager::Instance->BuyProductID(product.Name());
}

void RechargeCardController::SetPriceIAP() const {
  // Rows beyond the shortest list keep the dash they were built with.
  for (size_t i = 0; i < ProductsListed(listIAPRate.size()); ++i) {
    listIAPRate[i].price->SetText(Dotted(Config.__IAP_AMOUND__[i]) + "đ");
    listIAPRate[i].gold->SetText(FormatMoney::formatAddChar(Config.__IAP_MONEY__[i], ","));
  }
}

void RechargeCardController::FillProducts() const {
  for (size_t i = 0; i < ProductsListed(listItemIAP.size()); ++i) {
    const ProductCard& card = listItemIAP[i];
    // The bonus list does not limit ProductsListed, so it may be shorter than the others. A
    // product without an entry counts as 0, which hides its bonus label.
    const int bonus = i < Config.__IAP_BONUS__.size() ? Config.__IAP_BONUS__[i] : 0;
    card.amount->SetText(Dotted(Config.__IAP_MONEY__[i]));
    card.listPrice->SetText(FormatMoney::formatAddChar(Config.__IAP_AMOUND__[i], ",") + "đ").Owner().SetActive(true);
    card.bonus->SetText(fmt::format("+{}%", bonus)).Owner().SetActive(bonus > 0);
  }
}

void RechargeCardController::SetPriceStringIAP() const {
  for (const ProductCard& card : listItemIAP) {
    // The node of the price label is named with the product id, which is how the card finds its
    // price.
    const std::string price = IAPManager::Instance->GetPriceString(card.storePrice.Owner().Name());
    // A text of one unit or none is not taken for a price, and the label keeps what it shows.
    if (Utf16Length(price) > 1) card.storePrice->SetText(price);
  }
}

}  // namespace zv
