/*
 * Moves gold or diamonds from a player to another account and tells both sides. One handler
 * validates the request, then takes the payment, credits the receiver and stores a letter inside a
 * single transaction, so that a refusal at a later step also undoes the earlier ones. A receiver
 * with a session is told at once; otherwise the letter alone carries the news.
 */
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

void Transfer(Server& server, Session& sender, const ParamObject& params) {
  // An empty reason means success. The balances are read at the moment of the call, so a reply
  // sent after Pay already shows the new ones.
  const auto answer = [&sender](std::string_view reason) {
    sender.Send("transaction_money_user", ParamObject()
                                              .PutBool("is_success", reason.empty())
                                              .PutLong("new_money", sender.Money())
                                              .PutLong("new_diamond", sender.Diamond())
                                              .PutString("reason", reason));
  };
  const int type = params.GetInt("type");
  const int64_t amount = params.GetInt("money");
  const std::string& message = params.GetString("message_content");
  const std::optional<Account> receiver = server.Accounts().FindByName(params.GetString("user_name"));
  if (type != kGold && type != kDiamond) return answer("Loại tiền không hợp lệ!");
  // This also turns away zero and negative amounts, which would otherwise move money the wrong
  // way.
  if (amount < kLeastAmount) return answer("Số lượng chuyển tối thiểu là 10.000!");
  if (!receiver) return answer("Tài khoản người nhận không tồn tại!");
  if (receiver->id == sender.UserId()) return answer("Bạn không thể chuyển cho chính mình!");

  const int64_t money = type == kGold ? amount : 0;
  // One of the two is always zero, so the same calls serve both currencies: 50,000 of kDiamond
  // gives money 0 and diamond 50,000.
  const int64_t diamond = amount - money;
  const std::string title = fmt::format("Bạn nhận được {} {}", amount, type == kGold ? "Vàng" : "Kim Cương");
  // Stays empty on success. It outlives the block so that the refusal goes out after the rollback,
  // with the old balances in it.
  std::string_view refusal;
  {
    Transaction transaction(server.Db());
    if (!sender.Pay(money, diamond)) {
      refusal = "Số dư của bạn không đủ!";
    } else if (!server.Accounts().ChangeBalance(receiver->id, money, diamond)) {
      refusal = "Người nhận không thể nhận thêm!";
    } else {
      StoreLetter(server, receiver->id,
                  {title, fmt::format("{} nhắn: {}", sender.Nick(), wire::FirstCharacters(message, kLongestMessage))});
      if (Session* present = server.FindSession(receiver->id)) {
        SendUnreadCount(server, *present);
        Announce(*present, title);
      }
      answer("");
      transaction.Commit();
    }
  }
  // The sender's payment, if there was one, has gone back with the transaction.
  if (!refusal.empty()) answer(refusal);
}

}  // namespace

void InstallTransfers(Server& server) {
  server.On(
      "lobby.transaction_money_user",
      [&server](Session& player, const ParamObject& params) { Transfer(server, player, params); },
      Refuse("transaction_money_user",
             {.flag = "is_success", .text = "reason", .money = "new_money", .diamond = "new_diamond"}));
}

}  // namespace zv::server
