#include "localserver/held_stakes.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <optional>
#include <random>
#include <stdexcept>

#include "localserver/guarded.h"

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

constexpr mode_t kOwnerOnly = 0600;

// Tells the holdings of the servers that share a database apart. A server's chance is the game's, and is left alone.
int64_t NewHolder() {
  std::random_device device;
  return std::uniform_int_distribution<int64_t>(1)(device);
}

}  // namespace

HeldStakes::HeldStakes(Database& database, AccountStore& accounts)
    : m_Database(database), m_Accounts(accounts), m_Holder(NewHolder()) {
  m_Database.AddSchema(kSchema);
  m_Database.AddOpening([this] { Open(); });
}

HeldStakes::~HeldStakes() {
  if (m_Lock >= 0) close(m_Lock);
}

bool HeldStakes::Take(int userId, std::string_view room, int64_t money) {
  if (money <= 0) return money == 0;
  Transaction transaction(m_Database);
  if (!m_Accounts.ChangeBalance(userId, -money)) return false;
  m_Database.Run(
      "INSERT INTO held_stakes VALUES (?, ?, ?, ?) "
      "ON CONFLICT (holder, user_id, room) DO UPDATE SET money = money + excluded.money",
      m_Holder, userId, room, money);
  transaction.Commit();
  return true;
}

void HeldStakes::Return(int userId, std::string_view room, int64_t money) {
  if (money == 0) return;
  Transaction transaction(m_Database);
  const bool held = money > 0 && m_Database.Run(
                                     "UPDATE held_stakes SET money = money - ?4 "
                                     "WHERE holder = ?1 AND user_id = ?2 AND room = ?3 AND money >= ?4",
                                     m_Holder, userId, room, money) == 1;
  if (!held || !m_Accounts.ChangeBalance(userId, money)) throw std::range_error("a stake cannot be returned");
  m_Database.Run("DELETE FROM held_stakes WHERE holder = ? AND user_id = ? AND room = ? AND money = 0", m_Holder,
                 userId, room);
  transaction.Commit();
}

void HeldStakes::Settle(std::string_view room) {
  m_Database.Run("DELETE FROM held_stakes WHERE holder = ? AND room = ?", m_Holder, room);
}

// Each server holds the lock, shared, for as long as it has the file open, so whoever gets it alone knows that every
// holding in the file has outlived its server. A database in memory goes with its server and leaves nothing behind.
void HeldStakes::Open() {
  if (m_Database.File().empty()) return;
  const std::string lockFile = m_Database.File().string() + "-stakes.lock";
  m_Lock = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
  if (m_Lock < 0) {
    fmt::print(stderr, "server: cannot open {}, so no stake is given back\n", lockFile);
    return;
  }
  if (flock(m_Lock, LOCK_EX | LOCK_NB) == 0) Guarded("stakes", [this] { RefundLeftovers(); });
  flock(m_Lock, LOCK_SH);
}

void HeldStakes::RefundLeftovers() {
  for (const Row& leftover : m_Database.Query("SELECT rowid FROM held_stakes")) {
    Transaction refund(m_Database);
    const std::optional<Row> held =
        m_Database.QueryOne("DELETE FROM held_stakes WHERE rowid = ? RETURNING user_id, money", leftover.Long(0));
    if (held && !m_Accounts.ChangeBalance(held->Int(0), held->Long(1))) {
      fmt::print(stderr, "server: a stake cannot be given back, and is kept for the next start\n");
      continue;
    }
    refund.Commit();
  }
}

}  // namespace zv::server
