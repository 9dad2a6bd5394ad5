// Flips the sprite on its node through a list of pictures.
#pragma once

#include <utility>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/widgets/sprite.h"

namespace zv {

class FrameAnimation : public Component {
 public:
  // A looping animation plays from the start; any other waits for Play.
  FrameAnimation(std::vector<Picture> frames, float framesPerSecond, bool loop = true)
      : m_Frames(std::move(frames)), m_Rate(framesPerSecond), m_Loop(loop), m_Playing(loop) {}

  void Play() { m_Playing = true; }
  void Pause() { m_Playing = false; }
  // Shows the first frame, or the one that many seconds in.
  void Rewind(float seconds = 0);
  bool IsPlaying() const { return m_Playing; }
  float Duration() const { return static_cast<float>(m_Frames.size()) / m_Rate; }

 private:
  void OnCreate() override;
  void OnFrame(float delta) override;
  void Show();

  std::vector<Picture> m_Frames;
  float m_Rate;
  bool m_Loop;
  bool m_Playing;
  float m_Time = 0;
  Handle<Sprite> m_Sprite;
};

}  // namespace zv
