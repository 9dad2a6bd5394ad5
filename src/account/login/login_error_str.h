// The server's reason for refusing a login.
#pragma once

#include <string>
#include <string_view>

namespace zv {

struct LoginErrorStr {
  // Whatever is missing or malformed reads as empty.
  static LoginErrorStr CreateFromJSON(std::string_view json);
  // A refusal carries the record between "<<" and ">>".
  static LoginErrorStr FromRefusal(std::string_view errorMessage);

  std::string em;  // for the player
  std::string ec;
};

}  // namespace zv
