/*
 * Owns the world and advances it frame by frame. Step moves the clocks, pays off physics in fixed
 * steps, runs components, tweens and sequences in a set order, and sweeps last. Enlist puts a
 * component on the list of each step it wants when it starts to run, and Sweep takes off those
 * that have stopped. Destroyed nodes wait in the graveyard until the lists have let go of their
 * components.
 */
#include "engine/scene/stage.h"

#include <stdexcept>

#include "engine/input/input.h"
#include "engine/motion/sequence_runner.h"
#include "engine/motion/tween_runner.h"
#include "engine/physics/trigger.h"
#include "engine/scene/node_data.h"

namespace zv {

Stage::Stage(uint64_t seed)
    : m_Chance(seed),
      m_Input(std::make_unique<Input>()),
      m_Triggers(std::make_unique<TriggerWorld>()),
      m_Tweens(std::make_unique<TweenRunner>()),
      m_Sequences(std::make_unique<SequenceRunner>()) {
  if (s_Current) throw std::logic_error("there is a stage already");
  s_Current = this;
  // A node counts itself through Current(), so s_Current has to be set by now.
  m_Root = std::make_unique<NodeData>("Stage");
}

Stage::~Stage() {
  // Callbacks of dying components may still use the runners and Current(), so those go afterwards.
  m_Root->Destroy();
  m_Sequences.reset();
  m_Tweens.reset();
  m_Graveyard.clear();
  m_Root.reset();
  s_Current = nullptr;
}

float Stage::PixelsPerUnit() const { return PixelsPerUnitIn(m_PixelSize); }

Vec2 Stage::PixelToUnits(Vec2 pixel) const {
  // Pixels count down from the top left and units up from the middle: in a 200 by 100 window,
  // pixel (100, 50) is (0, 0).
  return (pixel - Vec2(m_PixelSize) / 2.0F) * Vec2{1, -1} / PixelsPerUnit();
}

Stage::Census Stage::Count() const { return {m_NodeCount, m_Tweens->Count(), m_Sequences->Count()}; }

void Stage::Enlist(Component& component) {
  for (int step = 0; step < Component::kStepCount; ++step) {
    // A component switched off and on again before the sweep is still listed and must not be added
    // twice.
    if (!component.m_Wants[step] || component.m_Listed[step]) continue;
    component.m_Listed[step] = true;
    m_Steps[step].push_back(&component);
  }
}

// Components enabled during a step are appended and wait for the next one.
template <class Call>
void Stage::RunStep(Component::Step step, Call call) {
  const std::vector<Component*>& list = m_Steps[step];
  for (size_t i = 0, end = list.size(); i < end; ++i) {
    Component& component = *list[i];
    if (component.m_Running && !std::exchange(component.m_Started, true)) component.OnStart();
    // Asked again, because OnStart may have disabled the component.
    if (component.m_Running) call(component);
  }
}

void Stage::Step(double seconds) {
  const double scaled = seconds * m_TimeScale;
  ++m_FrameNumber;
  m_UnscaledDelta = static_cast<float>(seconds);
  m_Delta = static_cast<float>(scaled);
  m_UnscaledTime += seconds;
  m_Time += scaled;

  // The remainder carries over: 0.05 seconds run two steps of 0.02 and leave about 0.01 for the
  // next frame.
  for (m_PhysicsDebt += scaled; m_PhysicsDebt >= kPhysicsStep; m_PhysicsDebt -= kPhysicsStep) {
    RunStep(Component::kPhysics, [](Component& component) { component.OnPhysicsStep(); });
    m_Triggers->FindContacts();
  }
  RunStep(Component::kFrame, [this](Component& component) { component.OnFrame(m_Delta); });
  m_Tweens->Step();
  m_Sequences->Step();
  RunStep(Component::kLateFrame, [](Component& component) { component.OnLateFrame(); });
  Sweep();
}

void Stage::Sweep() {
  for (int step = 0; step < Component::kStepCount; ++step) {
    std::erase_if(m_Steps[step], [step](Component* component) {
      // The flag follows the list, so a component dropped here can be enlisted again later.
      component->m_Listed[step] = component->m_Running && component->m_Wants[step];
      return !component->m_Listed[step];
    });
  }
  m_Tweens->Sweep();
  m_Sequences->Sweep();
  std::exchange(m_Graveyard, {}).clear();
}

}  // namespace zv
