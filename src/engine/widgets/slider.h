// A value from 0 to 1, shown by a sprite's fill and a thumb. Disabled, it is a gauge that the finger cannot move.
#pragma once

#include <functional>
#include <utility>

#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_area.h"

namespace zv {

class Slider : public TouchArea {
 public:
  // The thumb, a child, travels `length` along the longer side of `size`. Thumb and fill may each be absent.
  Slider(Vec2 size, float length, Handle<Sprite> fill, Node thumb = {})
      : TouchArea(size), m_Length(length), m_Fill(std::move(fill)), m_Thumb(std::move(thumb)) {
    SetValue(0);
  }

  float Value() const { return m_Value; }
  // Does not call `onChange`; only the finger does.
  void SetValue(float value) {
    m_Value = Clamp01(value);
    if (m_Fill) m_Fill->SetFill(m_Value);
    m_Thumb.SetPosition(Axis() * (m_Value - 0.5F) * m_Length);
  }

  void OnPress(Vec2 point) override { OnDrag(point); }
  void OnMove(Vec2 point) override { OnDrag(point); }
  bool TakesDrag() const override { return true; }
  void OnDrag(Vec2 point) override {
    const float before = m_Value;
    SetValue(glm::dot(Owner().ToLocal(point), Axis()) / m_Length + 0.5F);
    if (m_Value != before) Notify(onChange, m_Value);
  }

  std::function<void(float value)> onChange;

 private:
  Vec2 Axis() const { return Size().x >= Size().y ? Vec2{1, 0} : Vec2{0, 1}; }

  float m_Length;
  Handle<Sprite> m_Fill;
  Node m_Thumb;
  float m_Value = 0;
};

}  // namespace zv
