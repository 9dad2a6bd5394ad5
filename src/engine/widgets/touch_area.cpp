/*
 * Passes touches on to handlers, and adds to them what a button shows and whether it answers.
 * Press and release set flags on the node's data, while a click reaches the handler only when the
 * button is interactable.
 */
#include "engine/widgets/touch_area.h"

#include "engine/scene/node_data.h"

namespace zv {

void TouchArea::OnPress(Vec2 point) { Notify(onPress, point); }

void TouchArea::OnRelease(Vec2 point) { Notify(onRelease, point); }

void TouchArea::OnMove(Vec2 point) { Notify(onMove, point); }

Button& Button::SetOnClick(std::function<void()> handler) {
  return SetOnClick([handler = std::move(handler)](const Node& /*clicked*/) { Notify(handler); });
}

Button& Button::SetOnClick(std::function<void(const Node&)> handler) {
  m_OnClick = std::move(handler);
  return *this;
}

Button& Button::SetInteractable(bool interactable) {
  m_Interactable = interactable;
  // Without a node there is nothing to grey, so the call does no more than store the flag.
  if (Owner()) Owner().Data()->greyed = !interactable;
  return *this;
}

Button& Button::SetQuiet(bool quiet) {
  m_Quiet = quiet;
  return *this;
}

void Button::OnPress(Vec2 point) {
  ShowPressed(m_Interactable && !m_Quiet);
  TouchArea::OnPress(point);
}

void Button::OnRelease(Vec2 point) {
  ShowPressed(false);
  TouchArea::OnRelease(point);
}

void Button::OnClick() {
  if (m_Interactable) Notify(m_OnClick, Owner());
}

void Button::ShowPressed(bool pressed) {
  if (Owner()) Owner().Data()->pressed = pressed;
}

void Toggle::OnClick() {
  if (!Interactable()) return;
  // The state flips first, so both handlers see the new one.
  SetOn(!IsOn());
  Notify(onChange, IsOn());
  Button::OnClick();
}

}  // namespace zv
