/*
 * Fills the two mail boxes, personal and system, and shows one message at a time. Choosing a tab
 * sends a request and shows that box at once; the reply is found later by the per-frame scan and
 * refills the list. Opening a message hides both lists, and Select brings one back. The row's icon
 * carries the read state, so it decides whether the unread count drops and whether the server is
 * told.
 */
#include "account/mail/email_controller.h"

#include "core/config/config.h"
#include "core/net/connector.h"
#include "core/net/reply_table.h"
#include "core/scene/scene_main.h"
#include "core/util/saturating.h"

namespace zv {
namespace {

// Messages past the first 500 of a reply are not shown.
constexpr size_t kMostRows = 500;

std::vector<Mail> ReadMails(const ParamArray& entries, bool withGifts) {
  std::vector<Mail> mails;
  for (const ParamObject& entry : std::span(entries).first(std::min(entries.size(), kMostRows))) {
    Mail& mail = mails.emplace_back();
    mail.id = entry.GetInt("id");
    mail.title = entry.GetString("title");
    mail.content = entry.GetString("content");
    mail.sentMillis = entry.GetLong("gen_date");
    if (entry.GetInt("is_read") == 1) mail.icon = MailIcon::kRead;
    // Tested after is_read, so the gift wins: an entry with both flags at 1 gets kGift. System
    // messages are read with withGifts false and never get that icon.
    if (withGifts && entry.GetInt("is_gift") == 1) mail.icon = MailIcon::kGift;
  }
  return mails;
}

}  // namespace

void MailRow::SetIcon(MailIcon icon) {
  mail.icon = icon;
  picture->SetPicture(SceneMain::Instance().GetFishingGameScriptable().GetIconEmailImg(static_cast<int>(icon)));
  // What is still to be read stands out.
  constexpr Color kTitleColors[] = {ui::kWhite, ui::kMuted, ui::kPaleGold};
  // Indexed by the icon's number: unread 0 is white, read 1 is muted, gift 2 is pale gold. A new
  // MailIcon needs its colour added at the same position.
  title->SetTextColor(kTitleColors[static_cast<int>(icon)]);
}

void EmailController::OnFrame(float /*delta*/) { ScanReplies(*this); }

bool EmailController::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  static const ReplyTable<EmailController> replies{
      {"get_user_message", &EmailController::OnUserMessages},
      {"get_admin_message", &EmailController::OnAdminMessages},
  };
  return replies.Dispatch(*this, extCmd, extParams);
}

void EmailController::OnUserMessages(const ParamObject& params) const {
  Fill(personal, ReadMails(params.GetArray("user_message"), true), &EmailController::ItemEmailOnClick);
}

void EmailController::OnAdminMessages(const ParamObject& params) const {
  Fill(system, ReadMails(params.GetArray("admin_message"), false), &EmailController::ItemEmailAdminOnClick);
}

void EmailController::Fill(const Box& box, const std::vector<Mail>& mails, RowHandler onTap) const {
  box.list.grid.DestroyChildren();
  // Each row's handler keeps a pointer to this controller, so the rows must not outlive it.
  for (const Mail& mail : mails) AddMailRow(box.list.grid, mail, [this, onTap](MailRow& row) { (this->*onTap)(row); });
  box.list.scroll->ScrollToStart();
}

void EmailController::BtTinNhanOnClick() const {
  SendMessage("lobby.get_user_message", ParamObject().PutString("user_name", Config.__USER_NAME__));
  // The reply is still to come, so the box shows its former rows until Fill replaces them.
  Select(personal);
}

void EmailController::BtTinHeThongOnClick() const {
  SendMessage("lobby.get_admin_message");
  Select(system);
}

void EmailController::Select(const Box& selected) const {
  for (const Box* box : {&personal, &system}) {
    // Boxes are told apart by address, so the argument must be the member itself. A copy would
    // match neither, and both lists would be hidden.
    box->marker.SetActive(box == &selected);
    box->list.node.SetActive(box == &selected);
    ui::SetTone(box->tab, box == &selected ? ui::Tone::kJade : ui::Tone::kSlate);
  }
  // Closes an open message too. CloseEmailContentOnClick relies on this, and finds the box to
  // return to by its marker, which Open leaves alone.
  content.SetActive(false);
}

MailIcon EmailController::Open(MailRow& row) const {
  lbTitle->SetText(row.mail.title);
  lbContent->SetText(row.mail.content);
  personal.list.node.SetActive(false);
  system.list.node.SetActive(false);
  content.SetActive(true).GetInChildren<ScrollView>()->ScrollToStart();

  // Taken before SetIcon overwrites it, as the callers need the former state. Opening the same row
  // again finds kRead here, so the count drops only once per row.
  const MailIcon before = row.mail.icon;
  if (before != MailIcon::kRead) Config.__NUMBER_EMAIL_NOT_READ__ = SaturatingSub(Config.__NUMBER_EMAIL_NOT_READ__, 1);
  row.SetIcon(MailIcon::kRead);
  return before;
}

void EmailController::ItemEmailOnClick(MailRow& row) const {
  const MailIcon before = Open(row);
  // A message that was already read sends nothing more, so the read request and the gift's
  // follow-up happen only at the row's first opening.
  if (before == MailIcon::kRead) return;
  SendMessage("lobby.read_personal_message", ParamObject().PutInt("id", row.mail.id));
  if (before != MailIcon::kGift) return;
  Connector::Instance().m_Response.Append("update_money_now");
  Connector::Instance().m_Response.Append("update_diamond_now");
}

// Only the local state changes here: the server is not told that a system message was read.
void EmailController::ItemEmailAdminOnClick(MailRow& row) const { Open(row); }

}  // namespace zv
