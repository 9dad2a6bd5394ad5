// Small motions that a part of a quiz screen makes each time it is shown.
#pragma once

#include "engine/motion/ease.h"
#include "engine/motion/tween.h"

namespace zv {

// Springs to full size from `scale`.
class PopIn : public Component {
 public:
  explicit PopIn(float scale = 0.85F) : m_Scale(scale) {}

 private:
  static constexpr float kSeconds = 0.25F;

  void OnEnable() override {
    RemoveTweens(Owner(), TweenKind::kScale);
    TweenScale(Owner().SetScale(m_Scale), 1.0F, kSeconds).Eased(Ease::kOutBack);
  }

  float m_Scale;
};

// Turns for a while and comes to rest, as the rays behind a prize do.
class SlowTurn : public Component {
  static constexpr float kDegrees = -200;
  static constexpr float kSeconds = 8;

  void OnEnable() override { TweenRotation(Owner().SetRotation(0), kDegrees, kSeconds).Eased(Ease::kOutQuad); }
  void OnDisable() override { RemoveTweens(Owner(), TweenKind::kRotation); }
};

}  // namespace zv
