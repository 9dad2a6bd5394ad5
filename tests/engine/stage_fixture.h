// A fresh stage for each test.
#pragma once

#include <gmock/gmock.h>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/stage.h"

namespace zv {

class OnStage : public testing::Test {
 protected:
  void Wait(double seconds, int fps = kFramesPerSecond) {
    // Rounded, because a product that falls just short of a whole number would otherwise lose a
    // frame.
    for (auto frames = std::lround(seconds * fps); frames > 0; --frames) stage.Step(1.0 / fps);
  }
  void Tap(Vec2 point) {
    input.Press(point);
    input.Release(point);
  }

  // Must stay first: root and input are initialised from it.
  Stage stage{1};
  Node root = stage.Root();
  Input& input = stage.GetInput();
};

}  // namespace zv
