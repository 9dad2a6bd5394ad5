// The calls to the desktop's keyring. They block, for as long as an unlock prompt stays open.
#pragma once

#include <gio/gio.h>

#include <mutex>
#include <string>

namespace zv {

// Whether there is a session bus to ask. Without one GLib would try to start its own.
bool HasSessionBus();

// Failures are silent: the secret is then simply not remembered. libsecret is opened by the first call, so that
// the thread which makes it, not the one that made the keyring, waits for it.
class Keyring {
 public:
  explicit Keyring(std::string profile) : m_folder(std::move(profile)) {}
  Keyring(const Keyring&) = delete;
  Keyring& operator=(const Keyring&) = delete;
  ~Keyring();

  std::string Load(const std::string& key);
  void Store(const std::string& key, const std::string& secret);
  // From any thread: ends the call in progress, and fails every later one.
  void Cancel();

 private:
  bool Connect();

  const std::string m_folder;
  std::string m_profile;  // the folder, as D-Bus may carry it

  std::mutex m_mutex;
  bool m_cancelled = false;
  GCancellable* m_cancel = nullptr;

  GDBusConnection* m_bus = nullptr;
};

}  // namespace zv
