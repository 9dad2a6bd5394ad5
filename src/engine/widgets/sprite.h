// A picture on screen: stretched or nine-sliced as the picture says, tinted, and filled up to an amount.
#pragma once

#include <utility>

#include "engine/draw/picture.h"
#include "engine/widgets/widget.h"

namespace zv {

enum class FillMode { kLeftToRight, kRightToLeft, kBottomToTop, kTopToBottom, kClockwise, kAnticlockwise };

class Sprite : public Widget {
 public:
  // Without a size it has the picture's natural one.
  explicit Sprite(Picture picture = {}, Vec2 size = {0, 0})
      : Widget(size == Vec2{0, 0} ? picture.Size() : size), m_Picture(std::move(picture)) {}

  const Picture& GetPicture() const { return m_Picture; }
  // Keeps the sprite's size, unless it has none yet. An empty picture shows nothing.
  Sprite& SetPicture(const Picture& picture);

  float Fill() const { return m_Fill; }
  Sprite& SetFill(float amount) { return Set(m_Fill, Clamp01(amount)); }
  Sprite& SetFillMode(FillMode mode) { return Set(m_FillMode, mode); }
  // Cuts the picture to a circle, for avatars.
  Sprite& SetRound(bool round) { return Set(m_Round, round); }
  // Fits the picture inside the size instead of stretching it.
  Sprite& SetKeepAspect(bool keep) { return Set(m_KeepAspect, keep); }

  bool Draws() const override { return static_cast<bool>(m_Picture); }
  void Draw(Canvas& canvas) override;

 private:
  template <class Value>
  Sprite& Set(Value& field, const Value& value) {
    Change(field, value);
    return *this;
  }

  Picture m_Picture;
  float m_Fill = 1;
  FillMode m_FillMode = FillMode::kLeftToRight;
  bool m_Round = false;
  bool m_KeepAspect = false;
};

}  // namespace zv
