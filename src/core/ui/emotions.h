// The eight animated emotions of a player's widget, and the picker from which the player sends one.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/config/game_id.h"
#include "engine/motion/animator.h"
#include "platform/net/game_client.h"

namespace zv {

class EmotionController : public Component {
 public:
  EmotionController(Node picker, std::vector<Handle<Animator>> emotions)
      : boardChoiceIcon(std::move(picker)), mEmotionArr(std::move(emotions)) {}

  // Makes this the player's own widget: its button shows, and choices go to the room.
  void SetRoomChat(const Room& roomChat, int id);
  void OpenBoardChoiceEmotionOnClick() const;
  void CloseBoardChoiceEmotionOnClick() const { boardChoiceIcon.SetActive(false); }
  void ChoiceEmotionOnClick(const Node& go) const;
  // "emo_0" to "emo_7"; any other name does nothing.
  void ShowEmotion(std::string_view emotion);

 private:
  void OnDisable() override { HideEmotions(); }
  void HideEmotions();

  Node boardChoiceIcon;
  std::vector<Handle<Animator>> mEmotionArr;
  Room mRoomChat;
  int gameID = GameID::__BA_CAY__;
  bool mIsRunAnimi = false;
};

// Adds "emotion" over an avatar: child 0 holds the animations, child 1 is the button "emotion_button", at `buttonAt`
// from the avatar, and child 2 the picker, which opens beside the button and inside the screen.
Handle<EmotionController> AddEmotionWidget(const Node& parent, Vec2 at, float size, Vec2 buttonAt);

}  // namespace zv
