/*
 * Keeps accounts in one SQL table and hands them out as copies, so a balance read earlier can be
 * out of date when it is used. Rows become accounts in the ToAccount functions. Once an account
 * exists, its money changes through ChangeBalance, whose single statement both checks and writes.
 * Steps that must hold together run in a Transaction and take effect at Commit.
 */
#include "localserver/accounts.h"

#include <fmt/core.h>

#include "localserver/secrets.h"

namespace zv::server {
namespace {

constexpr const char* kSchema = R"sql(
  CREATE TABLE IF NOT EXISTS accounts (
    id            INTEGER PRIMARY KEY,
    user_name     TEXT NOT NULL COLLATE NOCASE UNIQUE,
    nick          TEXT COLLATE NOCASE UNIQUE,
    avatar        TEXT NOT NULL DEFAULT '',
    money         INTEGER NOT NULL CHECK (money >= 0),
    diamond       INTEGER NOT NULL CHECK (diamond >= 0),
    type          INTEGER NOT NULL,
    device        TEXT NOT NULL,
    password_hash TEXT NOT NULL
  ))sql";

// Reads by position, so the numbers must follow the column order of kSchema. The password hash
// stays behind; the account just tells whether there is one.
Account ToAccount(const Row& row) {
  return {.id = row.Int(0),
          .userName = row.Text(1),
          .nick = row.Text(2),
          .avatar = row.Text(3),
          .money = row.Long(4),
          .diamond = row.Long(5),
          .type = static_cast<LoginType>(row.Int(6)),
          .device = row.Text(7),
          .hasPassword = !row.Text(8).empty()};
}

std::optional<Account> ToAccount(const std::optional<Row>& row) {
  if (!row) return std::nullopt;
  return ToAccount(*row);
}

}  // namespace

std::string StockAvatar(int number) { return fmt::format("avatar/{}", number % kAvatarCount); }

AccountStore::AccountStore(Database& database) : m_Database(database) { m_Database.AddSchema(kSchema); }

std::optional<Account> AccountStore::Create(LoginType type, std::string_view userName, std::string_view password,
                                            std::string_view device) {
  // Hashed before the transaction opens, so that this work does not prolong it. An empty hash
  // stands for no password.
  const std::string hash = password.empty() ? "" : HashPassword(password);
  Transaction transaction(m_Database);
  if (FindByName(userName)) return std::nullopt;
  m_Database.Run(
      "INSERT INTO accounts (user_name, money, diamond, type, device, password_hash) VALUES (?, ?, ?, ?, ?, ?)",
      userName, kStartMoney, kStartDiamond, static_cast<int>(type), device, hash);
  // Read before another insert can replace it. Id 1 gets avatar/0, and so does id 25, since 24 %
  // 24 is 0.
  const int id = static_cast<int>(m_Database.LastInsertedId());
  SetAvatar(id, StockAvatar(id - 1));
  transaction.Commit();
  return Get(id);
}

Account AccountStore::Get(int id) {
  std::optional<Account> account = Find(id);
  if (!account) throw DatabaseError("no such account");
  return std::move(*account);
}

std::optional<Account> AccountStore::Find(int id) {
  return ToAccount(m_Database.QueryOne("SELECT * FROM accounts WHERE id = ?", id));
}

std::optional<Account> AccountStore::FindByName(std::string_view userName) {
  return ToAccount(m_Database.QueryOne("SELECT * FROM accounts WHERE user_name = ?", userName));
}

std::vector<Account> AccountStore::Richest(int count) {
  std::vector<Account> accounts;
  for (const Row& row : m_Database.Query("SELECT * FROM accounts ORDER BY money DESC, id LIMIT ?", count)) {
    accounts.push_back(ToAccount(row));
  }
  return accounts;
}

bool AccountStore::ChangeBalance(int id, int64_t money, int64_t diamond) {
  // One statement, so both amounts change or neither. With 500 in the account, -600 would leave
  // -100: the WHERE matches no row, the count is 0 and the result false, as it is for an unknown
  // id.
  return m_Database.Run(
             "UPDATE accounts SET money = money + ?2, diamond = diamond + ?3 "
             "WHERE id = ?1 AND money + ?2 BETWEEN 0 AND ?4 AND diamond + ?3 BETWEEN 0 AND ?4",
             id, money, diamond, kMaxBalance) == 1;
}

bool AccountStore::Transfer(int fromId, int toId, int64_t money) {
  Transaction transaction(m_Database);
  // A negative amount would draw money from the receiver, hence the first test. If the credit
  // fails after the debit, leaving without Commit drops the debit as well.
  if (money <= 0 || !ChangeBalance(fromId, -money) || !ChangeBalance(toId, money)) return false;
  transaction.Commit();
  return true;
}

bool AccountStore::SetNick(int id, std::string_view nick) {
  // OR IGNORE turns a clash into 0 changed rows instead of an error. An empty nick becomes NULL,
  // which UNIQUE allows in many rows.
  return m_Database.Run("UPDATE OR IGNORE accounts SET nick = nullif(?, '') WHERE id = ?", nick, id) == 1;
}

void AccountStore::SetAvatar(int id, std::string_view avatar) {
  m_Database.Run("UPDATE accounts SET avatar = ? WHERE id = ?", avatar, id);
}

void AccountStore::SetPassword(int id, std::string_view password) {
  m_Database.Run("UPDATE accounts SET password_hash = ? WHERE id = ?", HashPassword(password), id);
}

bool AccountStore::CheckPassword(int id, std::string_view password) {
  const std::optional<Row> row = m_Database.QueryOne("SELECT password_hash FROM accounts WHERE id = ?", id);
  return row && PasswordMatches(password, row->Text(0));
}

}  // namespace zv::server
