/*
 * Runs all transfers on one worker thread. Get queues an order and wakes the worker, which turns
 * orders into CurlTransfers, drives them and removes those that are over. The mutex guards what
 * both sides touch: the orders, the stop flag and the publishing of m_multi.
 */
#include "platform/http/curl_client.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/http/curl_library.h"
#include "platform/http/curl_transfer.h"

namespace zv {
namespace {

// How soon a download that was dropped gives up its connection.
constexpr int kCancelCheckMillis = 100;

class CurlClient final : public HttpClient {
 public:
  explicit CurlClient(std::filesystem::path caFile) : m_caFile(std::move(caFile)) {}

  ~CurlClient() override {
    if (!m_thread.joinable()) return;
    // The flag has to be set before the join, or the worker would never leave its loop.
    Tell([&] { m_stopping = true; });
    m_thread.join();
  }

  std::shared_ptr<Download> Get(const HttpRequest& request) override {
    auto download = std::make_shared<PendingDownload>(request);
    // A refused address is already done and neither queues an order nor starts the thread.
    if (download->Done()) return download;
    Tell([&] { m_orders.push_back({request, download}); });
    if (!m_thread.joinable()) m_thread = std::thread(&CurlClient::Run, this);
    return download;
  }

 private:
  struct Order {
    HttpRequest request;
    // Weak, so that a waiting order does not keep alive a download that its caller has dropped.
    std::weak_ptr<PendingDownload> download;
  };

  template <typename Change>
  void Tell(Change change) {
    const std::lock_guard lock(m_mutex);
    change();
    m_told.notify_one();
    // The worker sleeps either on m_told or inside multiPoll, so both are woken. m_multi is null
    // until the worker has published it.
    if (m_multi) Opened<CurlLibrary>().multiWakeup(m_multi);
  }

  void Run() {
    const CurlLibrary& curl = Opened<CurlLibrary>();
    CURLM* multi = nullptr;
    if (curl.library.IsComplete()) {
      // Setting up TLS takes milliseconds, so it too happens away from the frame.
      [[maybe_unused]] static const CURLcode initialised = curl.globalInit(CURL_GLOBAL_DEFAULT);
      multi = curl.multiInit();
    }
    Tell([&] { m_multi = multi; });
    while (TakeOrders()) Advance();
    // Transfers go first because their destructors still detach from the multi handle.
    m_transfers.clear();
    if (multi) curl.multiCleanup(multi);
  }

  // Sleeps while there is nothing to do. False once the client is going.
  bool TakeOrders() {
    std::unique_lock lock(m_mutex);
    m_told.wait(lock, [&] { return m_stopping || !m_orders.empty() || !m_transfers.empty(); });
    const std::vector<Order> orders = std::exchange(m_orders, {});
    const bool stopping = m_stopping;
    lock.unlock();
    // Built after unlocking, so Get need not wait for it. A list keeps each transfer at a fixed
    // address, which libcurl holds as the callback's argument.
    for (const Order& order : orders) m_transfers.emplace_back(m_multi, order.request, m_caFile, order.download);
    return !stopping;
  }

  void Advance() {
    const CurlLibrary& curl = Opened<CurlLibrary>();
    int count = 0;
    if (m_multi) curl.multiPerform(m_multi, &count);
    while (const CURLMsg* finished = m_multi ? curl.multiInfoRead(m_multi, &count) : nullptr) {
      for (CurlTransfer& transfer : m_transfers) {
        if (transfer.Handle() == finished->easy_handle) transfer.Finish(finished->data.result);
      }
    }
    // This also removes transfers whose download was dropped, and destroying them is what cancels
    // them.
    m_transfers.remove_if([](const CurlTransfer& transfer) { return transfer.IsOver(); });
    // A transfer left here implies a multi handle, since without one it fails in its constructor
    // and was removed above.
    if (!m_transfers.empty()) curl.multiPoll(m_multi, nullptr, 0, kCancelCheckMillis, nullptr);
  }

  const std::filesystem::path m_caFile;
  std::list<CurlTransfer> m_transfers;  // the thread's own

  std::mutex m_mutex;
  std::condition_variable m_told;
  CURLM* m_multi = nullptr;
  std::vector<Order> m_orders;
  bool m_stopping = false;

  std::thread m_thread;
};

}  // namespace

std::unique_ptr<HttpClient> MakeCurlClient(const std::filesystem::path& caFile) {
  return std::make_unique<CurlClient>(caFile);
}

}  // namespace zv
