// Commands as one line of text, so that a test can state their keys, order, types and values at a glance.
#pragma once

#include <fmt/core.h>
#include <string>
#include <string_view>
#include <vector>

#include "tools/drive/driver.h"
#include "wire/param_object.h"

namespace zv {

// `name="lan" type=0`: a text is quoted, an int is bare, and any other value is the name of its type.
inline std::string Described(const ParamObject& params) {
  std::string line;
  for (const ParamObject::Entry& entry : params.Entries()) {
    std::string value(TypeName(entry.value));
    if (const auto* text = std::get_if<std::string>(&entry.value)) value = '"' + *text + '"';
    if (const auto* number = std::get_if<int>(&entry.value)) value = std::to_string(*number);
    line += fmt::format("{}{}={}", line.empty() ? "" : " ", entry.key, value);
  }
  return line;
}

inline std::vector<std::string> SentLines(Driver& game) {
  std::vector<std::string> lines;
  for (const SentCommand& sent : game.Sent()) {
    lines.push_back(sent.params.Entries().empty() ? sent.cmd : sent.cmd + " " + Described(sent.params));
  }
  return lines;
}

// Taps, and waits for any board to fade and any reply to be taken.
inline void TapThrough(Driver& game, std::initializer_list<std::string_view> targets) {
  for (const std::string_view target : targets) {
    game.Tap(target);
    game.Wait(0.3);
  }
}

}  // namespace zv
