// Anything with a place on screen: it can be drawn, touched, or both. A node may carry several, drawn in that order.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/draw/picture.h"
#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace zv {

class Canvas;

// A size that covers any window.
inline constexpr Vec2 kEverywhere{12000, 12000};

class Widget : public Component {
 public:
  explicit Widget(Vec2 size = {0, 0}) : m_Size(size) {}

  virtual Vec2 Size() const { return m_Size; }
  Widget& SetSize(Vec2 size) { return Change(m_Size, size); }
  Widget& SetPivot(Vec2 pivot) { return Change(m_Pivot, pivot); }
  // Moves the widget away from its node, so that decoration needs no child of its own.
  Widget& SetOffset(Vec2 offset) { return Change(m_Offset, offset); }
  // In the node's space.
  Rect Bounds() const;

  // The tint that multiplies what is drawn.
  Color GetColor() const { return m_Color; }
  Widget& SetColor(Color color) { return Change(m_Color, color); }

  // Within a panel, higher depths draw on top. Without a depth of its own a widget takes that of the widget before it
  // on its node or of its nearest ancestor, so a card's depth carries its children along.
  std::optional<int> OwnDepth() const { return m_Depth; }
  Widget& SetDepth(int depth) { return Change(m_Depth, std::optional(depth)); }

  // Differs after every change that shows.
  uint64_t Revision() const { return m_Revision; }
  virtual bool Draws() const { return true; }
  virtual void Draw(Canvas& canvas) = 0;

 protected:
  void OnCreate() override;

  template <class Value>
  Widget& Change(Value& field, const Value& value) {
    if (field != value) {
      field = value;
      MarkChanged();
    }
    return *this;
  }
  void MarkChanged() { m_Revision = UniqueId(); }

 private:
  Vec2 m_Size;
  Vec2 m_Pivot = kCentre;
  Vec2 m_Offset{0, 0};
  Color m_Color;
  std::optional<int> m_Depth;
  uint64_t m_Revision = UniqueId();
};

// A rectangle of one colour: a scrim, a rule, a caret.
class ColorRect : public Widget {
 public:
  ColorRect(Vec2 size, Color color) : Widget(size) { SetColor(color); }

  void Draw(Canvas& canvas) override;
};

// The bounds of all that a node and its active descendants draw, in the space of its parent.
std::optional<Rect> DrawnBounds(const Node& node);

}  // namespace zv
