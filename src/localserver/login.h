// Who may come in: the four ways of signing in, and registration.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "localserver/accounts.h"
#include "wire/message.h"

namespace zv::server {

inline constexpr std::string_view kZone = "RavuzuVoviDova";

struct LoginRefusal {
  std::string_view code;
  std::string_view text;

  // The form in which the client looks for it: <<{"ec": code, "em": text}>>.
  wire::LoginRefused ToMessage() const;
};

inline constexpr LoginRefusal kNotSignedIn{"not_signed_in", "Bạn chưa đăng nhập tài khoản!"};
inline constexpr LoginRefusal kAlreadySignedIn{"already_signed_in", "Bạn đã đăng nhập rồi."};
inline constexpr LoginRefusal kLoginFailed{"failed", "Không thể đăng nhập lúc này, vui lòng thử lại."};

// A login without a name, after which the only command allowed is "lobby.register".
struct Anonymous {};

using LoginResult = std::variant<LoginRefusal, Anonymous, Account>;

// The first quick, social or Apple login makes the account.
LoginResult SignIn(AccountStore& accounts, const wire::LoginRequest& request);

// Answers "lobby.register" with the parameters of the reply "register". Throws DatabaseError if it cannot be stored.
ParamObject Register(AccountStore& accounts, const ParamObject& params);

// Why a new password is not acceptable, in words for the player.
std::optional<std::string_view> PasswordProblem(std::string_view password);

}  // namespace zv::server
