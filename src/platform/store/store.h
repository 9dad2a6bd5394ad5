// The in-app store, which sells consumable products for real money.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct StoreProduct {
  std::string id;
  std::string storeSpecificId;
  bool availableToPurchase = false;
  std::string localizedPrice;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
  virtual void OnInitializeFailed(std::string_view reason) = 0;
  // The purchase stays pending, and comes again after every start, until it is consumed.
  virtual void ProcessPurchase(const std::string& receipt) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, std::string_view reason) = 0;
};

// The listener is called on the main thread. This base is the store that is not available.
class InAppStore {
 public:
  virtual ~InAppStore() = default;

  virtual void Initialize(const std::vector<std::string>& /*consumableIds*/, StoreListener& listener) {
    listener.OnInitializeFailed("PurchasingUnavailable");
  }
  virtual void InitiatePurchase(const StoreProduct& /*product*/) {}
  virtual void Consume(const std::string& /*receipt*/) {}

  // Only Apple's stores restore.
  virtual bool CanRestore() const { return false; }
  virtual void RestoreTransactions(std::function<void(bool restored)> done) { done(false); }
  virtual std::string PlatformName() const { return "Linux"; }
};

}  // namespace zv
