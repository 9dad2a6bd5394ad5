/*
 * Edits a line through two positions, the caret and the anchor, with the selection between them.
 * All changes to the text go through Insert, which replaces the selection; Erase selects a letter
 * if need be and inserts nothing.
 */
#include "engine/text/line_editor.h"

#include <algorithm>

#include "engine/text/unicode.h"

namespace zv {

std::string LineEditor::Selection() const {
  return FromLetters(m_Letters.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()));
}

void LineEditor::MoveCaret(int position, bool select) {
  m_Caret = std::clamp(position, 0, Length());
  if (!select) m_Anchor = m_Caret;
}

void LineEditor::SelectAll() {
  m_Anchor = 0;
  m_Caret = Length();
}

void LineEditor::Insert(std::string_view text) {
  std::u32string typed = ToLetters(text);
  std::erase_if(typed, [this](char32_t letter) {
    return m_DigitsOnly ? letter < U'0' || letter > U'9' : letter < U' ' || letter == U'\x7F';
  });
  const std::u32string after = m_Letters.substr(SelectionEnd());
  std::u32string before = ToLetters(FromLetters(m_Letters.substr(0, SelectionBegin()) + typed));
  // Only the front is cut: with a limit of 10 and 4 letters after the selection, it keeps 6.
  before.resize(std::min(before.size(), m_MaxLetters - after.size()));
  m_Letters = before + after;
  MoveCaret(static_cast<int>(before.size()), false);
}

void LineEditor::Erase(int direction) {
  // At either end the caret cannot move, so nothing gets selected or erased.
  if (!HasSelection()) MoveCaret(m_Caret + direction, true);
  Insert({});
}

}  // namespace zv
