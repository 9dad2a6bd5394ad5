/*
 * Decides which account, if any, a login opens, and registers new password accounts. SignIn checks
 * the zone, then picks a route by login type; the result is a refusal, an anonymous visit or an
 * account. The password route only looks accounts up, while the quick and provider routes make one
 * on first use and go through Reopen when the name already exists. All names share one store, so
 * the rules on names keep the routes apart.
 */
#include "localserver/login.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "localserver/not_stored.h"
#include "localserver/secrets.h"
#include "wire/utf8.h"

namespace zv::server {
namespace {

constexpr size_t kMinNameLength = 6;
constexpr size_t kMaxNameLength = 20;
constexpr size_t kMinPasswordLength = 6;
constexpr size_t kMaxNickLength = 20;
constexpr size_t kMaxProviderIdLength = 128;

// No registered name has a hyphen, so none can take a quick account's.
constexpr std::string_view kQuickPrefix = "khach-";
// A quick account's name is the prefix and these characters of the fingerprint, 14 characters in
// all.
constexpr size_t kQuickDigits = 8;

constexpr LoginRefusal kWrongZone{"wrong_zone", "Máy chủ không phục vụ phiên bản này."};
constexpr LoginRefusal kBadRequest{"bad_request", "Thông tin đăng nhập không hợp lệ."};
constexpr LoginRefusal kWrongPassword{"wrong_password", "Tên tài khoản hoặc mật khẩu không đúng!"};
constexpr LoginRefusal kPasswordNeeded{"password_needed", "Tài khoản này cần đăng nhập bằng mật khẩu."};
constexpr LoginRefusal kNotYours{"not_yours", "Không thể vào tài khoản này bằng cách đăng nhập đã chọn."};

// Only a request with both fields empty is anonymous. An unknown name and a wrong password get the
// same refusal, so the reply does not tell which it was.
LoginResult SignInWithPassword(AccountStore& accounts, const wire::LoginRequest& request) {
  if (request.userName.empty() && request.password.empty()) return Anonymous{};
  const std::optional<Account> account = accounts.FindByName(request.userName);
  if (!account || !accounts.CheckPassword(account->id, request.password)) return kWrongPassword;
  return *account;
}

// A way that sends no password opens only an account that it made itself and that has no password since.
LoginResult Reopen(const Account& account, LoginType type, std::string_view device) {
  if (account.hasPassword) return kPasswordNeeded;
  // The whole fingerprint is compared, not just the part used in the name. Provider logins pass an
  // empty device, so the stored one must be empty too.
  if (account.type != type || account.device != device) return kNotYours;
  return account;
}

// The device id stands in for a password. The name the client sent is tried first, then the one
// derived from the device, so a client that has forgotten its name still finds its account.
LoginResult SignInQuickly(AccountStore& accounts, const wire::LoginRequest& request) {
  const std::string deviceId = request.data.GetStringOr("imei", "");
  if (deviceId.empty()) return kBadRequest;
  const std::string device = Fingerprint(deviceId);
  const std::string ownName = fmt::format("{}{}", kQuickPrefix, device.substr(0, kQuickDigits));

  std::optional<Account> account = accounts.FindByName(request.userName);
  if (!account) account = accounts.FindByName(ownName);
  // A sent name that belongs to someone else ends in a refusal here; it does not fall back to the
  // device's own account.
  if (account) return Reopen(*account, LoginType::kQuick, device);
  return accounts.Create(LoginType::kQuick, ownName, "", device).value();
}

// The login carries the provider's user id and no token, so there is nothing to check it against.
LoginResult SignInThroughProvider(AccountStore& accounts, const wire::LoginRequest& request, LoginType type) {
  if (request.userName.empty() || request.userName.size() > kMaxProviderIdLength) return kBadRequest;
  if (const std::optional<Account> account = accounts.FindByName(request.userName)) return Reopen(*account, type, "");
  // Checked only before creating: a provider id with this prefix could occupy the name that some
  // device will later derive.
  if (request.userName.starts_with(kQuickPrefix)) return kBadRequest;

  const std::string profileName = request.data.GetStringOr("fb_name", "");
  const int id = accounts.Create(type, request.userName, "").value().id;
  // If the name is taken the account stays without a nick, and the player chooses one in the lobby.
  std::ignore = accounts.SetNick(id, wire::FirstCharacters(profileName, kMaxNickLength));
  // Read again, because the nick was set after the account was created.
  return accounts.Get(id);
}

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '@';
}

// Gives the first problem, or nothing if the name is fine. Characters are checked first, so the
// length in bytes is then also the length in characters. An empty name passes the first check and
// fails the second.
std::optional<std::string_view> NameProblem(std::string_view name) {
  if (!std::ranges::all_of(name, IsNameCharacter))
    return "Tên đăng nhập chỉ gồm chữ không dấu, chữ số và các ký tự _ . @";
  if (name.size() < kMinNameLength || name.size() > kMaxNameLength)
    return "Độ dài tên đăng nhập phải từ 6 đến 20 ký tự !";
  return std::nullopt;
}

}  // namespace

// The doubled braces are fmt's way of writing one literal brace; the two single pairs take the
// code and the text.
wire::LoginRefused LoginRefusal::ToMessage() const {
  // Both parts are constants of ours, and none holds a character that JSON would escape.
  return {fmt::format(R"(<<{{"ec":"{}","em":"{}"}}>>)", code, text)};
}

LoginResult SignIn(AccountStore& accounts, const wire::LoginRequest& request) {
  if (request.zone != kZone) return kWrongZone;
  // A number that matches no case leaves the switch and is refused as a bad request.
  switch (const auto type = static_cast<LoginType>(request.data.GetIntOr("type", 0))) {
    case LoginType::kNormal:
      return SignInWithPassword(accounts, request);
    case LoginType::kQuick:
      return SignInQuickly(accounts, request);
    case LoginType::kSocial:
    case LoginType::kApple:
      return SignInThroughProvider(accounts, request, type);
  }
  return kBadRequest;
}

ParamObject Register(AccountStore& accounts, const ParamObject& params) {
  const std::string name = params.GetStringOr("user_name", "");
  const std::string password = params.GetStringOr("password", "");

  std::optional<std::string_view> problem = NameProblem(name);
  if (!problem) problem = PasswordProblem(password);
  // Create runs only when both checks have passed, so a rejected name or password leaves nothing
  // in the store.
  if (!problem && !accounts.Create(LoginType::kNormal, name, password)) problem = "Tên đăng nhập đã có người sử dụng!";
  return ParamObject()
      .PutBool("is_success", !problem)
      .PutString("user_name", name)
      .PutString("reason", problem.value_or(""));
}

// Counts characters, not bytes, so an accented letter counts once however many bytes it takes.
std::optional<std::string_view> PasswordProblem(std::string_view password) {
  if (wire::CountCharacters(password) < kMinPasswordLength) return "Độ dài mật khẩu phải có ít nhất 6 ký tự !";
  return std::nullopt;
}

}  // namespace zv::server
