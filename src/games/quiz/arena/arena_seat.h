// A seat of the arena: a player's picture, name and gold, the mark of the last answer, and emotions.
#pragma once

#include <string>
#include <string_view>

#include "core/ui/emotions.h"
#include "core/ui/marquee.h"
#include "engine/widgets/label.h"
#include "games/quiz/arena/arena_records.h"
#include "platform/net/game_client.h"

namespace zv {

enum class SeatResult { kNone = 0, kRight = 1, kWrong = 2 };

struct SeatLook {
  float diameter = 0;
  float width = 0;
  float textSize = 0;
};

class PlayerMIVOOther : public Component {
 public:
  explicit PlayerMIVOOther(const SeatLook& look) : m_Look(look) {}

  // Also puts the seat back in the match; its mark stays.
  void Init(const QuizPlayer& player);
  void SetStateResult(SeatResult result);

  const std::string& GetUserName() const { return user_name; }
  int GetUserId() const { return userId; }
  bool IsPlaying() const { return isPlaying; }
  void DestroyGo() const { Owner().Destroy(); }

  void SetRoomChat(const Room& room) const { emotionController->SetRoomChat(room, GameID::__MIVO__); }
  void ShowEmotion(std::string_view emotion) const { emotionController->ShowEmotion(emotion); }

 private:
  void OnCreate() override;

  SeatLook m_Look;
  Node avatarIcon;
  Handle<NickNameRunScroll> nickNameRunScroll;
  Handle<Label> moneyLb;
  Node imgCorrect;
  Node imgIncorrect;
  Handle<EmotionController> emotionController;

  std::string user_name;
  int userId = 0;
  bool isPlaying = true;
};

// `at` is the middle of the picture; the name and the gold hang below it.
inline Handle<PlayerMIVOOther> AddArenaSeat(const Node& parent, std::string_view name, Vec2 at, const SeatLook& look) {
  return parent.AddChild(name, at).Add<PlayerMIVOOther>(look);
}

}  // namespace zv
