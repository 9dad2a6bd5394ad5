// Routes the finger to the topmost touch area under it, and the keyboard to the focused field.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw/layout.h"

namespace zv {

class InputField;
class TouchArea;

enum class Key {
  kLeft,
  kRight,
  kHome,
  kEnd,
  kBackspace,
  kDelete,
  kEnter,
  kTab,
  kEscape,
  kSelectAll,
  kCopy,
  kCut,
  kPaste,
  kOther  // any key that no field reads
};

// Points are in world units.
class Input {
 public:
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(Vec2 point);
  void Wheel(Vec2 point, float notches);

  // Where the finger is, or was last.
  Vec2 Finger() const { return m_Finger; }

  // Finished text, and the text that an input method is still composing. An input method commits its word after the
  // key or the click that ends it; the commit goes to the field that was composing, once, and whatever the input
  // method sends in its place goes to the field with the focus. When the window reads keys and clicks in one go, SDL
  // hands over what the input method made of those keys after all of them, but a key that the input method did not
  // take just before its own text.
  void Type(std::string_view text);
  void Compose(std::string_view text);
  // Tab and Enter wait for the end of the events, or for the next key or press, so that they come after what the
  // input method made of the keys before them.
  void PressKey(Key key, bool shift = false);
  // The window has handed over every event that was waiting.
  void FinishEvents();

  // Empty when no field that can be seen has the focus.
  Handle<InputField> Focused() const;
  void Focus(const Handle<InputField>& field);

  // The window keeps this in step with the system's clipboard.
  std::string clipboard;

 private:
  void StartDrag();
  void FocusNext(int direction);
  void Act(Key key, bool shift);
  void RunWaitingKey();
  void KeepComposition(const Handle<InputField>& field);
  void HoldForLeftField();

  Vec2 m_Finger{0, 0};
  Vec2 m_PressPoint{0, 0};
  bool m_Down = false;
  Node m_Touched;
  Handle<TouchArea> m_Dragging;
  Handle<InputField> m_Focused;
  std::optional<std::pair<Key, bool>> m_WaitingKey;  // and whether Shift was down
  // The field that kept its word when the focus left it, and what of the input method's commit of that word is still
  // due, decomposed: empty when none is.
  Handle<InputField> m_Composer;
  std::u32string m_DueCommit;
  bool m_ComposerHoldsEvents = false;  // until the end of the events in which the focus left it
  // The field that a press in these events left with no word in it, until a key: what the input method sends before
  // that key is the field's.
  Handle<InputField> m_LeftByPress;
};

// The index in `placed` of the topmost touch area at a point, or -1.
int HitTest(const std::vector<Placed>& placed, Vec2 point);

}  // namespace zv
