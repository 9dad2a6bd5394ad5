// Labels that show jackpots outside the games.
#pragma once

#include "core/config/config.h"
#include "engine/widgets/label.h"

namespace zv {

// A label for each of a game's first three bet levels. Each counts to its jackpot whenever that changes.
class JackpotController : public Component {
 public:
  using Labels = std::array<Handle<Label>, std::tuple_size_v<Jackpots>>;

  JackpotController(Labels labels, Jackpots ConfigRecord::*followed)
      : jackpotLabels(std::move(labels)), m_Followed(followed) {}

 private:
  void OnFrame(float delta) override;

  Labels jackpotLabels;
  Jackpots ConfigRecord::*m_Followed;
  Jackpots jackpotCurrent{};
  std::array<RunningSequence, std::tuple_size_v<Jackpots>> m_Counts;
};

// An amount that is tied to nothing and creeps up to a ceiling. No screen shows it, since the figure is invented.
class JackpotFakeController : public Component {
 public:
  explicit JackpotFakeController(Handle<Label> label) : jackpot(std::move(label)) {}

  int Amount() const { return jackpotCurrent; }

 private:
  void OnEnable() override;
  void OnFrame(float delta) override;
  void Show() const;

  Handle<Label> jackpot;
  int jackpotCurrent = 0;
  int jackpotNext = 0;
  float countTime = 0;
  float timeStep = 1;
};

}  // namespace zv
