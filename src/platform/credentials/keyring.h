// The calls to the desktop's keyring. They block, for as long as an unlock prompt stays open.
#pragma once

#include <gio/gio.h>

#include <string>

namespace zv {

// Whether there is a session bus to ask. Without one GLib would try to start its own.
bool HasSessionBus();

// Failures are silent: the secret is then simply not remembered.
class Keyring {
 public:
  explicit Keyring(const std::string& profile);
  Keyring(const Keyring&) = delete;
  Keyring& operator=(const Keyring&) = delete;
  ~Keyring();

  std::string Load(const std::string& key);
  void Store(const std::string& key, const std::string& secret);
  // From any thread: ends the call in progress, and fails every later one.
  void Cancel();

 private:
  bool Connect();

  const std::string m_profile;
  GCancellable* m_cancel;
  GDBusConnection* m_bus = nullptr;
};

}  // namespace zv
