// An invisible widget that takes the finger. A bare one swallows what lies under it; other widgets let it through.
#pragma once

#include <functional>
#include <utility>

#include "engine/widgets/widget.h"

namespace zv {

// Points are in world units.
class TouchArea : public Widget {
 public:
  using Widget::Widget;

  // Every enabled area on the touched node hears these.
  virtual void OnPress(Vec2 point);
  virtual void OnRelease(Vec2 point);
  virtual void OnClick() {}
  // The finger moves while it is down, or leaves for a drag.
  virtual void OnMove(Vec2 point);
  virtual void OnCancel() {}

  // A finger that moves on is offered to the touched node and then to its ancestors; the first to take it gets the
  // drag, and there is no click.
  virtual bool TakesDrag() const { return false; }
  virtual void OnDragStart(Vec2 /*pressPoint*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}
  virtual void OnDragEnd() {}
  // Offered the same way; `notches` is positive away from the player.
  virtual bool OnWheel(float /*notches*/) { return false; }

  bool Draws() const override { return false; }
  void Draw(Canvas& /*canvas*/) override {}

  std::function<void(Vec2 point)> onPress;
  std::function<void(Vec2 point)> onMove;
  std::function<void(Vec2 point)> onRelease;

 protected:
  // Calls a copy, so that a handler may replace itself.
  template <class Callback, class... Args>
  static void Notify(Callback callback, const Args&... args) {
    if (callback) callback(args...);
  }
};

// Answers a press by sinking a little, and runs its handler on a tap. SetEnabled(false) lets the finger through.
class Button : public TouchArea {
 public:
  using TouchArea::TouchArea;

  // Each binding replaces the last. The second form is given the button's node.
  Button& SetOnClick(std::function<void()> handler);
  Button& SetOnClick(std::function<void(const Node& clicked)> handler);
  // A button that is not interactable is greyed and swallows taps.
  Button& SetInteractable(bool interactable);
  bool Interactable() const { return m_Interactable; }
  // For a tap target that should not look like a button, such as a scrim.
  Button& SetQuiet(bool quiet);

  void OnPress(Vec2 point) override;
  void OnRelease(Vec2 point) override;
  void OnClick() override;
  void OnCancel() override { ShowPressed(false); }

 private:
  void OnDisable() override { ShowPressed(false); }
  void ShowPressed(bool pressed);

  std::function<void(const Node&)> m_OnClick;
  bool m_Interactable = true;
  bool m_Quiet = false;
};

// A button that flips between on and off, and shows its mark while on.
class Toggle : public Button {
 public:
  Toggle(Vec2 size, Node mark, bool on) : Button(size), m_Mark(std::move(mark)) { SetOn(on); }

  bool IsOn() const { return m_Mark.Active(); }
  // Does not call `onChange`; only a tap does.
  void SetOn(bool on) { m_Mark.SetActive(on); }

  void OnClick() override;

  std::function<void(bool on)> onChange;

 private:
  Node m_Mark;
};

}  // namespace zv
