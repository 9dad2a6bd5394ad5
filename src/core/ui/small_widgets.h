// Small layout and effect components: a node activated when a tween ends, a bar of four slots, a background that
// fills the screen, and a shake.
#pragma once

#include <utility>

#include "engine/widgets/sprite.h"

namespace zv {

// For a tween's finish callback: activates a node.
class FinishTweenSetActiveObject : public Component {
 public:
  explicit FinishTweenSetActiveObject(Node activated = {}) : gameObject(std::move(activated)) {}

  void OnFinished() const { gameObject.SetActive(true); }

  Node gameObject;
};

// Spreads four children evenly across the sprite of its node.
class FixPositionMenu : public Component {
  void OnCreate() override;
};

// Stretches a background to the screen's shape.
class BGScale : public Component {
 public:
  explicit BGScale(Handle<Sprite> background) : bg(std::move(background)) {}

  void SetResolution() const;

  Handle<Sprite> bg;

 private:
  void OnEnable() override { SetResolution(); }
};

// Shakes a node, its own unless another is given, while Config.__SHAKE_DURATION__ lasts.
class CameraShake : public Component {
 public:
  explicit CameraShake(Node shaken = {}) : camTransform(std::move(shaken)) {}

  Node camTransform;
  float shakeAmount = 2;
  float decreaseFactor = 1;

 private:
  void OnEnable() override;
  void OnFrame(float delta) override;

  Vec2 originalPos{0, 0};
};

}  // namespace zv
