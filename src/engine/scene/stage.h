// The world that every node lives in: its tree, its clock, its chance and its frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/random.h"
#include "engine/scene/node.h"

namespace zv {

class Input;
class SequenceRunner;
class TriggerWorld;
class TweenRunner;

inline constexpr float kPhysicsStep = 0.02F;
inline constexpr int kFramesPerSecond = 60;

// There is one stage at a time. It knows no real clock: the same seed, steps and input repeat exactly.
class Stage {
 public:
  explicit Stage(uint64_t seed);
  ~Stage();

  static Stage& Current() { return *s_Current; }

  Node Root() const { return Node(m_Root.get()); }

  // One frame: physics steps, components, tweens, sequences, late steps; then destroyed nodes are freed.
  void Step(double seconds);

  double Time() const { return m_Time; }
  double UnscaledTime() const { return m_UnscaledTime; }
  float Delta() const { return m_Delta; }
  float UnscaledDelta() const { return m_UnscaledDelta; }
  uint64_t FrameNumber() const { return m_FrameNumber; }
  float TimeScale() const { return m_TimeScale; }
  void SetTimeScale(float scale) { m_TimeScale = scale; }

  // The design area always fits the window; a wider or taller window shows more.
  void SetPixelSize(glm::ivec2 pixels) { m_PixelSize = glm::max(pixels, 1); }
  glm::ivec2 PixelSize() const { return m_PixelSize; }
  float PixelsPerUnit() const;
  Rect VisibleArea() const { return Rect::Around({0, 0}, Vec2(m_PixelSize) / PixelsPerUnit()); }
  Vec2 PixelToUnits(Vec2 pixel) const;

  Random& Chance() { return m_Chance; }
  Input& GetInput() { return *m_Input; }
  SequenceRunner& Sequences() { return *m_Sequences; }
  TweenRunner& Tweens() { return *m_Tweens; }
  TriggerWorld& Triggers() { return *m_Triggers; }

  // What is alive now, for finding leaks.
  struct Census {
    int nodes = 0;
    int tweens = 0;
    int sequences = 0;

    bool operator==(const Census&) const = default;
  };
  Census Count() const;

 private:
  friend class Component;
  friend class NodeData;

  void Enlist(Component& component);
  template <class Call>
  void RunStep(Component::Step step, Call call);
  void Sweep();

  static inline Stage* s_Current = nullptr;

  double m_Time = 0;
  double m_UnscaledTime = 0;
  double m_PhysicsDebt = 0;
  float m_Delta = 0;
  float m_UnscaledDelta = 0;
  float m_TimeScale = 1;
  uint64_t m_FrameNumber = 0;
  glm::ivec2 m_PixelSize = kDesignSize;
  Random m_Chance;

  int m_NodeCount = 0;
  std::vector<Component*> m_Steps[Component::kStepCount];
  std::vector<Component*> m_Scratch;
  std::unique_ptr<NodeData> m_Root;
  std::vector<std::unique_ptr<NodeData>> m_Graveyard;

  std::unique_ptr<Input> m_Input;
  std::unique_ptr<TriggerWorld> m_Triggers;
  std::unique_ptr<TweenRunner> m_Tweens;
  std::unique_ptr<SequenceRunner> m_Sequences;
};

// The shared generator: an integer from `min` up to but not including `end`, and a float between two bounds.
inline int RandomInt(int min, int end) { return Stage::Current().Chance().Int(min, end); }
inline float RandomFloat(float min, float max) { return Stage::Current().Chance().Float(min, max); }

}  // namespace zv
