/*
 * Keeps players' letters in one table and answers the commands that list and open them, next to a
 * fixed set of notices that is never stored. Signing in puts a welcome letter into an empty box,
 * and other services add theirs through StoreLetter or PostLetter. Opening a letter marks it as
 * read and credits its gift in one transaction, so the read mark is also what stops a gift from
 * being paid twice. The badge is counted from the table each time it is sent.
 */
#include "localserver/lobby/mailbox.h"

#include "localserver/not_stored.h"

namespace zv::server {
namespace {

constexpr int kMostListed = 100;
// Also the answer for a letter that does not exist, so the two cases look the same to the client.
constexpr std::string_view kNotYours = "Bạn không thể xem thư của người khác!";

// A letter without a gift has 0 in both money and diamond. The time in sent is in Unix
// milliseconds.
constexpr const char* kSchema = R"sql(
  CREATE TABLE IF NOT EXISTS mail (
    id      INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts(id),
    title   TEXT NOT NULL,
    content TEXT NOT NULL,
    sent    INTEGER NOT NULL,
    money   INTEGER NOT NULL,
    diamond INTEGER NOT NULL,
    is_read INTEGER NOT NULL DEFAULT 0
  ))sql";

// A notice's id is its place here, counted from 1, so a new entry at the front shifts the ids of
// the rest. These ids are separate from those of the mail table.
constexpr std::pair<std::string_view, std::string_view> kNotices[] = {
    {"Đấu Trường đã mở cửa",
     "Hàng chục người cùng trả lời một câu hỏi, ai sai phải dừng bước. Trụ lại đến cuối cùng để bước lên bục vinh "
     "quang!"},
    {"Mẹo chơi Đoán Chữ",
     "Mỗi mảnh ghép giải được sẽ mở ra một phần của bức hình lớn. Hãy gọi tên từng hình rồi ghép các tiếng lại với "
     "nhau."},
    {"Giữ an toàn cho tài khoản",
     "Đừng cho ai biết mật khẩu của bạn. Zevaro không bao giờ hỏi mật khẩu qua thư hay tin nhắn."},
};

// Mail is never deleted, so an empty box is a new account's.
void Welcome(Server& server, const Session& player) {
  if (server.Db().QueryOne("SELECT 1 FROM mail WHERE account = ? LIMIT 1", player.UserId())) return;
  // Only stored, with no badge sent from here: the count goes out when the client asks for
  // user_info. The text spells out the amounts, so it has to change together with kWelcomeMoney
  // and kWelcomeDiamond.
  StoreLetter(server, player.UserId(),
              {"Chào mừng bạn đến với Zevaro!",
               "Cảm ơn bạn đã tham gia Zevaro.\n\nMón quà làm quen của chúng tôi gồm [FFE27A]50.000 Vàng[-] và "
               "[7FDBFF]2.000 Kim Cương[-]. Chúc bạn có những giờ chơi thật vui!",
               kWelcomeMoney, kWelcomeDiamond});
}

// The fields that letters and notices share; ListLetters adds the ones that only a letter has.
ParamObject Entry(int id, std::string_view title, std::string_view content, int64_t sent, bool isRead) {
  return ParamObject()
      .PutInt("id", id)
      .PutString("title", title)
      .PutString("content", content)
      .PutLong("gen_date", sent)
      .PutInt("is_read", isRead ? 1 : 0)
      .PutInt("type", 0);
}

void ListLetters(Server& server, Session& player, const ParamObject& params) {
  const std::optional<Account> named = server.Accounts().FindByName(params.GetString("user_name"));
  // The client names the box that it wants, but only the player's own is served. An unknown name
  // is refused just like another player's, and the query below goes by the session's id, not by
  // the name.
  if (!named || named->id != player.UserId()) {
    return player.Send("get_user_message", ParamObject().PutArray("user_message", {}).PutString("message", kNotYours));
  }
  ParamArray letters;
  // The last column marks a gift that is still waiting: the welcome letter gives 1 while unread
  // and 0 once opened. Descending ids put the newest letters first, so the limit drops the oldest.
  for (const Row& row :
       server.Db().Query("SELECT id, title, content, sent, is_read, money + diamond > 0 AND NOT is_read "
                         "FROM mail WHERE account = ? ORDER BY id DESC LIMIT ?",
                         player.UserId(), kMostListed)) {
    letters.push_back(Entry(row.Int(0), row.Text(1), row.Text(2), row.Long(3), row.Int(4) != 0)
                          .PutInt("is_gift", row.Int(5))
                          .PutString("name", "Zevaro")
                          .PutInt("is_recharge", 0));
  }
  player.Send("get_user_message", ParamObject().PutArray("user_message", std::move(letters)));
}

// A client never says that it has opened a notice, so one that counted as unread would do so for ever.
void ListNotices(Server& server, Session& player, const ParamObject& /*params*/) {
  ParamArray notices;
  for (int id = 1; const auto& [title, content] : kNotices) {
    // Notices have no date of their own, so all carry the time at which the server started.
    notices.push_back(Entry(id++, title, content, server.Options().startUnixMillis, true));
  }
  player.Send("get_admin_message", ParamObject().PutArray("admin_message", std::move(notices)));
}

// The command has no reply of its own; a gift or a refusal travels as that of a gift code.
void ReadLetter(Server& server, Session& player, const ParamObject& params) {
  const int id = params.GetInt("id");
  // Opened before the letter is read, so that the check of is_read, the new mark and the credit
  // belong together.
  Transaction transaction(server.Db());
  // The id comes from the client; the account in the condition keeps a player to their own
  // letters.
  const std::optional<Row> letter = server.Db().QueryOne(
      "SELECT money, diamond, is_read FROM mail WHERE id = ? AND account = ?", id, player.UserId());
  if (!letter) {
    player.Send("get_gift_code", ParamObject().PutBool("success", false).PutString("message", kNotYours));
  } else if (const int64_t money = letter->Long(0), diamond = letter->Long(1);
             letter->Int(2) == 0 && (money > 0 || diamond > 0)) {
    // Marked as read in the transaction that pays, so a gift is never stored as paid while its
    // letter still offers it.
    server.Db().Run("UPDATE mail SET is_read = 1 WHERE id = ?", id);
    player.Earn(money, diamond);
    player.Send("get_gift_code", ParamObject()
                                     .PutBool("success", true)
                                     .PutLong("money_change", money)
                                     .PutLong("diamond_change", diamond)
                                     .PutLong("money", player.Money())
                                     .PutLong("diamond", player.Diamond())
                                     .PutString("message", "Bạn đã nhận được quà trong thư!"));
    player.Send("update_money_now");
  } else {
    // Reached by letters without a gift and by those opened before. Marking one again changes
    // nothing, and the client gets no reply.
    server.Db().Run("UPDATE mail SET is_read = 1 WHERE id = ?", id);
  }
  // The refusal needs the commit too, as a reply sent inside a transaction goes out only then.
  transaction.Commit();
}

}  // namespace

