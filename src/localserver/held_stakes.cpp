#include "localserver/held_stakes.h"

#include <fmt/core.h>

#include <optional>
#include <random>
#include <stdexcept>
#include <string>

namespace zv::server {
namespace {

constexpr const char* kSchema = R"sql(
  CREATE TABLE IF NOT EXISTS held_stakes (
    holder  INTEGER NOT NULL,
    user_id INTEGER NOT NULL REFERENCES accounts(id),
    room    TEXT NOT NULL,
    money   INTEGER NOT NULL,
    PRIMARY KEY (holder, user_id, room)
  ))sql";

constexpr const char* kKeptLine = "server: a stake cannot be given back, and is kept for the next start\n";

// Tells the holdings of the servers that share a database apart. A server's chance is the game's, and is left alone.
int64_t NewHolder() {
  std::random_device device;
  return std::uniform_int_distribution<int64_t>(1)(device);
}

// What the rows call a room's holding in one round. Rows of older files name the room alone, and are only ever given
// back at a start.
std::string Holding(std::string_view room, int64_t round) { return fmt::format("{} #{}", room, round); }

// Where a stake goes that cannot be given back while the server runs: no settlement strikes it off.
std::string Kept(std::string_view holding) { return fmt::format("{} kept", holding); }

}  // namespace

HeldStakes::HeldStakes(Database& database, AccountStore& accounts)
    : m_Database(database), m_Accounts(accounts), m_Holder(NewHolder()) {
  m_Database.AddSchema(kSchema);
  m_Database.AddOpening([this] { Open(); });
}

bool HeldStakes::Take(int userId, std::string_view room, int64_t round, int64_t money) {
  if (money <= 0) return money == 0;
  Transaction transaction(m_Database);
  if (!m_Accounts.ChangeBalance(userId, -money)) return false;
  m_Database.Run(
      "INSERT INTO held_stakes VALUES (?, ?, ?, ?) "
      "ON CONFLICT (holder, user_id, room) DO UPDATE SET money = money + excluded.money",
      m_Holder, userId, Holding(room, round), money);
  transaction.Commit();
  return true;
}

bool HeldStakes::Return(int userId, std::string_view room, int64_t round, int64_t money) {
  if (money == 0) return true;
  Transaction transaction(m_Database);
  if (!Release(userId, Holding(room, round), money)) return false;
  transaction.Commit();
  return true;
}

int64_t HeldStakes::ReturnAll(int userId, std::string_view room, int64_t round) {
  const std::string holding = Holding(room, round);
  const std::optional<Row> held = m_Database.QueryOne(
      "SELECT money FROM held_stakes WHERE holder = ? AND user_id = ? AND room = ?", m_Holder, userId, holding);
  if (!held) return 0;
  const int64_t money = held->Long(0);
  Transaction transaction(m_Database);
  const bool credited = Release(userId, holding, money);
  if (!credited) {
    m_Database.Run(
        "INSERT INTO held_stakes VALUES (?, ?, ?, ?) "
        "ON CONFLICT (holder, user_id, room) DO UPDATE SET money = money + excluded.money",
        m_Holder, userId, Kept(holding), money);
    m_Database.Run("DELETE FROM held_stakes WHERE holder = ? AND user_id = ? AND room = ?", m_Holder, userId, holding);
  }
  transaction.Commit();
  if (!credited) fmt::print(stderr, kKeptLine);
  return credited ? money : 0;
}

// Within the caller's transaction: false, with nothing changed, if the balance cannot take it.
bool HeldStakes::Release(int userId, const std::string& holding, int64_t money) {
  const bool held = money > 0 && m_Database.Run(
                                     "UPDATE held_stakes SET money = money - ?4 "
                                     "WHERE holder = ?1 AND user_id = ?2 AND room = ?3 AND money >= ?4",
                                     m_Holder, userId, holding, money) == 1;
  if (!held) throw std::range_error("a stake cannot be returned");
  if (!m_Accounts.ChangeBalance(userId, money)) {
    m_Database.Run("UPDATE held_stakes SET money = money + ? WHERE holder = ? AND user_id = ? AND room = ?", money,
                   m_Holder, userId, holding);
    return false;
  }
  m_Database.Run("DELETE FROM held_stakes WHERE holder = ? AND user_id = ? AND room = ? AND money = 0", m_Holder,
                 userId, holding);
  return true;
}

void HeldStakes::Settle(std::string_view room, int64_t round) {
  m_Database.Run("DELETE FROM held_stakes WHERE holder = ? AND room = ?", m_Holder, Holding(room, round));
}

void HeldStakes::Abandon(std::string_view room, int64_t round) {
  fmt::print(stderr, "server: a settlement of {} could not be stored, and its stakes are given back\n", room);
  m_Abandoned.push_back(Holding(room, round));
  Retry();
}

void HeldStakes::Retry() {
  std::erase_if(m_Abandoned, [this](const std::string& holding) {
    bool done = false;
    // Quietly: while the disk is full, every try fails alike.
    try {
      done = RefundLeftovers(
          m_Database.Query("SELECT rowid FROM held_stakes WHERE holder = ? AND room = ?", m_Holder, holding));
    } catch (const DatabaseError&) {
    }
    return done;
  });
}

// Each server holds a share of the database file for as long as it has it open (file_share.h), so one that finds no
// other holder knows that every holding in the file has outlived its server. The rows are read after the share is
// taken and before the question, so none of them can belong to a server that starts while they are given back. A
// database in memory goes with its server and leaves nothing behind.
void HeldStakes::Open() {
  if (m_Database.File().empty()) return;
  const std::vector<Row> leftovers = m_Database.Query("SELECT rowid FROM held_stakes");
  if (!m_Database.Shared() && !RefundLeftovers(leftovers)) {
    fmt::print(stderr, "server: stakes left by a stopped server could not all be given back\n");
  }
}

bool HeldStakes::RefundLeftovers(const std::vector<Row>& leftovers) {
  bool done = true;
  for (const Row& leftover : leftovers) {
    try {
      Transaction refund(m_Database);
      const std::optional<Row> held =
          m_Database.QueryOne("DELETE FROM held_stakes WHERE rowid = ? RETURNING user_id, money", leftover.Long(0));
      if (held && !m_Accounts.ChangeBalance(held->Int(0), held->Long(1))) {
        fmt::print(stderr, kKeptLine);
        continue;
      }
      refund.Commit();
    } catch (const DatabaseError&) {
      done = false;
    }
  }
  return done;
}

}  // namespace zv::server
