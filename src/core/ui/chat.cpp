/*
 * Carries chat lines from the input field to the server and shows received ones as bubbles.
 * Submitting strips and checks the text, then sends it to the current room without listing it. A
 * received line goes through FormatChatLine, whose colour prefix later tells AddMessage which
 * bubble to use. The list's caption shows while the list is empty.
 */
#include "core/ui/chat.h"

#include <fmt/core.h>

#include "core/config/config.h"
#include "core/net/connector.h"
#include "core/ui/pieces.h"
#include "core/ui/toast.h"
#include "engine/text/unicode.h"

namespace zv {
namespace {

constexpr int kLongestLine = 200;
constexpr float kInputHeight = 52;
// The button is as wide as the field is high, plus a gap of 8: 60 in all.
constexpr float kSendRoom = kInputHeight + 8;
constexpr std::string_view kOwnNick = "[b][210FFFFF]";
constexpr std::string_view kOtherNick = "[b][00FF00FF]";

// No one ground suits both nicks: the dark blue needs a light one, and the bright green a dark one.
TextList::Bubble BubbleFor(std::string_view line) {
  // Ownership is read from the prefix that FormatChatLine writes, so a line built any other way
  // counts as someone else's.
  if (line.starts_with(kOwnNick)) return {"ui/round_rect", ui::kCream, ui::kInk, true};
  return {"ui/round_rect", Color::Hex(0x43203F), ui::kCream, false};
}

void ShowEmptyText(const Handle<TextList>& list) { list.Owner().Get<Label>()->SetEnabled(list->Count() == 0); }

}  // namespace

void SendChat(int gameID, const Room& room, int type, std::string_view message) {
  SendMessage(gameID == GameID::__MIVO__ ? "mivo.mivo_chat_arena" : "game.chat",
              ParamObject()
                  .PutInt("type", type)
                  .PutString("message", message)
                  .PutString("user_name", Config.__USER_NAME__)
                  .PutString("nick_name", Config.__NICK_NAME__),
              room);
}

std::string FormatChatLine(std::string_view nick, std::string_view message, bool own) {
  return fmt::format("{}{}:[-][/b] {}", own ? kOwnNick : kOtherNick, nick, message);
}

void ChatInputExtension::OnCreate() {
  mInput = Owner().Get<InputField>();
  mInput->onSubmit = [this] { OnSubmit(); };
}

// Lines of the previous room are dropped, even if the same room is set again.
void ChatInputExtension::SetRoomChat(const Room& roomChat) {
  mRoomChat = roomChat;
  if (!textList) return;
  textList->Clear();
  ShowEmptyText(textList);
}

// Markup goes first, so a line of nothing but tags counts as empty and stays in the field. A line
// over 200 UTF-16 units is refused with a toast, yet the field is still cleared.
void ChatInputExtension::OnSubmit() {
  const std::string line = StripMarkup(mInput->Text());
  if (!textList || line.empty()) return;
  if (Utf16Length(line) > kLongestLine) {
    ShowToast("Tin nhắn không được vượt quá 200 ký tự!");
  } else {
    SendChat(gameID, mRoomChat, kChatText, line);
  }
  mInput->SetText("");
  mInput->SetFocus(false);
}

void ChatInputExtension::AddMessage(std::string_view message) const {
  if (!textList) return;
  textList->Add(message, BubbleFor(message));
  ShowEmptyText(textList);
}

Handle<TextList> AddChatList(const Node& parent, Vec2 at, Vec2 size) {
  const Node list = ui::Image(parent, "chat_list", at, "ui/well", size).Owner();
  // ShowEmptyText looks for this label on the list's own node, so the two must stay together.
  ui::Caption(list, "Chưa có tin nhắn nào", ui::kSmall);
  return list.Add<TextList>(size - 8.0F, ui::kBody.Sized(20));
}

Handle<ChatInputExtension> AddChatInput(const Node& parent, Vec2 at, float width, const Handle<TextList>& list) {
  const Node field = ui::Field(parent, "chat_input", at - Vec2{kSendRoom / 2, 0}, {width - kSendRoom, kInputHeight},
                               {.placeholder = "Nhập tin nhắn..."})
                         .Owner();
  Handle<ChatInputExtension> chat = field.Add<ChatInputExtension>(list);
  // Placed relative to the field's centre, which is shifted left by 30. With a width of 400 the
  // field is 340 wide and the button sits at 204, thus 174 from `at`, its right edge at 200.
  ui::RoundButton(
      field, "chat_send", {(width + kSendRoom - kInputHeight) / 2, 0}, "ui/send", [chat] { chat->OnSubmit(); },
      ui::Tone::kJade, kInputHeight);
  return chat;
}

}  // namespace zv
