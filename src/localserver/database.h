// A thin layer over SQLite: statements with bound parameters, and transactions that nest.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "localserver/busy_budget.h"
#include "localserver/file_share.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zv::server {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One row of a result. NULL reads as 0 or as empty text.
class Row {
 public:
  int Int(size_t column) const { return static_cast<int>(Long(column)); }
  int64_t Long(size_t column) const { return m_Cells.at(column).integer; }
  double Real(size_t column) const { return m_Cells.at(column).real; }
  const std::string& Text(size_t column) const { return m_Cells.at(column).text; }

 private:
  friend class Database;

  struct Cell {
    int64_t integer;
    double real;
    std::string text;
  };
  std::vector<Cell> m_Cells;
};

// The file is opened by the first statement, so a server that nobody has logged in to has not touched the disk. It is
// opened only if it is the server's own and whole, and is then left as it was found otherwise (database_checks.h).
// Statements are literals; values go in as parameters ("?" or "?1"): integers, doubles and texts.
//
// Nothing written is told to a client before it is stored, so once the file has been removed or cut short under the
// server, every write throws, and one line on standard error says why. A write that finds another program's lock
// waits within a budget (busy_budget.h), and throws when that is spent.
class Database {
 public:
  // An empty path keeps everything in memory.
  explicit Database(std::filesystem::path file) : m_File(std::move(file)) {}

  // "CREATE … IF NOT EXISTS" statements, run when the file is opened.
  void AddSchema(std::string statements);
  // Runs when the file is opened, after the schema and before any other statement.
  void AddOpening(std::function<void()> work);
  // Empty for a database in memory.
  const std::filesystem::path& File() const { return m_File; }
  // Opens the file now rather than at the first statement. Throws if it cannot be opened, is not the server's own and
  // whole, or an opening throws, and is then as if it had never been called.
  void Open() { Connection(); }
  // True the first time that writes or reads fail with this cause since the last commit: the requests that one fault
  // refuses, maybe thousands a second, are told of on standard error once.
  bool IsNewFault(std::string_view cause);
  // Whether another server has the file open. False for a database in memory.
  bool Shared() const { return m_Share && m_Share->Shared(); }

  // Returns how many rows were changed.
  template <typename... Values>
  int Run(const char* sql, const Values&... values) {
    Execute(sql, {Parameter(values)...});
    return ChangedRows();
  }

  template <typename... Values>
  std::vector<Row> Query(const char* sql, const Values&... values) {
    return Execute(sql, {Parameter(values)...});
  }

  template <typename... Values>
  std::optional<Row> QueryOne(const char* sql, const Values&... values) {
    std::vector<Row> rows = Query(sql, values...);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
  }

  int64_t LastInsertedId();
  // Whether a transaction is open. Nothing may be told to a client then: what it would say is not stored yet.
  bool InTransaction() const;
  // Runs `work` once every Transaction now alive has been committed, or at once if there is none, and never if what it
  // belongs to is undone. What a request tells and the memory it changes wait here for what it stores. Work that
  // throws is reported on standard error, and the rest still runs.
  void AfterCommit(std::function<void()> work);

 private:
  friend class Transaction;

  using Parameter = std::variant<int64_t, double, std::string_view>;
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3* Connection();
  sqlite3_stmt* Prepare(const char* sql);
  std::vector<Row> Execute(const char* sql, std::initializer_list<Parameter> parameters);
  int ChangedRows();
  // Throws if the file is no longer where it was, or no longer whole.
  void CheckStillThere();
  static int OnBusy(void* database, int attempt);

  std::filesystem::path m_File;
  std::string m_Schema;
  std::vector<std::function<void()>> m_Openings;
  BusyBudget m_Busy;                   // outlives the connection, whose busy handler it is
  std::unique_ptr<FileShare> m_Share;  // outlives the connection, whose locks closing its descriptor would drop
  std::unique_ptr<sqlite3, Closer> m_Connection;
  std::string m_Lost;   // what became of the file
  std::string m_Fault;  // since the last commit
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> m_Statements;
  // The Transactions alive. SQLite itself rolls a transaction back when a write or a commit finds the disk full, and
  // what followed would then be stored one statement at a time.
  int m_Transactions = 0;
  struct Pending {
    int depth;  // of the Transaction that it waits for
    std::function<void()> work;
  };
  std::vector<Pending> m_Pending;
};

// Undoes everything done during its life unless it is committed. An inner one lasts only if the outer one does. Once
// SQLite has rolled the outermost back by itself, every statement until its end throws.
class Transaction {
 public:
  explicit Transaction(Database& database);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit();

 private:
  Database& m_Database;
  bool m_Outermost;
  bool m_Committed = false;
  int m_Depth = 0;
};

}  // namespace zv::server
