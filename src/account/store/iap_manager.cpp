/*
 * Takes a purchase from the store to the server and back. The store's product list, kept by
 * OnInitialized, supplies prices and the products that can be bought. A finished purchase arrives
 * as a receipt in ProcessPurchase, waits in m_Pending, is sent by SendReceipts and is consumed
 * when OnReceiptAnswered is called. Signing in again resends whatever is still waiting.
 */
#include "account/store/iap_manager.h"

#include <fmt/core.h>

#include "core/config/config.h"
#include "core/net/connector.h"
#include "core/ui/toast.h"
#include "platform/platform.h"

namespace zv {
namespace {

constexpr int kReceiptPlatform = 0;

InAppStore& Store() { return *Platform::Current().store; }

}  // namespace

void IAPManager::InitializePurchasing() {
  if (!IsInitialized()) Store().Initialize(std::vector<std::string>(kProductIDs.begin(), kProductIDs.end()), *this);
}

std::string IAPManager::GetPriceString(std::string_view productId) const {
  if (const auto price = productPrices.find(productId); price != productPrices.end()) return price->second;
  // An unknown id yields the end position, 5, which can never be below the limit on the next line,
  // so the result is an empty string.
  const size_t index = std::ranges::find(kProductIDs, productId) - kProductIDs.begin();
  const bool listed = index < std::min(kProductIDs.size(), Config.__IAP_AMOUND__.size());
  return listed ? fmt::format("{}đ", Config.__IAP_AMOUND__[index]) : "";
}

std::string IAPManager::GetPriceStringById(int id) const {
  return GetPriceString(kProductIDs[id >= 0 && id < std::ssize(kProductIDs) ? id : 0]);
}

void IAPManager::BuyProductID(std::string_view productId) const {
  // Before the store has initialized, the list is empty and the player gets the toast, as for a
  // product that is missing or unavailable.
  for (const StoreProduct& product : m_Products.value_or(std::vector<StoreProduct>())) {
    if (product.id != productId || !product.availableToPurchase) continue;
    Config.Log(fmt::format("Purchasing product asychronously: '{}'", productId), false);
    return Store().InitiatePurchase(product);
  }
  ShowToast("Vật phẩm không khả dụng");
}

void IAPManager::RestorePurchases() const {
  if (!IsInitialized()) return Config.Log("RestorePurchases FAIL. Not initialized.", true);
  if (!Store().CanRestore()) return ShowToast("IAP không hỗ trợ nền tảng " + Store().PlatformName());
  Store().RestoreTransactions([](bool restored) {
    Config.Log(
        fmt::format("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                    restored),
        false);
  });
}

void IAPManager::OnSignedIn() {
  // Replies owed to an earlier connection will not come, so every pending receipt counts as unsent
  // and goes out again.
  m_Sent = 0;
  SendReceipts();
}

void IAPManager::OnReceiptAnswered() {
  // An answer with no receipt outstanding is ignored; otherwise an empty queue could be read.
  if (m_Sent == 0) return;
  Store().Consume(m_Pending.front());
  m_Pending.pop_front();
  --m_Sent;
}

void IAPManager::SendReceipts() {
  // Resumes after the receipts already sent: with three pending and m_Sent at 1, it sends the
  // second and third and ends at 3.
  for (; m_Sent < m_Pending.size(); ++m_Sent) {
    SendMessage("lobby.purchase_iap",
                ParamObject().PutInt("platform", kReceiptPlatform).PutString("receipt", m_Pending[m_Sent]));
  }
}

void IAPManager::OnInitialized(const std::vector<StoreProduct>& products) {
  m_Products = products;
  productPrices.clear();
  for (const StoreProduct& product : products) {
    // A product without a localized price gets no entry, so GetPriceString falls back to the
    // server's price.
    if (!product.localizedPrice.empty()) productPrices[product.id] = product.localizedPrice;
  }
}

void IAPManager::OnInitializeFailed(std::string_view reason) {
  Config.Log(fmt::format("OnInitializeFailed InitializationFailureReason:{}", reason), true);
}

void IAPManager::ProcessPurchase(const std::string& receipt) {
  // A receipt that is reported again while still pending is not queued twice.
  if (std::ranges::find(m_Pending, receipt) == m_Pending.end()) m_Pending.push_back(receipt);
  if (Connector::Instance().IsConnected()) SendReceipts();
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, std::string_view reason) {
  Config.Log(
      fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.storeSpecificId, reason),
      true);
}

}  // namespace zv
