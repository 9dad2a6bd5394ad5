// One line of text being edited: its caret, its selection, and what typing does to them.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace zv {

// Positions count whole letters. The text is always in NFC and holds no control characters.
class LineEditor {
 public:
  LineEditor(int maxLetters, bool digitsOnly) : m_MaxLetters(maxLetters), m_DigitsOnly(digitsOnly) {}

  const std::u32string& Letters() const { return m_Letters; }
  int Length() const { return static_cast<int>(m_Letters.size()); }
  int Caret() const { return m_Caret; }
  int SelectionBegin() const { return std::min(m_Caret, m_Anchor); }
  int SelectionEnd() const { return std::max(m_Caret, m_Anchor); }
  bool HasSelection() const { return m_Caret != m_Anchor; }
  std::string Selection() const;

  // With `select`, the selection's other end stays where it is.
  void MoveCaret(int position, bool select);
  void SelectAll();
  // Replaces the selection. A mark typed on its own joins the letter before it.
  void Insert(std::string_view text);
  // Erases the selection, or else one letter before (-1) or after (1) the caret.
  void Erase(int direction);

 private:
  int m_MaxLetters;
  bool m_DigitsOnly;
  std::u32string m_Letters;
  int m_Caret = 0;
  int m_Anchor = 0;
};

}  // namespace zv
