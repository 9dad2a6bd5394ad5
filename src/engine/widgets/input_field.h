// A one-line text field: caret, selection, clipboard, input-method composition, and a mask for passwords.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "engine/text/line_editor.h"
#include "engine/text/text_style.h"
#include "engine/widgets/label.h"
#include "engine/widgets/touch_area.h"

namespace zv {

struct FieldOptions {
  std::string placeholder;
  bool password = false;
  bool digitsOnly = false;
  int maxLetters = 500;
  float padding = 18;  // between the field's sides and its text
};

// It adds one child to its node, holding the text. Its ground is the template's business.
class InputField : public TouchArea {
 public:
  InputField(Vec2 size, const TextStyle& style, FieldOptions options = {});

  std::string Text() const;
  // Does not call `onChange`; only typing does.
  void SetText(std::string_view text);

  bool HasFocus() const;
  bool Composing() const { return !m_Composing.empty(); }
  void SetFocus(bool focus);

  std::function<void()> onChange;
  std::function<void()> onSubmit;  // Enter

  // What Input passes on.
  void Type(std::string_view text);
  void Compose(std::string_view text);
  void PressKey(Key key, bool shift);
  void OnFocusChanged();
  // Puts the word being composed in as it stands, when the field must have it before the input method has committed
  // it, and returns that word: empty when there is none.
  std::string KeepComposition();
  // What the input method makes of the word kept last takes its place. Once the program has set the text, the word
  // has no place left, and this is dropped.
  void ReplaceKept(std::string_view text);
  void OnPress(Vec2 point) override { PlaceCaret(point, false); }
  bool TakesDrag() const override { return true; }
  void OnDrag(Vec2 point) override { PlaceCaret(point, true); }

 private:
  void OnCreate() override;
  void OnFrame(float delta) override;
  void PlaceCaret(Vec2 point, bool select);
  void Edit(const std::function<void()>& change);
  void Refresh();
  float OffsetOf(int position) const;

  TextStyle m_Style;
  FieldOptions m_Options;
  LineEditor m_Editor;
  std::u32string m_Composing;
  std::optional<std::pair<int, int>> m_Kept;  // where the kept word begins and ends
  float m_Shift = 0;                          // how far a long text is scrolled
  float m_Blink = 0;

  Node m_Line;
  Handle<ColorRect> m_Highlight;
  Handle<Label> m_Label;
  Handle<Label> m_Placeholder;
  Handle<ColorRect> m_Caret;
};

}  // namespace zv
