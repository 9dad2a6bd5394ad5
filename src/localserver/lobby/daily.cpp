/*
 * Keeps one row for each account and name, holding the count and the day it belongs to. Left
 * ignores a row from another day, so nothing has to be reset at midnight.
 */
#include "localserver/lobby/daily.h"

namespace zv::server {
namespace {

constexpr int64_t kHourMillis = 3'600'000;
constexpr int64_t kVietnamOffset = 7 * kHourMillis;

constexpr const char* kSchema = R"sql(
  CREATE TABLE IF NOT EXISTS daily_counts (
    account INTEGER NOT NULL REFERENCES accounts(id),
    name    TEXT NOT NULL,
    day     INTEGER NOT NULL,
    used    INTEGER NOT NULL,
    PRIMARY KEY (account, name)
  ))sql";

// 17:00 UTC on day 0 is 61,200,000 + 25,200,000 = 86,400,000 ms, which gives day 1.
int64_t Today(Server& server) { return (server.Time().UnixMillis() + kVietnamOffset) / (24 * kHourMillis); }

}  // namespace

int DailyLimit::Left(Server& server, int accountId) const {
  const std::optional<Row> row = server.Db().QueryOne(
      "SELECT used FROM daily_counts WHERE account = ? AND name = ? AND day = ?", accountId, name, Today(server));
  return times - (row ? row->Int(0) : 0);
}

bool DailyLimit::Use(Server& server, int accountId) const {
  const int left = Left(server, accountId);
  if (left <= 0) return false;
  // With times 3 and left 2, this stores 3 - 2 + 1 = 2, and it replaces any older day's row.
  server.Db().Run("INSERT OR REPLACE INTO daily_counts VALUES (?, ?, ?, ?)", accountId, name, Today(server),
                  times - left + 1);
  return true;
}

void InstallDailyCounts(Server& server) { server.Db().AddSchema(kSchema); }

}  // namespace zv::server
