// The command line of zevaro, and the configuration file that it may name.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "app/client.h"

namespace zv {

inline constexpr int kBadUsageExit = 2;

// Its text is one clear line.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  ClientOptions client;
  glm::ivec2 size = kDesignSize;
  std::string open;
};

// Nothing when only help was asked for, which has been printed. Throws UsageError.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

// "1280x720". Throws UsageError.
glm::ivec2 ParseSize(const std::string& text);

}  // namespace zv
