// A payline drawn over the reels. It grows into view from left to right.
#pragma once

#include <utility>
#include <vector>

#include "engine/widgets/sprite.h"

namespace zv {

class PaylineOverlay : public Component {
 public:
  // A numbered tag sits at `tagAt`.
  PaylineOverlay(int number, std::vector<Vec2> path, Vec2 tagAt)
      : m_Number(number), m_Path(std::move(path)), m_TagAt(tagAt) {}

  // Hides it, and with `enable` lets it grow again.
  void EnableLine(bool enable);
  // Shows it whole, or hides it, at once.
  void EnableLineForce(bool enable) { SetFill(enable ? 1 : 0); }
  float Fill() const { return m_Fill; }

 private:
  void OnCreate() override;
  void OnFrame(float delta) override;
  void SetFill(float fill);

  int m_Number;
  std::vector<Vec2> m_Path;
  Vec2 m_TagAt;
  std::vector<Handle<Sprite>> m_Strokes;
  float m_Fill = 0;
  bool isShow = false;
};

}  // namespace zv
