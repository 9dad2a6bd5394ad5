/*
 * Serves the player's profile and the changes to it: nick, password, phone, gold for diamonds, and
 * a message to everyone online. Each handler checks its input first, then stores, then answers
 * with a flag and a text to show; the answers read names and balances after the change, so that
 * the client ends up with what is stored. A chosen nick is passed on through onNickChosen, which
 * InstallServices sets so that the prize wheel can greet the player. The only state in memory is
 * the set of players already asked for a nick.
 */
#include "localserver/lobby/profiles.h"

#include <algorithm>
#include <array>

#include "localserver/guarded.h"
#include "localserver/lobby/mailbox.h"
#include "localserver/login.h"
#include "localserver/not_stored.h"
#include "wire/utf8.h"

namespace zv::server {
namespace {

// Nicks are measured in characters, not bytes. The refusal in NickProblem repeats both limits as
// text, so they must change together.
constexpr size_t kShortestNick = 2;
constexpr size_t kLongestNick = 20;
// Phone lengths count digits only, without a leading plus.
constexpr size_t kShortestPhone = 10;
constexpr size_t kLongestPhone = 15;
constexpr size_t kLongestBroadcast = 200;
constexpr int kBroadcastPasses = 2;
// By pack id, from 1.
constexpr std::array<int64_t, 3> kPackGold{100'000, 1'000'000, 1'000'000};

// The account is the primary key, so each has at most one phone, and registering another replaces
// it.
constexpr const char* kSchema = R"sql(
  CREATE TABLE IF NOT EXISTS phones (
    account INTEGER PRIMARY KEY REFERENCES accounts(id),
    phone   TEXT NOT NULL
  ))sql";

using Problem = std::optional<std::string_view>;

// Removes spaces at both ends, but not tabs or line breaks: "  an " starts at 2, ends at 3 and
// gives "an". The result points into the argument, which has to outlive it. Text of nothing but
// spaces is handled apart, because substr would throw at npos.
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Other players' screens would read brackets as colour marks.
bool IsMarkup(char c) { return c == '[' || c == ']' || static_cast<unsigned char>(c) < ' '; }

// Returns the text to show to the player, or nothing if the nick will do. Whether it is taken is
// left to SetNick.
Problem NickProblem(std::string_view nick) {
  const size_t length = wire::CountCharacters(nick);
  if (length < kShortestNick || length > kLongestNick) return "Tên nick phải dài từ 2 đến 20 ký tự!";
  // Testing byte by byte is enough, since no byte of a multi-byte UTF-8 character is in the ASCII
  // range. IsMarkup compares as unsigned, or accented letters could pass for control characters.
  if (std::ranges::any_of(nick, IsMarkup)) return "Tên nick có ký tự không hợp lệ!";
  return std::nullopt;
}

bool IsPhoneNumber(std::string_view text) {
  // Drops the plus for the check only: "+0123456789" passes with its ten digits and is stored with
  // the plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  return text.size() >= kShortestPhone && text.size() <= kLongestPhone &&
         text.find_first_not_of("0123456789") == std::string_view::npos;
}

ParamObject Outcome(bool success, std::string_view message) {
  return ParamObject().PutBool("is_success", success).PutString("message", message);
}

}  // namespace

Profiles::Profiles(Server& server) : m_Server(server) {
  server.Db().AddSchema(kSchema);
  // A new sign-in allows the question for a nick to be asked once more.
  server.OnLogin([this](Session& player) { m_Asked.erase(player.UserId()); });
  server.On("lobby.user_info", std::bind_front(&Profiles::OnUserInfo, this));
  server.On("lobby.change_nick", std::bind_front(&Profiles::OnChangeNick, this),
            {"change_nick", [](std::string_view reason, const Account& stored) {
               // Returns the stored name with the refusal, as OnChangeNick does, so that the
               // client can go back to it.
               return Outcome(false, reason).PutString("new_nick", stored.DisplayName());
             }});
  server.On("lobby.change_pass", std::bind_front(&Profiles::OnChangePassword, this),
            Refuse("change_pass", {.flag = "is_success", .text = "reason"}));
  server.On("lobby.register_phone", std::bind_front(&Profiles::OnRegisterPhone, this),
            Refuse("register_phone", {.flag = "is_success"}));
  server.On("lobby.exchange_diamond", std::bind_front(&Profiles::OnExchangeDiamond, this),
            Refuse("exchange_diamond", {.flag = "is_success", .money = "money", .diamond = "diamond"}));
  server.On("lobby.speaker_all_server", std::bind_front(&Profiles::OnBroadcast, this),
            Refuse("speaker_all_server", {.flag = "success"}));
}

void Profiles::OnUserInfo(Session& player, const ParamObject& /*params*/) {
  const Account account = player.Profile();
  const std::optional<Row> phone = m_Server.Db().QueryOne("SELECT phone FROM phones WHERE account = ?", account.id);
  // The fee and the rate are the same constants that OnBroadcast and OnExchangeDiamond charge by,
  // so the client shows what will be taken. A player without a row in phones gets an empty phone.
  player.Send("user_info", ParamObject()
                               .PutInt("is_active", 1)
                               .PutLong("money", account.money)
                               .PutLong("diamond", account.diamond)
                               .PutString("nick_name", account.DisplayName())
                               .PutString("avatar", player.AvatarUrl())
                               .PutInt("user_id", account.id)
                               .PutInt("money_per_speaker_all_server", kBroadcastFee)
                               .PutInt("money_to_diamond", kGoldPerDiamond)
                               .PutString("phone", phone ? phone->Text(0) : ""));
  SendUnreadCount(m_Server, player);
  // The insert succeeds only the first time, so a client that asks for user_info repeatedly gets
  // register_name once per sign-in, and not at all once there is a nick.
  if (account.nick.empty() && m_Asked.insert(account.id).second) player.Send("register_name");
}

void Profiles::OnChangeNick(Session& player, const ParamObject& params) {
  const std::string_view nick = Trimmed(params.GetString("new_nick"));
  Problem problem = NickProblem(nick);
  // SetNick is tried only with a nick that passed the checks, and its refusal is reported as a
  // nick already in use.
  if (!problem && !m_Server.Accounts().SetNick(player.UserId(), nick)) problem = "Tên nick này đã có người sử dụng!";
  // Nick is read after the attempt: it gives the new nick on success and the old one on a refusal.
  player.Send("change_nick", Outcome(!problem, problem.value_or("")).PutString("new_nick", player.Nick()));
  // What follows a nick that is stored cannot take it back.
  if (!problem) Guarded("lobby.change_nick", [&] { onNickChosen(player); });
}

void Profiles::OnChangePassword(Session& player, const ParamObject& params) {
  const std::string& password = params.GetString("new_password");
  // Holds only if the checks below pass. An account without a password, or a wrong current one,
  // replaces this message with its own.
  Problem problem = PasswordProblem(password);
  // Tested first, so the old password is not compared for an account that has none.
  if (!player.Profile().hasPassword) {
    problem = "Tài khoản này không đăng nhập bằng mật khẩu.";
  } else if (!m_Server.Accounts().CheckPassword(player.UserId(), params.GetString("old_password"))) {
    problem = "Mật khẩu hiện tại không đúng!";
  }
  if (!problem) m_Server.Accounts().SetPassword(player.UserId(), password);
  player.Send("change_pass", ParamObject().PutBool("is_success", !problem).PutString("reason", problem.value_or("")));
}

void Profiles::OnRegisterPhone(Session& player, const ParamObject& params) {
  const std::string& phone = params.GetString("phone");
  if (!IsPhoneNumber(phone)) return player.Send("register_phone", Outcome(false, "Số điện thoại không hợp lệ!"));
  m_Server.Db().Run("INSERT OR REPLACE INTO phones VALUES (?, ?)", player.UserId(), phone);
  player.Send("register_phone", Outcome(true, "Đăng ký số điện thoại thành công!"));
}

void Profiles::OnExchangeDiamond(Session& player, const ParamObject& params) {
  // Reads the balances when it is called, so a refusal shows them untouched and a success shows
  // them after the exchange.
  const auto answer = [&player](bool success, std::string_view message) {
    player.Send("exchange_diamond",
                Outcome(success, message).PutLong("money", player.Money()).PutLong("diamond", player.Diamond()));
  };
  const int id = params.GetInt("id");
  // Ids count from 1 and the array from 0, so this check has to come before the lookup.
  if (id < 1 || id > std::ssize(kPackGold)) return answer(false, "Gói Kim Cương này không tồn tại.");
  // Pack 1 takes 100,000 gold and, at 25 gold each, gives 4,000 diamonds. Both sides go into a
  // single balance change, so neither is stored alone.
  const int64_t gold = kPackGold[id - 1];
  const Account account = player.Profile();
  if (account.money < gold) return answer(false, "Bạn không đủ Vàng để đổi gói này!");
  // The gold is there, so only the diamonds can stand in the way.
  if (!m_Server.Accounts().ChangeBalance(player.UserId(), -gold, gold / kGoldPerDiamond)) throw BalanceFull();
  answer(true, "Đổi Kim Cương thành công!");
}

void Profiles::OnBroadcast(Session& player, const ParamObject& params) {
  const auto refuse = [&player](std::string_view message) {
    player.Send("speaker_all_server", ParamObject().PutBool("success", false).PutString("message", message));
  };
  std::string message(Trimmed(params.GetString("message")));
  // Brackets and control characters are swapped for spaces, not refused as they are in a nick.
  // Each is replaced one for one, so the length stays the same.
  std::ranges::replace_if(message, IsMarkup, ' ');
  // Checked before the payment, so a message that is refused costs nothing.
  if (message.empty() || wire::CountCharacters(message) > kLongestBroadcast) {
    return refuse("Nội dung Loa lớn phải dài từ 1 đến 200 ký tự!");
  }
  // Holds the fee and the notices together: clients get the message only if the payment is stored.
  Transaction transaction(m_Server.Db());
  if (!player.Pay(kBroadcastFee)) {
    refuse("Bạn không đủ Vàng để dùng Loa lớn!");
    // Nothing was paid, but the refusal goes out only with a commit.
    return transaction.Commit();
  }
  ParamObject notice;
  notice.PutBool("success", true).PutString("message", message).PutString("nick_name", player.Nick());
  notice.PutInt("step", kBroadcastPasses);
  // Every client takes "money" for its own balance.
  for (Session* listener : m_Server.Sessions()) {
    // One notice serves all listeners, with the balance set anew before each is sent. The fee is
    // already paid, so the sender's copy shows what is left.
    listener->Send("speaker_all_server", notice.PutLong("money", listener->Money()));
  }
  transaction.Commit();
}

}  // namespace zv::server
