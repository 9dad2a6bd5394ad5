// For a request whose writes the database refused, the disk being full say: nothing of it has happened.
#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <string_view>

#include "localserver/database.h"

namespace zv::server {

// What a player is told when the database cannot store what they asked for, and nothing of it was done.
inline constexpr std::string_view kNotStored = "Hệ thống đang bận, vui lòng thử lại sau.";
// And when what they asked for would credit a balance that is full.
inline constexpr std::string_view kBalanceFull = "Tài khoản của bạn không thể nhận thêm!";

// Says on standard error, as Guarded would, why the request's writes failed, and returns what the player is told.
inline std::string_view NotStored(std::string_view request, const DatabaseError& error) {
  fmt::print(stderr, "server: {}: {}\n", request, error.what());
  return kNotStored;
}

}  // namespace zv::server
