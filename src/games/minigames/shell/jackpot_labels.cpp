/*
 * Moves the figures on jackpot labels. JackpotController compares each meter's target with the
 * configuration in every frame and starts a count where they differ. JackpotFakeController instead
 * adds random steps to a random start until it reaches its ceiling.
 */
#include "games/minigames/shell/jackpot_labels.h"

#include "core/scene/scene_main.h"
#include "core/util/format_money.h"
#include "core/util/saturating.h"
#include "engine/scene/stage.h"

namespace zv {
namespace {

struct Range {
  int min;
  int end;

  int Draw() const { return RandomInt(min, end); }
};

constexpr Range kFakeStart{50'000'000, 70'000'000};
constexpr Range kFakeGrowth{20'000'000, 50'000'000};
constexpr Range kFakeStep{1, 5000};
constexpr float kShortestPause = 0.1F;
constexpr float kLongestPause = 1;

}  // namespace

void JackpotMeter::Count(int64_t from, int64_t to) {
  // Set when the count starts, not when it ends. The controller compares against this in every
  // frame, and would otherwise start the count afresh each time.
  m_Amount = to;
  m_Count.Stop();
  m_Count =
      m_Label.Owner().Start(SceneMain::ShowEffectMoneyLabel(m_Label, from, SaturatingSub(to, from), m_Seconds, "."));
}

JackpotController::JackpotController(const Labels& labels, Jackpots ConfigRecord::*followed) : m_Followed(followed) {
  for (const Handle<Label>& label : labels) m_Meters.emplace_back(label, kJackpotCountSeconds);
}

void JackpotController::OnFrame(float /*delta*/) {
  for (size_t level = 0; level < m_Meters.size(); ++level) {
    // Labels has as many elements as Jackpots, so the index fits both.
    const int64_t jackpot = (Config.*m_Followed)[level];
    if (jackpot != m_Meters[level].Amount()) m_Meters[level].CountTo(jackpot);
  }
}

void JackpotFakeController::OnEnable() {
  jackpotCurrent = kFakeStart.Draw();
  jackpotNext = jackpotCurrent + kFakeGrowth.Draw();
  countTime = 0;
  timeStep = kLongestPause;
  Show();
}

void JackpotFakeController::OnFrame(float delta) {
  if (jackpotCurrent >= jackpotNext) return;
  countTime += delta;
  if (countTime <= timeStep) return;
  countTime = 0;
  timeStep = RandomFloat(kShortestPause, kLongestPause);
  // The step is added whole, so the last one may pass `jackpotNext`; after that the amount stands
  // still.
  jackpotCurrent += kFakeStep.Draw();
  Show();
}

void JackpotFakeController::Show() const {
  if (jackpot) jackpot->SetText(Dotted(jackpotCurrent));
}

}  // namespace zv
