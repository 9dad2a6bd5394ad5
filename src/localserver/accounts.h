// The players' accounts and balances.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/database.h"

namespace zv::server {

inline constexpr int64_t kStartMoney = 1'000'000;
inline constexpr int64_t kStartDiamond = 100'000;
inline constexpr int kAvatarCount = 24;
// The most that a balance holds: far enough below the largest integer that sums of balances do not overflow.
inline constexpr int64_t kMaxBalance = 1'000'000'000'000'000;

// A credit that would take a balance past kMaxBalance. The request that asked for it is refused whole.
class BalanceFull : public std::runtime_error {
 public:
  BalanceFull() : std::runtime_error("a balance cannot take more") {}
};

// The picture name of one of the stock avatars; any number from 0 up picks one.
std::string StockAvatar(int number);

// The values of the login key "type".
enum class LoginType { kNormal = 0, kSocial = 1, kQuick = 2, kApple = 3 };

// An account as it was when it was read.
struct Account {
  int id = 0;
  std::string userName;
  std::string nick;    // empty until the player has chosen one
  std::string avatar;  // a name for Server::PictureUrl
  int64_t money = 0;
  int64_t diamond = 0;
  LoginType type = LoginType::kNormal;
  std::string device;  // the fingerprint of a quick account's device
  bool hasPassword = false;

  const std::string& DisplayName() const { return nick.empty() ? userName : nick; }
};

// Other tables may refer to accounts(id). User names and nicks are unique, whatever the case of their ASCII letters.
class AccountStore {
 public:
  explicit AccountStore(Database& database);

  // Nothing if the name is taken. An empty password makes an account that has none.
  std::optional<Account> Create(LoginType type, std::string_view userName, std::string_view password,
                                std::string_view device = {});

  // Throws if there is no such account.
  Account Get(int id);
  std::optional<Account> Find(int id);
  std::optional<Account> FindByName(std::string_view userName);
  std::vector<Account> Richest(int count);

  // Adds both amounts, which may be negative, or neither: false if a balance would fall below zero or overflow.
  [[nodiscard]] bool ChangeBalance(int id, int64_t money, int64_t diamond = 0);
  // False, with nothing moved, unless the amount is positive, the sender has it and the receiver exists.
  [[nodiscard]] bool Transfer(int fromId, int toId, int64_t money);

  // False if another account has that nick.
  [[nodiscard]] bool SetNick(int id, std::string_view nick);
  void SetAvatar(int id, std::string_view avatar);
  void SetPassword(int id, std::string_view password);
  // False for an account without a password.
  bool CheckPassword(int id, std::string_view password);

 private:
  Database& m_Database;
};

}  // namespace zv::server
