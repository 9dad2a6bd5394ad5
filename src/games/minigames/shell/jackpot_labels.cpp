#include "games/minigames/shell/jackpot_labels.h"

#include "core/scene/scene_main.h"
#include "core/util/format_money.h"
#include "core/util/saturating.h"
#include "engine/scene/stage.h"

namespace zv {
namespace {

constexpr float kCountSeconds = 2;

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

void JackpotController::OnFrame(float /*delta*/) {
  for (size_t level = 0; level < jackpotCurrent.size(); ++level) {
    const int64_t jackpot = (Config.*m_Followed)[level];
    const int64_t old = std::exchange(jackpotCurrent[level], jackpot);
    if (old == jackpot) continue;
    m_Counts[level].Stop();
    m_Counts[level] = Owner().Start(
        SceneMain::ShowEffectMoneyLabel(jackpotLabels[level], old, SaturatingSub(jackpot, old), kCountSeconds, "."));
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
  jackpotCurrent += kFakeStep.Draw();
  Show();
}

void JackpotFakeController::Show() const {
  if (jackpot) jackpot->SetText(Dotted(jackpotCurrent));
}

}  // namespace zv
