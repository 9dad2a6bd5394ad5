/*
 * Turns typing, keys, composition and touches into changes of the line editor, and redraws the
 * field from it. Typed text, composition and editing keys go through Edit, which refreshes and
 * then reports a change of letters; SetText goes round it and stays silent. The word being
 * composed lives outside the editor and is only merged into what the label shows, until Type or
 * KeepComposition puts text in. Refresh rebuilds the visible parts from that state, so a change to
 * it must end there.
 */
#include "engine/widgets/input_field.h"

#include "engine/scene/stage.h"
#include "engine/text/unicode.h"
#include "engine/widgets/panel.h"

namespace zv {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 1.06F;
// After this the caret stays lit, so that a field left alone costs no frames.
constexpr float kBlinkingLasts = 10;
constexpr float kPlaceholderAlpha = 0.5F;
constexpr float kHighlightAlpha = 0.3F;

}  // namespace

// Offsets are measured from the left end of the line, hence the left pivot, and brackets the
// player types must not act as markup. The editor reads m_Options, which has to be declared before
// it.
InputField::InputField(Vec2 size, const TextStyle& style, FieldOptions options)
    : TouchArea(size),
      m_Style(style.Pivoted(kLeft).Plain()),
      m_Options(std::move(options)),
      m_Editor(m_Options.maxLetters, m_Options.digitsOnly) {}

void InputField::OnCreate() {
  TouchArea::OnCreate();
  const float width = Size().x - 2 * m_Options.padding;
  const Node window = Owner().AddChild("window");
  // A caret's width wider on each side, so that the caret is not cut off at either end of the
  // text.
  window.Add<Panel>()->SetClip({width + 2 * kCaretWidth, Size().y});
  m_Line = window.AddChild("line");
  m_Highlight = m_Line.Add<ColorRect>(Vec2{0, 0}, m_Style.color.WithAlpha(kHighlightAlpha));
  m_Highlight->SetPivot(kLeft);
  m_Label = m_Line.Add<Label>("", m_Style);
  m_Placeholder = m_Line.Add<Label>(m_Options.placeholder, m_Style.Fit(width));
  m_Placeholder->SetColor(Color{}.WithAlpha(kPlaceholderAlpha));
  m_Caret = m_Line.Add<ColorRect>(Vec2{kCaretWidth, m_Style.size * 1.2F}, m_Style.color);
  Refresh();
}

std::string InputField::Text() const { return FromLetters(m_Editor.Letters()); }

void InputField::SetText(std::string_view text) {
  m_Composing.clear();
  m_Kept.reset();
  m_Editor.SelectAll();
  m_Editor.Insert(text);
  Refresh();
}

bool InputField::HasFocus() const { return Stage::Current().GetInput().Focused().Get() == this; }

void InputField::SetFocus(bool focus) {
  if (focus != HasFocus()) Stage::Current().GetInput().Focus(Handle<InputField>(focus ? this : nullptr));
}

void InputField::OnFocusChanged() {
  m_Editor.MoveCaret(m_Editor.Length(), false);
  Refresh();
}

std::string InputField::KeepComposition() {
  std::string word = FromLetters(m_Composing);
  if (word.empty()) return word;
  const int begin = m_Editor.Caret();
  Type(word);
  // Set after Type, which clears it. With the caret at 3 and four letters taken in, this is {3,
  // 7}.
  m_Kept = {begin, m_Editor.Caret()};
  return word;
}

void InputField::ReplaceKept(std::string_view text) {
  if (!m_Kept) return;
  const auto [begin, end] = *m_Kept;
  // Selecting the kept word makes Type replace it; the range was copied out first because Type
  // resets m_Kept.
  m_Editor.MoveCaret(begin, false);
  m_Editor.MoveCaret(end, true);
  Type(text);
  m_Kept = {begin, m_Editor.Caret()};
}

void InputField::Type(std::string_view text) {
  m_Composing.clear();
  m_Kept.reset();
  Edit([&] { m_Editor.Insert(text); });
}

void InputField::Compose(std::string_view text) {
  m_Composing = ToLetters(text);
  Edit([&] {
    // Inserting nothing removes the selection, which the composed word is about to replace.
    if (!m_Composing.empty()) m_Editor.Insert({});
  });
}

