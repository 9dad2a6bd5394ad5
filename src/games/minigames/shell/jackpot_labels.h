// Labels that show jackpots.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/config/config.h"
#include "engine/widgets/label.h"

namespace zv {

// A label that counts to each new amount. A count that is still running gives way to the next.
class JackpotMeter {
 public:
  JackpotMeter() = default;
  JackpotMeter(Handle<Label> label, float seconds) : m_Label(std::move(label)), m_Seconds(seconds) {}

  // The amount that it last set out for; 0 at first.
  int64_t Amount() const { return m_Amount; }
  void CountTo(int64_t amount) { Count(m_Amount, amount); }
  void Count(int64_t from, int64_t to);

 private:
  Handle<Label> m_Label;
  float m_Seconds = 0;
  int64_t m_Amount = 0;
  RunningSequence m_Count;
};

inline constexpr float kJackpotCountSeconds = 2;

// A label for each of a game's first three bet levels. Each counts to its jackpot whenever that changes.
class JackpotController : public Component {
 public:
  using Labels = std::array<Handle<Label>, std::tuple_size_v<Jackpots>>;

  JackpotController(const Labels& labels, Jackpots ConfigRecord::*followed);

 private:
  void OnFrame(float delta) override;

  std::vector<JackpotMeter> m_Meters;
  Jackpots ConfigRecord::*m_Followed;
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
