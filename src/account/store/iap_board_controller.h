// The lobby's small store board: the five packs of gold.
#pragma once

#include <vector>

#include "account/store/iap_manager.h"
#include "engine/widgets/label.h"

namespace zv {

class IAPBoardController : public Component {
 public:
  // Fills the board and fades it in.
  void OpenBoard() const;
  void SetIAPBoarInfo() const;

  static void BuyGold6K() { IAPManager::Instance->BuyGold6K(); }
  static void BuyGold10K() { IAPManager::Instance->BuyGold10K(); }
  static void BuyGold20K() { IAPManager::Instance->BuyGold20K(); }
  static void BuyGold50K() { IAPManager::Instance->BuyGold50K(); }
  static void BuyGold100K() { IAPManager::Instance->BuyGold100K(); }

  // In product order.
  std::vector<Handle<Label>> listLbMoney;
  std::vector<Handle<Label>> listLbAmount;
};

// Adds the closed board "store_board".
Handle<IAPBoardController> AddStoreBoard(const Node& lobby);

}  // namespace zv
