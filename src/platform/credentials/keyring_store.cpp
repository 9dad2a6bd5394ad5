/*
 * Runs keyring calls in the background and brings loaded secrets back to the thread that polls.
 * Load and Store both go through Call, which chains the threads so that the keyring sees one call
 * at a time, in the order they were made. Loads wait in a queue with their callbacks until Poll
 * finds them ready. Without a session bus no thread starts, and the empty answer still arrives
 * through Poll.
 */
#include "platform/credentials/keyring_store.h"

#include <chrono>
#include <deque>
#include <future>
#include <thread>

#include "platform/credentials/keyring.h"

namespace zv {
namespace {

using namespace std::chrono_literals;

constexpr auto kTimeToFinishStoring = 500ms;
constexpr auto kTimeToCancel = 100ms;

class KeyringStore final : public CredentialStore {
 public:
  explicit KeyringStore(std::string_view profile) : m_profile(profile) {}

  ~KeyringStore() override {
    // A keyring exists only once a call has been started, so past this line m_lastCall is valid.
    if (!m_keyring) return;
    // Calls run in order, so this also waits for those made before the last store. Cancel comes
    // after it, since it would cut the store short. The two waits add up to 600 ms at most.
    if (m_lastStore.valid()) m_lastStore.wait_for(kTimeToFinishStoring);
    m_keyring->Cancel();
    m_lastCall.wait_for(kTimeToCancel);
  }

  void Load(std::string_view key, std::function<void(const std::string& secret)> done) override {
    m_loads.push_back(
        {Call([key = std::string(key)](Keyring& keyring) { return keyring.Load(key); }), std::move(done)});
  }

  void Store(std::string_view key, std::string_view secret) override {
    // Both texts are copied because the thread may read them after the caller's have gone. The
    // empty answer only marks the end of the call, for the destructor to wait on.
    m_lastStore = Call([key = std::string(key), secret = std::string(secret)](Keyring& keyring) {
      keyring.Store(key, secret);
      return std::string();
    });
  }

  void Poll() override {
    // The count is taken once, so a load started by a callback waits for a later Poll. Stopping at
    // the first unready load keeps the callbacks in order.
    for (size_t left = m_loads.size(); left > 0 && IsReady(m_loads.front().secret); --left) {
      // Leaves the queue before its callback runs, since the callback may add to the queue.
      const PendingLoad load = std::move(m_loads.front());
      m_loads.pop_front();
      load.done(load.secret.get());
    }
  }

 private:
  using Answer = std::shared_future<std::string>;

  struct PendingLoad {
    Answer secret;
    std::function<void(const std::string&)> done;
  };

  static bool IsReady(const Answer& answer) { return answer.wait_for(0s) == std::future_status::ready; }

  // Calls are rare, so each has a thread, which waits for the call before it. The thread owns all that it touches:
  // one that a hung keyring never lets go is left behind.
  Answer Call(std::function<std::string(Keyring&)> call) {
    std::promise<std::string> promise;
    Answer answer = promise.get_future();
    if (!HasSessionBus()) {
      promise.set_value({});
      return answer;
    }
    if (!m_keyring) m_keyring = std::make_shared<Keyring>(m_profile);
    std::thread([keyring = m_keyring, earlier = m_lastCall, call = std::move(call),
                 promise = std::move(promise)]() mutable {
      if (earlier.valid()) earlier.wait();
      promise.set_value_at_thread_exit(call(*keyring));
    }).detach();
    return m_lastCall = answer;
  }

  const std::string m_profile;
  std::shared_ptr<Keyring> m_keyring;
  Answer m_lastCall;
  Answer m_lastStore;
  std::deque<PendingLoad> m_loads;
};

}  // namespace

std::unique_ptr<CredentialStore> MakeKeyringStore(std::string_view profile) {
  return std::make_unique<KeyringStore>(profile);
}

}  // namespace zv
