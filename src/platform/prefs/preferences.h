// The key/value store of the player's settings on this device. Never for a secret.
#pragma once

#include <string>
#include <string_view>

namespace zv {

// Whatever has been set is safely stored by the time the call returns.
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual bool Has(std::string_view key) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view absent = {}) const = 0;
  virtual int GetInt(std::string_view key, int absent = 0) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void Remove(std::string_view key) = 0;
};

}  // namespace zv
