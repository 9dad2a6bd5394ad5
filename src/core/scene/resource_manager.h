// Built-in files by folder and name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/config/config.h"

namespace zv {

struct ResourceManager {
  static std::optional<std::string> LoadObject(std::string_view id, std::string_view path) {
    return Config.LoadResource(std::string(path) + "/" + std::string(id));
  }
};

}  // namespace zv
