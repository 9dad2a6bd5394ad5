// The money count-ups and the moves that several games share.

#include "core/scene/scene_main.h"
#include "core/util/format_money.h"
#include "core/util/saturating.h"
#include "engine/motion/tween.h"

namespace zv {
namespace {

constexpr int kCountSteps = 21;

// Integer division drops a remainder, so the last step shows the exact total instead of the
// running one. From 1000 with a change of 100, each step adds 4: step 20 shows 1080 and step 21
// shows 1100, not 1084. A change smaller than 21 stands still until that last step. The label is
// tested at each step, as it may be gone after a wait.
Sequence CountUp(Handle<Label> label, int64_t from, int64_t change, float seconds, std::string wedge,
                 std::string plus) {
  int64_t running = from;
  for (int step = 1; step <= kCountSteps; ++step) {
    running = SaturatingAdd(running, change / kCountSteps);
    const int64_t shown = step == kCountSteps ? SaturatingAdd(from, change) : running;
    if (label) label->SetText((running > 0 ? plus : "") + FormatMoney::formatAddChar(shown, wedge));
    co_await Seconds(seconds / kCountSteps);
  }
}

}  // namespace

Sequence SceneMain::ShowEffectMoneyLabel(Handle<Label> moneyLabel, int64_t money_old, int64_t money_change, float dTime,
                                         std::string addChar) {
  return CountUp(std::move(moneyLabel), money_old, money_change, dTime, std::move(addChar), "");
}

Sequence SceneMain::ShowEffectMoneyLabel2(Handle<Label> moneyLabel, int64_t money_old, int64_t money_change,
                                          float dTime, std::string spaceChar) {
  return CountUp(std::move(moneyLabel), money_old, money_change, dTime, std::move(spaceChar), "+ ");
}

void SceneMain::MoveToPos(const Node& node, Vec2 to, float dTime, std::function<void()> callback) {
  MoveToPosDealCard(node, to, 0, dTime, std::move(callback));
}

// `dTime` is the delay here, not the duration as in MoveToPos. An inactive node is placed at once,
// with neither delay nor callback.
void SceneMain::MoveToPosDealCard(const Node& node, Vec2 to, float dTime, float durationTime,
                                  std::function<void()> callback) {
  if (node.Active()) {
    TweenPosition(node, to, durationTime).Delay(dTime).OnFinish(std::move(callback));
  } else {
    node.SetPosition(to);
  }
}

}  // namespace zv
