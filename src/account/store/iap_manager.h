// Buying gold in the in-app store. The client only passes receipts on; the server credits them.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "platform/store/store.h"

namespace zv {

class IAPManager : public Component, public StoreListener {
 public:
  static constexpr std::array<std::string_view, 5> kProductIDs{"gold1", "gold2", "gold3", "gold4", "gold5"};

  static inline Handle<IAPManager> Instance;

  bool IsInitialized() const { return m_Products.has_value(); }
  void InitializePurchasing();

  // The store's price, else the server's, else nothing.
  std::string GetPriceString(std::string_view productId) const;
  std::string GetPriceStringById(int id) const;

  void BuyGold6K() const { BuyProductID(kProductIDs[0]); }
  void BuyGold10K() const { BuyProductID(kProductIDs[1]); }
  void BuyGold20K() const { BuyProductID(kProductIDs[2]); }
  void BuyGold50K() const { BuyProductID(kProductIDs[3]); }
  void BuyGold100K() const { BuyProductID(kProductIDs[4]); }
  void BuyProductID(std::string_view productId) const;
  void RestorePurchases() const;

  // A purchase is consumed only once the server has answered, so that a lost connection cannot lose it.
  void OnSignedIn();
  void OnReceiptAnswered();

  void OnInitialized(const std::vector<StoreProduct>& products) override;
  void OnInitializeFailed(std::string_view reason) override;
  void ProcessPurchase(const std::string& receipt) override;
  void OnPurchaseFailed(const StoreProduct& product, std::string_view reason) override;

 private:
  void OnCreate() override { Instance = Handle(this); }
  void OnStart() override { InitializePurchasing(); }
  void SendReceipts();

  std::optional<std::vector<StoreProduct>> m_Products;
  std::map<std::string, std::string, std::less<>> productPrices;
  // The server answers in order: the first m_Sent of these await their replies.
  std::deque<std::string> m_Pending;
  size_t m_Sent = 0;
};

}  // namespace zv
