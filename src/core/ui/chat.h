// The one-line chat of the tables and the arena.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/config/game_id.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text_list.h"
#include "platform/net/game_client.h"

namespace zv {

inline constexpr int kChatText = 0;
inline constexpr int kChatEmotion = 1;

// Sends a line or an emotion with the arena's command or the tables', as the game id says.
void SendChat(int gameID, const Room& room, int type, std::string_view message);

// A received line with its sender's nick in colour.
std::string FormatChatLine(std::string_view nick, std::string_view message, bool own);

// Sits on the chat's input field, whose Enter it binds. A line is listed when the server echoes it, not when sent.
class ChatInputExtension : public Component {
 public:
  explicit ChatInputExtension(Handle<TextList> list) : textList(std::move(list)) {}

  void SetRoomChat(const Room& roomChat);
  void SetGameID(int id) { gameID = id; }
  void OnSubmit();
  void AddMessage(std::string_view message) const;

  Handle<TextList> textList;
  int gameID = GameID::__BA_CAY__;

 private:
  void OnCreate() override;

  Handle<InputField> mInput;
  Room mRoomChat;
};

// Adds "chat_list". The player's own lines stand on the right, in light bubbles.
Handle<TextList> AddChatList(const Node& parent, Vec2 at, Vec2 size);
// Adds "chat_input"; its button "chat_send" stands at its right end, inside `width`.
Handle<ChatInputExtension> AddChatInput(const Node& parent, Vec2 at, float width, const Handle<TextList>& list);

}  // namespace zv
