// Two rigs for trying out a motion on its own, with no screen around it.
#pragma once

#include <utility>

#include "engine/scene/node.h"

namespace zv::rigs {

// Plays an alpha tween on its node ten seconds after it is created.
class Test : public Component {
 public:
  Test(float toAlpha, float seconds) : m_ToAlpha(toAlpha), m_Seconds(seconds) {}

 private:
  void OnCreate() override;

  float m_ToAlpha;
  float m_Seconds;
};

// Binds the first button inside its node, which then plays the frame animation of `bowl` once.
class TestController : public Component {
 public:
  explicit TestController(Node bowl) : m_Bowl(std::move(bowl)) {}

  void CloseButtonOnClick();

 private:
  void OnCreate() override;
  Sequence bowlAction() const;

  Node m_Bowl;
  RunningSequence m_Playing;
};

// Each rig with something to try it on: the child "subject", and for the second the button "play".
void BuildFadeRig(const Node& root);
void BuildBowlRig(const Node& root);

}  // namespace zv::rigs
