// Keeps one failing handler or timer from taking the whole server down.
#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <exception>
#include <string_view>

namespace zv::server {

// Runs `work`, and reports on standard error if it throws. ParamError and DatabaseError name keys and tables but no
// values, so no password can reach the log this way.
template <typename Work>
void Guarded(std::string_view what, Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    fmt::print(stderr, "server: {}: {}\n", what, error.what());
  }
}

}  // namespace zv::server
