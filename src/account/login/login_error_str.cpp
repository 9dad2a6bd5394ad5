/*
 * Cuts the JSON record out of a refusal and reads its two texts.
 */
#include "account/login/login_error_str.h"

#include <nlohmann/json.hpp>

namespace zv {

LoginErrorStr LoginErrorStr::CreateFromJSON(std::string_view json) {
  // With exceptions off, bad JSON gives a discarded value, in which find returns end(), so both
  // texts stay empty.
  const auto record = nlohmann::json::parse(json, nullptr, false);
  const auto text = [&](const char* key) {
    const auto member = record.find(key);
    return member != record.end() && member->is_string() ? member->get<std::string>() : "";
  };
  return {text("em"), text("ec")};
}

LoginErrorStr LoginErrorStr::FromRefusal(std::string_view errorMessage) {
  const size_t open = errorMessage.find("<<");
  const size_t close = errorMessage.find(">>");
  // A missing "<<" is npos and fails the second test. In "x<<{}>>", open is 1 and close is 5, so
  // substr(3, 2) gives "{}".
  if (close == std::string_view::npos || open >= close) return {};
  return CreateFromJSON(errorMessage.substr(open + 2, close - open - 2));
}

}  // namespace zv
