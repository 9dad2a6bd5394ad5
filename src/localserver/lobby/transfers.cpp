#include "localserver/lobby/transfers.h"

#include <fmt/core.h>

#include "localserver/lobby/mailbox.h"
#include "localserver/not_stored.h"
#include "wire/utf8.h"

namespace zv::server {
namespace {

constexpr int kGold = 0;
constexpr int kDiamond = 1;
constexpr int kLeastAmount = 10'000;
constexpr size_t kLongestMessage = 200;

// The client has no reply of its own for money that arrives; it takes it as a gift.
void Announce(Session& receiver, std::string_view message) {
  receiver.Send("get_gift_code", ParamObject()
                                     .PutBool("success", true)
                                     .PutLong("money", receiver.Money())
                                     .PutLong("diamond", receiver.Diamond())
                                     .PutString("message", message));
  receiver.Send("update_money_now");
}

// Returns the reason for refusing, if there is one.
std::optional<std::string_view> Transfer(Server& server, Session& sender, const ParamObject& params) {
  const int type = params.GetInt("type");
  const int64_t amount = params.GetInt("money");
  const std::string& message = params.GetString("message_content");
  const std::optional<Account> receiver = server.Accounts().FindByName(params.GetString("user_name"));
  if (type != kGold && type != kDiamond) return "Loại tiền không hợp lệ!";
  if (amount < kLeastAmount) return "Số lượng chuyển tối thiểu là 10.000!";
  if (!receiver) return "Tài khoản người nhận không tồn tại!";
  if (receiver->id == sender.UserId()) return "Bạn không thể chuyển cho chính mình!";

  const int64_t money = type == kGold ? amount : 0;
  const int64_t diamond = amount - money;
  const std::string title = fmt::format("Bạn nhận được {} {}", amount, type == kGold ? "Vàng" : "Kim Cương");
  try {
    Transaction transaction(server.Db());
    if (!sender.Pay(money, diamond)) return "Số dư của bạn không đủ!";
    if (!server.Accounts().ChangeBalance(receiver->id, money, diamond)) return "Người nhận không thể nhận thêm!";
    StoreLetter(server, receiver->id,
                {title, fmt::format("{} nhắn: {}", sender.Nick(), wire::FirstCharacters(message, kLongestMessage))});
    transaction.Commit();
  } catch (const DatabaseError& error) {
    return NotStored("lobby.transaction_money_user", error);
  }
  if (Session* present = server.FindSession(receiver->id)) {
    SendUnreadCount(server, *present);
    Announce(*present, title);
  }
  return std::nullopt;
}

}  // namespace

void InstallTransfers(Server& server) {
  server.On("lobby.transaction_money_user", [&server](Session& player, const ParamObject& params) {
    const std::optional<std::string_view> problem = Transfer(server, player, params);
    player.Send("transaction_money_user", ParamObject()
                                              .PutBool("is_success", !problem)
                                              .PutLong("new_money", player.Money())
                                              .PutLong("new_diamond", player.Diamond())
                                              .PutString("reason", problem.value_or("")));
  });
}

}  // namespace zv::server
