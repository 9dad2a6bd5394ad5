// One of the jigsaw covers over the main picture.
#pragma once

#include <utility>

#include "engine/motion/tween.h"

namespace zv {

inline constexpr int kPieceCount = 6;
inline constexpr Vec2 kPictureSize{420, 280};

class BatChuPice : public Component {
 public:
  BatChuPice(Node numberDisc, Node hintFinger) : m_Number(std::move(numberDisc)), hint(std::move(hintFinger)) {}

  // The hint is a finger that points at the piece to try next. It hides itself after `dTime`.
  void ShowHint(bool isShow, float dTime);
  // The number of the piece that is being asked pulses.
  void SetCurrent(bool current);

 private:
  void OnFrame(float delta) override;

  Node m_Number;
  Node hint;
  Tween m_Pulse;
  float delayShowResult = -1;
};

// The cover's name is its number, from 0.
Handle<BatChuPice> AddPieceCover(const Node& covers, int number);

}  // namespace zv
