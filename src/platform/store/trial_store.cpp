/*
 * Plays a shop whose purchases end in receipts kept in a ledger file. Initialize comes first,
 * since it sets the listener that later calls report to; it lists the products and hands over
 * receipts still pending from earlier. A confirmed sheet leads to Sell, which records a receipt
 * and passes it to the listener, and Consume strikes it off. Both rewrite the ledger whole through
 * Save.
 */
#include "platform/store/trial_store.h"

#include <fmt/format.h>

#include <iterator>
#include <map>
#include <sstream>

#include "platform/files/atomic_file.h"
#include "platform/platform.h"

namespace zv {
namespace {

std::string PriceOf(const std::string& productId) {
  const std::map<std::string, std::string> prices{{"gold1", "22.000 ₫"},
                                                  {"gold2", "45.000 ₫"},
                                                  {"gold3", "109.000 ₫"},
                                                  {"gold4", "219.000 ₫"},
                                                  {"gold5", "449.000 ₫"}};
  return prices.contains(productId) ? prices.at(productId) : "";
}

// The ledger holds the number of sales so far, and then a pending receipt a line.
class TrialStore final : public InAppStore {
 public:
  TrialStore(std::shared_ptr<TrialDisplay> display, std::filesystem::path ledger)
      : m_Display(std::move(display)), m_Ledger(std::move(ledger)) {}

  void Initialize(const std::vector<std::string>& consumableIds, StoreListener& listener) override {
    m_Listener = &listener;
    std::vector<StoreProduct> products;
    // An id without a price, such as "gold9", is listed with availableToPurchase false.
    for (const std::string& id : consumableIds) products.push_back({id, id, !PriceOf(id).empty(), PriceOf(id)});
    listener.OnInitialized(products);

    std::istringstream ledger(ReadFile(m_Ledger).value_or(""));
    // Empty content leaves the count at 0 and yields no receipts.
    ledger >> m_Sales;
    const std::vector<std::string> pending(std::istream_iterator<std::string>(ledger), {});
    m_Pending = pending;
    // Walks the local copy, because ProcessPurchase may call Consume at once, and that erases from
    // m_Pending.
    for (const std::string& receipt : pending) listener.ProcessPurchase(receipt);
  }

  void InitiatePurchase(const StoreProduct& product) override {
    // The callback outlives this call, so it copies the product; it also uses `this`, so the store
    // must still exist when the sheet is answered.
    m_Display->Ask(
        {"shop/cart", "Thanh toán " + product.localizedPrice, "Mua một gói Vàng.\nBạn không bị trừ tiền thật.", "Mua"},
        [this, product](TrialOutcome outcome) {
          if (outcome == TrialOutcome::kConfirmed) return Sell(product);
          const bool cancelled = outcome == TrialOutcome::kCancelled;
          m_Listener->OnPurchaseFailed(product, cancelled ? "UserCancelled" : "PaymentDeclined");
        });
  }

  void Consume(const std::string& receipt) override {
    std::erase(m_Pending, receipt);
    Save();
  }

 private:
  void Sell(const StoreProduct& product) {
    // With 4 sales so far, gold2 sold at time 1000 gives "trial:gold2:1000-5"; the counter keeps
    // two sales in one millisecond apart.
    const std::string receipt =
        fmt::format("trial:{}:{}-{}", product.id, Platform::Current().device->UnixMillis(), ++m_Sales);
    m_Pending.push_back(receipt);
    Save();
    m_Listener->ProcessPurchase(receipt);
  }

  void Save() const {
    WriteFileAtomically(m_Ledger, fmt::format("{}\n{}\n", m_Sales, fmt::join(m_Pending, "\n")), DiskFlush::kLater);
  }

  std::shared_ptr<TrialDisplay> m_Display;
  std::filesystem::path m_Ledger;
  StoreListener* m_Listener = nullptr;
  uint64_t m_Sales = 0;
  std::vector<std::string> m_Pending;
};

}  // namespace

std::unique_ptr<InAppStore> MakeTrialStore(std::shared_ptr<TrialDisplay> display, std::filesystem::path ledger) {
  return std::make_unique<TrialStore>(std::move(display), std::move(ledger));
}

}  // namespace zv
