// Sign in with Apple.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zv {

struct AppleLoginOptions {
  bool includeFullName = false;
  bool includeEmail = false;
};

struct AppleCredential {
  bool isAppleId = true;  // otherwise a saved password, which carries no name
  std::string user;
  std::optional<std::string> givenName;
};

struct AppleError {
  std::string codeName;
  std::string text;
};

class AppleAuthManager {
 public:
  virtual ~AppleAuthManager() = default;

  // One of the two callbacks runs inside a later Update, unless the manager has gone by then.
  virtual void LoginWithAppleId(AppleLoginOptions options, std::function<void(const AppleCredential&)> onCredential,
                                std::function<void(const AppleError&)> onError) = 0;
  // Called once a frame.
  virtual void Update() = 0;
};

}  // namespace zv