void InputField::PressKey(Key key, bool shift) {
  // While a word is being composed, the keys are the input method's.
  if (!m_Composing.empty()) return;
  if (key == Key::kEnter) return Notify(onSubmit);

  std::string& clipboard = Stage::Current().GetInput().clipboard;
  // With a selection from 2 to 5, Left goes to 2 and Right to 5 instead of one step from the
  // caret.
  const bool collapse = m_Editor.HasSelection() && !shift;
  Edit([&] {
    switch (key) {
      case Key::kLeft:
        return m_Editor.MoveCaret(collapse ? m_Editor.SelectionBegin() : m_Editor.Caret() - 1, shift);
      case Key::kRight:
        return m_Editor.MoveCaret(collapse ? m_Editor.SelectionEnd() : m_Editor.Caret() + 1, shift);
      case Key::kHome:
        return m_Editor.MoveCaret(0, shift);
      case Key::kEnd:
        return m_Editor.MoveCaret(m_Editor.Length(), shift);
      case Key::kBackspace:
        return m_Editor.Erase(-1);
      case Key::kDelete:
        return m_Editor.Erase(1);
      case Key::kSelectAll:
        return m_Editor.SelectAll();
      case Key::kPaste:
        return m_Editor.Insert(clipboard);
      case Key::kCopy:
      case Key::kCut:
        if (m_Options.password || !m_Editor.HasSelection()) return;
        clipboard = m_Editor.Selection();
        if (key == Key::kCut) m_Editor.Insert({});
        return;
      default:
        return;
    }
  });
}

void InputField::Edit(const std::function<void()>& change) {
  // Comparing letters keeps mere caret moves from calling onChange, and refreshing first lets the
  // callback see the field up to date.
  const std::u32string before = m_Editor.Letters();
  change();
  Refresh();
  if (m_Editor.Letters() != before) Notify(onChange);
}

void InputField::PlaceCaret(Vec2 point, bool select) {
  if (!m_Composing.empty()) return;
  const float x = m_Line.ToLocal(point).x;
  // Finds the gap nearest the finger by passing the middle of each letter: with letters 10 wide, x
  // = 16 passes 5 and 15 and gives 2.
  int position = 0;
  while (position < m_Editor.Length() && x > (OffsetOf(position) + OffsetOf(position + 1)) / 2) ++position;
  m_Editor.MoveCaret(position, select);
  Refresh();
}

float InputField::OffsetOf(int position) const {
  const TextLayout& layout = m_Label->Layout();
  return layout.Width(0, std::min(position, static_cast<int>(layout.letters.size())));
}

void InputField::Refresh() {
  std::u32string shown = m_Editor.Letters();
  shown.insert(m_Editor.Caret(), m_Composing);
  if (m_Options.password) std::ranges::fill(shown, U'•');
  m_Label->SetText(FromLetters(shown));
  m_Placeholder->SetEnabled(shown.empty());

  // The highlight is a block behind a selection, or a line under the word being composed.
  const int caret = m_Editor.Caret() + static_cast<int>(m_Composing.size());
  const bool composing = !m_Composing.empty();
  const float begin = OffsetOf(m_Editor.SelectionBegin());
  const float end = OffsetOf(composing ? caret : m_Editor.SelectionEnd());
  m_Highlight->SetOffset({begin, composing ? -m_Style.size * 0.62F : 0})
      .SetSize({end - begin, composing ? kCaretWidth : m_Style.size * 1.3F});

  const float width = Size().x - 2 * m_Options.padding;
  const float x = OffsetOf(caret);
  // Scrolls just enough to keep the caret in view: with a width of 100 and the caret at 130, a
  // shift of 0 becomes 30. The next clamp takes back what a shortened text no longer needs.
  m_Shift = HasFocus() ? std::clamp(m_Shift, x - width, x) : 0;
  m_Shift = std::clamp(m_Shift, 0.0F, std::max(0.0F, m_Label->PrintedSize().x - width));
  m_Line.SetX(-width / 2 - m_Shift);
  m_Caret->SetOffset({x, 0});
  m_Caret->SetEnabled(HasFocus());
  m_Blink = 0;
}

void InputField::OnFrame(float /*delta*/) {
  m_Blink += Stage::Current().UnscaledDelta();
  // Refresh sets m_Blink to 0, so the caret stays lit for 0.53 seconds after an edit or move
  // before it first goes dark.
  m_Caret->SetEnabled(HasFocus() &&
                      (m_Blink > kBlinkingLasts || std::fmod(m_Blink, kBlinkSeconds) < kBlinkSeconds / 2));
}

}  // namespace zv
