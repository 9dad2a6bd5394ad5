// A database whose disk is full, for the tests of what a server does when a write cannot be stored.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string_view>

#include "localserver/database.h"

namespace zv::server {

// Lets the file grow no further, and fills the pages of a table with the rows that `filler` makes of 0, 1, 2 and on.
// A row there that is no shorter than the fillers then needs a page that the disk does not have.
inline void FillDisk(Database& db, const char* filler) {
  db.Query(fmt::format("PRAGMA max_page_count = {}", db.QueryOne("PRAGMA page_count")->Long(0)).c_str());
  for (int64_t row = 0;; ++row) {
    try {
      db.Run(filler, row);
    } catch (const DatabaseError& error) {
      if (std::string_view(error.what()) != "database or disk is full") throw;
      return;
    }
  }
}

// The disk has room again.
inline void ClearDisk(Database& db) { db.Query("PRAGMA max_page_count = 4294967294"); }

}  // namespace zv::server
