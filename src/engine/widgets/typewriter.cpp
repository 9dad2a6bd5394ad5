/*
 * Counts letters as a fraction and shows the whole ones each frame until the layout has no more.
 */
#include "engine/widgets/typewriter.h"

namespace zv {

void Typewriter::Reset(std::string_view text) {
  m_Label->SetText(text).ShowOnly(0);
  m_Typed = 0;
  m_Typing = true;
}

void Typewriter::Finish() {
  // Typing ends before the callback runs, so the callback may call Reset.
  if (!std::exchange(m_Typing, false)) return;
  m_Label->SetText(m_Label->Text());
  if (const auto callback = m_OnFinish) callback();
}

void Typewriter::OnFrame(float delta) {
  if (!m_Typing) return;
  m_Typed += m_Rate * delta;
  if (m_Typed >= static_cast<float>(m_Label->Layout().letters.size())) {
    Finish();
  } else {
    m_Label->ShowOnly(static_cast<int>(m_Typed));
  }
}

}  // namespace zv
