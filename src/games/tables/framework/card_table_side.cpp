// What goes on beside the match: chat, invitations, statistics and changes of money.

#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/ui/toast.h"
#include "core/util/format_money.h"
#include "games/tables/framework/card_table.h"
#include "games/tables/framework/table_boards.h"

namespace zv {

// Opening the box counts as reading everything, so the count restarts: the next message after
// closing it shows 1.
void CardTable::BtChatOnClick() {
  PlayClick();
  m_View.chatBox.SetActive(true);
  mChatCountMessage = 0;
  m_View.unreadBadge.SetActive(false);
}

// A reply without "type" is ignored. Anything but text is an emotion, shown on the sender's widget
// and dropped if the sender has no seat. Text goes to the chat box, and the unread count grows
// only while the box is closed.
void CardTable::OnChat(const ParamObject& params) {
  if (!params.Has("type")) return;
  const std::string& sender = params.GetString("user_name");
  const std::string& message = params.GetString("message");
  if (params.GetInt("type") != kChatText) {
    if (const PlayerController* player = FindPlayer(sender)) player->ShowEmotion(message);
    return;
  }
  const bool own = sender == Config.__USER_NAME__;
  m_View.mChatInputExtension->AddMessage(FormatChatLine(params.GetString("nick_name"), message, own));
  if (own) PlaySound("message_sent");
  if (m_View.chatBox.Active()) return;
  m_View.unreadCount->SetText(std::to_string(++mChatCountMessage));
  m_View.unreadBadge.SetActive(true);
  PlaySound("message");
}

void CardTable::OnInviteList(const ParamObject& params) {
  // Parsed before the old rows are destroyed, so a bad reply leaves the earlier list standing.
  const std::vector<InviteRow> invites = ReadInviteRows(params);
  m_View.inviteRows.DestroyChildren();
  for (const InviteRow& invite : invites) {
    AddInviteRow(m_View.inviteRows, invite)->SetOnClick([this](const Node& button) { InviteUser(button); });
  }
  FadeBoard(m_View.inviteBoard, true, true);
}

// The button's node name goes out as the invited user, so the rows must be named accordingly. The
// button is disabled without waiting for a reply, and a fresh list brings new rows.
void CardTable::InviteUser(const Node& button) const {
  Send("game.game_invite", ParamObject().PutString("name", button.Name()));
  button.Get<Button>()->SetInteractable(false);
  button.GetInChildren<Label>()->SetText("Đã Mời");
}

void CardTable::OnUserStatistic(const ParamObject& params) const {
  UserStatistic user = ReadUserStatistic(params);
  // For a user seated here, the avatar already held by the widget replaces the one from the reply.
  if (const PlayerController* player = FindPlayer(user.userName)) user.avatar = player->mAvatar;
  FillStatisticsBoard(m_View.statistics, user, user.userName == Config.__USER_NAME__);
  FadeBoard(m_View.statistics.board, true, true);
}

// The seat number must be valid, but the seat may be free: then nothing is drawn, though a gain
// still sounds. The new amount reaches only the label, because ShowMoneyChange leaves `mMoney`
// alone.
void CardTable::OnUpdateMoney(const ParamObject& params) const {
  PlayerController* player = PlayerAt(ReadSeat(params));
  const int64_t money = params.GetLong("new_money");
  const int64_t delta = params.GetLong("delta_money");
  if (delta > 0) PlaySound("AnBaiRac");
  if (player) player->ShowMoneyChange(money, delta, kMoneyChangeSeconds);
}

void CardTable::OnTaiXiuResult(const ParamObject& params) const {
  const int64_t won = params.GetLong("mw");
  const int64_t returned = params.GetLong("mr");
  const int64_t lost = params.GetLong("ml");
  const int64_t balance = params.GetLong("m");
  // Gives nothing for an amount of zero or less, so a result with only a loss names just the loss.
  const auto part = [](const std::string& word, int64_t amount) {
    return amount > 0 ? word + ": " + FormatMoney::formatShorter(amount) + " " : "";
  };
  if (returned > 0 || lost > 0) {
    ShowToast("Kết quả phiên Tài Xỉu " + part("thắng", won) + part("trả lại", returned) + part("thua", lost));
  }
  Config.__MONEY__ = balance;
  // PlayerAt gives null for a watcher and for a seat that is still only requested. SetMoney
  // changes the stored `mMoney` as well as the label.
  if (PlayerController* own = PlayerAt(mMySeat); own && m_Traits.seatShowsBalance) own->SetMoney(balance);
}

}  // namespace zv
