// What an account may do only so many times a day. The day turns at midnight in Vietnam.
#pragma once

#include "localserver/server.h"

namespace zv::server {

struct DailyLimit {
  const char* name;
  int times;

  int Left(Server& server, int accountId) const;
  // False, with nothing counted, when none is left.
  [[nodiscard]] bool Use(Server& server, int accountId) const;
};

void InstallDailyCounts(Server& server);

}  // namespace zv::server
