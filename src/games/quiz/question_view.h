// The parts of the question area, which the solo and the arena templates both carry.
#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/quiz/lifeline_button.h"
#include "games/quiz/statistics_board.h"

namespace zv {

struct QuestionView {
  struct Answer {
    Node button;
    Handle<Label> content;
    Node _bgChon;  // the player's choice
    // The right answer: plainly, after a wrong choice, and after none.
    Node _bgDung;
    Node _bgSai;
    Node _bgDungXem;
  };
  struct AudienceBar {
    Handle<Sprite> bar;
    Handle<Label> percent;
  };
  // Someone who suggests an answer.
  struct Adviser {
    Node card;
    Handle<Sprite> portrait;
    Handle<Label> letter;
  };

  Node goQuestion;
  Handle<Label> titleQuestion;
  Handle<Label> contentQuestion;
  PerAnswer<Answer> answers;

  Node clockAnim;
  Handle<Sprite> clockRing;
  Handle<Label> clockAnimLb;

  std::vector<LifelineButton> goHelpArray;
  Node bgTroGiupKhanGia;
  PerAnswer<AudienceBar> percentKhanGia;
  Node goChuyenGia;
  Node expertPicker;
  std::vector<Handle<Sprite>> expertIcons;
  Adviser expert;
  Adviser starCallFriend;  // only where that lifeline is offered

  StatisticsBoard statistics;
};

struct QuestionLayout {
  Rect board;  // the answers and then the lifelines go below it
  float answerHeight = 0;
  float lifelinesY = 0;
  std::vector<std::string_view> lifelines;
  Vec2 clockAt{0, 0};
  Rect helpColumn;  // the audience shows in its middle, and the friend at its foot
  Vec2 expertAt{0, 0};
};

inline constexpr float kAudienceBarWidth = 30;
inline constexpr float kAudienceBarPerPercent = 2;
inline constexpr Vec2 kClockSize{104, 104};

// Adds "question", hidden.
void AddQuestionArea(const Node& parent, const QuestionLayout& layout, QuestionView& view);

}  // namespace zv