void InstallMail(Server& server) {
  server.Db().AddSchema(kSchema);
  server.OnLogin(std::bind_front(Welcome, std::ref(server)));
  server.On("lobby.get_user_message", std::bind_front(ListLetters, std::ref(server)));
  server.On("lobby.get_admin_message", std::bind_front(ListNotices, std::ref(server)));
  // If the gift cannot be stored, the client hears of it under get_gift_code, where ReadLetter
  // also reports its successes and refusals.
  server.On("lobby.read_personal_message", std::bind_front(ReadLetter, std::ref(server)),
            Refuse("get_gift_code", {.flag = "success"}));
}

// The time is set here, not by the caller, and is_read is left to its default, so every letter
// starts unread.
void StoreLetter(Server& server, int accountId, const Letter& letter) {
  server.Db().Run("INSERT INTO mail (account, title, content, sent, money, diamond) VALUES (?, ?, ?, ?, ?, ?)",
                  accountId, letter.title, letter.content, server.Time().UnixMillis(), letter.money, letter.diamond);
}

void PostLetter(Server& server, int accountId, const Letter& letter) {
  StoreLetter(server, accountId, letter);
  // Counted after the insert, so the badge includes the new letter. A player who is not signed in
  // has no session, and finds the letter later.
  if (Session* receiver = server.FindSession(accountId)) SendUnreadCount(server, *receiver);
}

void SendUnreadCount(Server& server, Session& player) {
  // A count without grouping gives exactly one row, even for an empty box, so the result can be
  // dereferenced unchecked.
  const Row count =
      *server.Db().QueryOne("SELECT count(*) FROM mail WHERE account = ? AND NOT is_read", player.UserId());
  player.Send("new_message", ParamObject().PutInt("number_not_read", count.Int(0)));
}

}  // namespace zv::server
