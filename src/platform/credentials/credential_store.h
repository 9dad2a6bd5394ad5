// The platform's protected storage, where the remembered password lives.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zv {

// No call blocks. Where the platform has no such storage, nothing is remembered.
class CredentialStore {
 public:
  virtual ~CredentialStore() = default;

  // `done` runs inside a later Poll, with an empty text when there is no such secret.
  virtual void Load(std::string_view key, std::function<void(const std::string& secret)> done) = 0;
  virtual void Store(std::string_view key, std::string_view secret) = 0;
  // Called once a frame.
  virtual void Poll() = 0;
};

}  // namespace zv
