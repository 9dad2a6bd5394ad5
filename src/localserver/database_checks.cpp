#include "localserver/database_checks.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "localserver/database.h"

namespace zv::server {
namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// The first column of each row, or the cause in words.
std::vector<std::string> Column(sqlite3* connection, const std::filesystem::path& file, const char* sql) {
  std::vector<std::string> values;
  const auto collect = [](void* into, int /*columns*/, char** row, char** /*names*/) {
    static_cast<std::vector<std::string>*>(into)->emplace_back(row[0] ? row[0] : "");
    return SQLITE_OK;
  };
  if (sqlite3_exec(connection, sql, collect, &values, nullptr) == SQLITE_OK) return values;
  switch (sqlite3_errcode(connection)) {
    case SQLITE_NOTADB:
      throw DatabaseError(fmt::format("{} is not an SQLite database", file.string()));
    case SQLITE_CORRUPT:
      throw DatabaseError(fmt::format("{} is damaged: {}", file.string(), sqlite3_errmsg(connection)));
    default:
      throw DatabaseError(fmt::format("cannot read {}: {}", file.string(), sqlite3_errmsg(connection)));
  }
}

// Leaving out SQLite's own, such as sqlite_sequence.
constexpr const char* kTables =
    R"sql(SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\_%' ESCAPE '\')sql";

// The tables that the schema makes, as an empty database in memory has them once it has run.
std::set<std::string> OwnTables(std::string_view schema) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(":memory:", &opened);
  const Connection memory(opened, &sqlite3_close);
  if (status != SQLITE_OK ||
      sqlite3_exec(opened, std::string(schema).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw DatabaseError(fmt::format("the server's own tables cannot be made: {}", sqlite3_errmsg(opened)));
  }
  const std::vector<std::string> tables = Column(opened, ":memory:", kTables);
  return {tables.begin(), tables.end()};
}

// The first fault that quick_check names, on one line: it begins "*** in database main ***" and a line break.
std::string FirstFault(const std::vector<std::string>& check) {
  if (check.empty()) return "it cannot be checked";
  std::string fault = check.front();
  if (const size_t heading = fault.find("***\n"); heading != std::string::npos) fault.erase(0, heading + 4);
  std::ranges::replace(fault, '\n', ' ');
  return fault;
}

}  // namespace

void CheckOwnDatabase(sqlite3* connection, const std::filesystem::path& file, std::string_view schema) {
  const std::string mark = Column(connection, file, "PRAGMA application_id").at(0);
  if (mark != std::to_string(kApplicationId)) {
    if (mark != "0") {
      throw DatabaseError(
          fmt::format("{} belongs to another program: it is marked {:#x}", file.string(), std::stoll(mark)));
    }
    const std::set<std::string> own = OwnTables(schema);
    for (const std::string& table : Column(connection, file, kTables)) {
      if (!own.contains(table)) {
        throw DatabaseError(
            fmt::format("{} belongs to another program: the server makes no table named {}", file.string(), table));
      }
    }
  }
  const std::vector<std::string> check = Column(connection, file, "PRAGMA quick_check(1)");
  if (check.empty() || check.front() != "ok") {
    throw DatabaseError(fmt::format("{} is damaged: {}", file.string(), FirstFault(check)));
  }
  // SQLite opens a file that it may not write for reading alone, and says nothing until the first write.
  if (sqlite3_db_readonly(connection, "main") == 1) {
    throw DatabaseError(fmt::format("{} cannot be written", file.string()));
  }
}

}  // namespace zv::server
