// One reel: its symbols speed up, brake, stop on those that were dealt, overshoot and settle.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/motion/shake.h"
#include "engine/widgets/sprite.h"

namespace zv {

inline constexpr int kReelRows = 3;

// A game's symbols by id.
class SymbolSet {
 public:
  // The pictures "<folder>/0" and on.
  SymbolSet(std::string_view folder, int count);

  int RandomId() const;
  // An id that is no symbol's gives the first.
  const Picture& operator[](int id) const { return m_Pictures[id >= 0 && id < std::ssize(m_Pictures) ? id : 0]; }

 private:
  std::vector<Picture> m_Pictures;
};

// Its node's children are its items. Child 0 of an item is the symbol and child 1 a frame that highlights it.
class Reel : public Component {
 public:
  // The item above the window, then the rows from the top.
  using Items = std::array<int, kReelRows + 1>;

  Reel(SymbolSet symbols, float pitch);

  bool CanRoll() const { return mRollSlotState == RollSlotState::kIdle; }
  // It speeds up for that many passes and brakes for as many. Ignored unless idle.
  void StartRoll(int max_roll);
  // What the roll stops on.
  void SetLineItem(const Items& items);
  // Highlights the symbol in that row and rocks it.
  void Shake(int row);

 private:
  enum class RollSlotState { kIdle, kRolling, kOvershooting, kSettling };

  void OnCreate() override;
  void OnFrame(float delta) override;
  void Step(float seconds);
  void Roll(float seconds);
  void EndPass();
  // Moves the items towards `drop` below their homes, and says whether they are there.
  bool Approach(float drop, float seconds);
  void ShowFinalSymbols();
  float Home(int item) const { return static_cast<float>(2 - item) * m_Pitch; }

  SymbolSet m_Symbols;
  float m_Pitch;
  float m_Overshoot;
  std::vector<Node> listTrf;
  std::vector<Handle<Sprite>> m_Pictures;
  std::array<RunningSequence, kReelRows> m_Shakes;
  Items listItem{};
  RollSlotState mRollSlotState = RollSlotState::kIdle;
  int countRoll = 0;
  int maxRoll = 0;
  float gravity = 0;
  float velocity = 0;
};

}  // namespace zv
