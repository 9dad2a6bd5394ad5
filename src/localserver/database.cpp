#include "localserver/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include "localserver/database_checks.h"
#include "localserver/guarded.h"

namespace zv::server {
namespace {

// With a write-ahead log a commit does not wait for the disk, yet survives the process being killed.
constexpr const char* kSettings = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;";

void Check(sqlite3* connection, int status) {
  if (status != SQLITE_OK && status != SQLITE_DONE) throw DatabaseError(sqlite3_errmsg(connection));
}

void RunScript(sqlite3* connection, const std::string& statements) {
  Check(connection, sqlite3_exec(connection, statements.c_str(), nullptr, nullptr, nullptr));
}

struct Binder {
  sqlite3_stmt* statement;
  int index;

  int operator()(int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
  int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
  int operator()(std::string_view text) const {
    // An empty view may point nowhere, which SQLite would take for NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
  }
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

// Readies a statement for its next use, and lets go of the caller's texts.
void Rewind(sqlite3_stmt* statement) {
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

void Database::AddSchema(std::string statements) {
  statements += ';';
  if (m_Connection) {
    RunScript(m_Connection.get(), statements);
  } else {
    m_Schema += statements;
  }
}

void Database::AddOpening(std::function<void()> work) {
  if (m_Connection) return work();
  m_Openings.push_back(std::move(work));
}

int64_t Database::LastInsertedId() { return sqlite3_last_insert_rowid(Connection()); }
bool Database::InTransaction() const { return m_Connection && sqlite3_get_autocommit(m_Connection.get()) == 0; }
int Database::ChangedRows() { return sqlite3_changes(Connection()); }

void Database::AfterCommit(std::function<void()> work) {
  if (m_Transactions == 0) return Guarded("after a commit", work);
  m_Pending.push_back({m_Transactions, std::move(work)});
}

sqlite3* Database::Connection() {
  if (m_Connection) return m_Connection.get();
  if (m_File.has_parent_path()) std::filesystem::create_directories(m_File.parent_path());
  // Made first and gone last, as the share must be.
  std::unique_ptr<FileShare> share = m_File.empty() ? nullptr : std::make_unique<FileShare>(m_File);

  sqlite3* connection = nullptr;
  const int status = sqlite3_open_v2(m_File.empty() ? ":memory:" : m_File.c_str(), &connection,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<sqlite3, Closer> opened(connection);
  Check(connection, status);
  sqlite3_busy_handler(connection, &Database::OnBusy, this);
  // Before the first write, and the switch to a write-ahead log is one.
  if (share) CheckOwnDatabase(connection, m_File, m_Schema);
  RunScript(connection, kSettings);
  RunScript(connection, fmt::format("BEGIN IMMEDIATE;{}PRAGMA application_id = {};COMMIT;", m_Schema, kApplicationId));
  m_Share = std::move(share);
  m_Connection = std::move(opened);
  // The openings run statements of their own, so the connection is in place while they run. If one fails, the file is
  // closed again, so that nothing runs without them.
  std::vector<std::function<void()>> openings = std::exchange(m_Openings, {});
  try {
    for (const auto& work : openings) work();
  } catch (...) {
    m_Statements.clear();
    m_Connection.reset();
    m_Share.reset();
    m_Openings = std::move(openings);
    throw;
  }
  return connection;
}

sqlite3_stmt* Database::Prepare(const char* sql) {
  if (const auto known = m_Statements.find(sql); known != m_Statements.end()) return known->second.get();
  sqlite3* connection = Connection();
  sqlite3_stmt* statement = nullptr;
  Check(connection, sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
  m_Statements[sql].reset(statement);
  return statement;
}

std::vector<Row> Database::Execute(const char* sql, std::initializer_list<Parameter> parameters) {
  if (m_Transactions > 0 && !InTransaction()) throw DatabaseError("the transaction was rolled back");
  sqlite3_stmt* statement = Prepare(sql);
  const std::unique_ptr<sqlite3_stmt, decltype(&Rewind)> rewind(statement, &Rewind);
  if (sqlite3_bind_parameter_count(statement) != std::ssize(parameters)) {
    throw DatabaseError(fmt::format("wrong number of parameters for {}", sql));
  }
  int index = 0;
  for (const Parameter& parameter : parameters) Check(Connection(), std::visit(Binder{statement, ++index}, parameter));
  // A write in a transaction is checked for when the transaction commits.
  if (!sqlite3_stmt_readonly(statement) && (m_Transactions == 0 || !m_Lost.empty())) CheckStillThere();

  std::vector<Row> rows;
  int status = sqlite3_step(statement);
  for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.m_Cells.push_back({sqlite3_column_int64(statement, column), sqlite3_column_double(statement, column),
                             ColumnText(statement, column)});
    }
  }
  Check(Connection(), status);
  return rows;
}

bool Database::IsNewFault(std::string_view cause) {
  if (cause == m_Fault) return false;
  m_Fault = cause;
  return true;
}

void Database::CheckStillThere() {
  if (m_Lost.empty() && m_Share) {
    m_Lost = m_Share->Lost();
    if (!m_Lost.empty()) {
      fmt::print(stderr, "server: {} {}, so nothing more is written until the server starts again\n", m_File.string(),
                 m_Lost);
    }
  }
  if (!m_Lost.empty()) throw DatabaseError(fmt::format("the database file {}", m_Lost));
}

int Database::OnBusy(void* database, int /*attempt*/) {
  const BusyBudget::Millis wait = static_cast<Database*>(database)->m_Busy.Take(BusyBudget::Clock::now());
  if (wait.count() == 0) return 0;
  sqlite3_sleep(static_cast<int>(wait.count()));
  return 1;
}

Transaction::Transaction(Database& database)
    : m_Database(database), m_Outermost(sqlite3_get_autocommit(database.Connection()) != 0) {
  m_Database.Run(m_Outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
  m_Depth = ++m_Database.m_Transactions;
}

Transaction::~Transaction() {
  if (m_Committed) return;
  --m_Database.m_Transactions;
  std::erase_if(m_Database.m_Pending, [this](const Database::Pending& pending) { return pending.depth >= m_Depth; });
  // A failed write or commit may have ended the transaction already, and then there is nothing left to undo.
  if (!m_Database.InTransaction()) return;
  Guarded("rollback", [this] {
    RunScript(m_Database.Connection(), m_Outermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested");
  });
}

void Transaction::Commit() {
  if (m_Outermost) m_Database.CheckStillThere();
  m_Database.Run(m_Outermost ? "COMMIT" : "RELEASE nested");
  m_Committed = true;
  --m_Database.m_Transactions;
  // An inner transaction's work now waits for the one around it.
  for (Database::Pending& pending : m_Database.m_Pending) pending.depth = std::min(pending.depth, m_Depth - 1);
  if (m_Database.m_Transactions > 0) return;
  m_Database.m_Fault.clear();
  for (Database::Pending& pending : std::exchange(m_Database.m_Pending, {})) Guarded("after a commit", pending.work);
}

}  // namespace zv::server
