// How a request is answered when the database cannot store what it asks for, or a balance cannot take it.
#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "localserver/database.h"
#include "localserver/session.h"

namespace zv::server {

// What a player is told when the database cannot store what they asked for, and nothing of it was done.
inline constexpr std::string_view kNotStored = "Hệ thống đang bận, vui lòng thử lại sau.";
// And when what they asked for would credit a balance that is full.
inline constexpr std::string_view kBalanceFull = "Tài khoản của bạn không thể nhận thêm!";

// Says on standard error, as Guarded would, why the request's writes failed, unless the same fault has been told of
// since the last commit, and returns what the player is told.
inline std::string_view NotStored(Database& database, std::string_view request, const DatabaseError& error) {
  if (database.IsNewFault(error.what())) {
    fmt::print(stderr, "server: {}: {} (later requests that this refuses are not logged)\n", request, error.what());
  }
  return kNotStored;
}

// Where a reply says that it was not done, as literals. Keys left empty are not in the reply.
struct RefusalKeys {
  std::string_view flag;     // a bool, false
  std::string_view intFlag;  // or an int, 0
  std::string_view text = "message";
  std::string_view money;  // the balances as stored
  std::string_view diamond;
};

// The refusal form of a reply that says no in the usual way: its flag, its text, and the balances as stored.
RefusalForm Refuse(std::string reply, RefusalKeys keys);

}  // namespace zv::server
