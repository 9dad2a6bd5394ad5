// For windows that are wider or taller than the design area: keeping to an edge, and covering everything.
#pragma once

#include <algorithm>
#include <utility>

#include "engine/scene/stage.h"
#include "engine/widgets/sprite.h"

namespace zv {

// Moves its node out with the window's edge: {-1, 1} is the top left corner. The node must not be moved otherwise.
class ScreenEdge : public Component {
 public:
  explicit ScreenEdge(Vec2 edge) : m_Edge(edge) {}

 private:
  void OnCreate() override {
    m_Home = Owner().Position();
    OnLateFrame();
  }
  void OnLateFrame() override {
    Owner().SetPosition(m_Home + m_Edge * (Stage::Current().VisibleArea().Size() - kDesignSize) / 2.0F);
  }

  Vec2 m_Edge;
  Vec2 m_Home{0, 0};
};

// Enlarges a sprite at the screen's centre, keeping its shape, until it covers the window and a margin around it.
class CoverScreen : public Component {
 public:
  explicit CoverScreen(Handle<Sprite> sprite, float margin = 0) : m_Sprite(std::move(sprite)), m_Margin(margin) {}

 private:
  void OnCreate() override { OnLateFrame(); }
  void OnLateFrame() override {
    const Vec2 natural = m_Sprite->GetPicture().Size();
    if (natural.x <= 0) return;
    const Vec2 ratio = (Stage::Current().VisibleArea().Size() + 2 * m_Margin) / natural;
    m_Sprite->SetSize(natural * std::max(ratio.x, ratio.y));
  }

  Handle<Sprite> m_Sprite;
  float m_Margin;
};

}  // namespace zv
