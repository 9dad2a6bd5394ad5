/*
 * Keeps a clock that runs while playing, and Show turns its time into a picture.
 */
#include "engine/widgets/frame_animation.h"

namespace zv {

void FrameAnimation::OnCreate() {
  m_Sprite = Owner().Get<Sprite>();
  Show();
}

void FrameAnimation::Rewind(float seconds) {
  m_Time = seconds;
  Show();
}

void FrameAnimation::OnFrame(float delta) {
  if (!m_Playing) return;
  m_Time += delta;
  Show();
}

void FrameAnimation::Show() {
  if (m_Time >= Duration()) {
    m_Time = m_Loop ? std::fmod(m_Time, Duration()) : Duration();
    m_Playing = m_Playing && m_Loop;
  }
  // A finished run rests at Duration(), which for 4 frames gives index 4, so the cap keeps it on
  // 3.
  m_Sprite->SetPicture(m_Frames[std::min(static_cast<size_t>(m_Time * m_Rate), m_Frames.size() - 1)]);
}

}  // namespace zv
