// The recharge board. Its card and SMS pages are behind the exchange gate; otherwise it shows the store page alone.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "account/store/product_card.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"

namespace zv {

class RechargeCardController : public Component {
 public:
  // By network code.
  static constexpr std::array<std::string_view, 7> kTelcos{"Viettel", "Vinaphone", "Mobifone",    "Gate",
                                                           "Zing",    "Vcoin",     "Vietnamobile"};

  struct Tab {
    Node page;
    Node button;
    Node selectedFace;
  };

  struct RateRow {
    Handle<Label> price;
    Handle<Label> gold;
  };

  void OpenBoard();
  void CloseBoard() const;
  void BtTheCaoOnClick() const { ChooseTab(theCao); }
  void BtSmsOnClick() const { ChooseTab(sms); }
  void BtIAPOnClick() const { ChooseTab(iap); }

  static void ChonItemOnClick(const Node& list);
  void SelectNhaMang(const Node& list, const Node& item);
  void SelectMenhGia(const Node& list, const Node& item);
  void UpdateUI() const;
  void OkButton() const;
  static void NapSMSOnClick(const Node& item);
  static void InappPurchaseOnClick(const Node& product);
  void SetPriceIAP() const;
  void SetPriceStringIAP() const;

  Tab theCao;
  Tab sms;
  Tab iap;
  Node headline;  // takes the place of the tabs

  Handle<Label> nhaMangLabel;
  Handle<Label> menhGiaLabel;
  Handle<InputField> InputCode;
  Handle<InputField> InputSeri;
  std::vector<RateRow> listIAPRate;
  Handle<Label> txtCuPhap;
  Handle<Label> txtTiGia;
  std::vector<ProductCard> listItemIAP;

 private:
  void ChooseTab(const Tab& chosen) const;
  void ShowPage(const Tab& chosen) const;
  void FillProducts() const;

  int mTelco = 0;
  int mPriceTelcoType = 0;
};

// Adds the closed board "recharge_board".
Handle<RechargeCardController> AddRechargeBoard(const Node& lobby);

}  // namespace zv
