// The mail board: the player's own messages, some with a gift, and those that the system sends to everybody.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/pieces.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "wire/param_object.h"

namespace zv {

// The numbers of the sprite registry's mail icons.
enum class MailIcon { kUnread = 0, kRead = 1, kGift = 2 };

struct Mail {
  int id = 0;
  std::string title;
  std::string content;
  int64_t sentMillis = 0;
  MailIcon icon = MailIcon::kUnread;
};

// A message's row. Its icon is all that the client knows of whether it has been read.
struct MailRow : Component {
  void SetIcon(MailIcon icon);

  Mail mail;
  Handle<Sprite> picture;
  Handle<Label> title;
};

class EmailController : public Component {
 public:
  struct Box {
    Node tab;
    Node marker;  // shows while the box is selected
    ui::List list;
  };

  void ShowFirst() const { BtTinNhanOnClick(); }
  void BtTinNhanOnClick() const;
  void BtTinHeThongOnClick() const;
  void CloseEmailContentOnClick() const { Select(personal.marker.Active() ? personal : system); }
  void ItemEmailOnClick(MailRow& row) const;
  void ItemEmailAdminOnClick(MailRow& row) const;
  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams);

  Box personal, system;
  // The open message.
  Node content;
  Handle<Label> lbTitle, lbContent;

 private:
  using RowHandler = void (EmailController::*)(MailRow&) const;

  void OnFrame(float delta) override;
  void OnUserMessages(const ParamObject& params) const;
  void OnAdminMessages(const ParamObject& params) const;
  void Fill(const Box& box, const std::vector<Mail>& mails, RowHandler onTap) const;
  void Select(const Box& selected) const;
  // Shows the message and marks it read. Returns the icon that it had.
  MailIcon Open(MailRow& row) const;
};

// The templates (mail_template.cpp).
Handle<EmailController> AddMailBoard(const Node& lobby);
Handle<MailRow> AddMailRow(const Node& grid, const Mail& mail, std::function<void(MailRow&)> onTap);

}  // namespace zv
