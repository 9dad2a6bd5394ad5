// Where sound goes: one-shot clips and one looping music, by the names of the baked files.
#pragma once

#include <memory>
#include <string_view>

namespace zv {

bool ClipExists(std::string_view name);

// This base is the output that plays nothing. Volumes are 0..1.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual void PlayOnce(std::string_view /*clip*/) {}
  virtual void SetEffectVolume(float /*volume*/) {}
  virtual void LoopMusic(std::string_view /*clip*/) {}
  virtual void StopMusic() {}
  virtual void SetMusicVolume(float /*volume*/) {}
};

// The device's speakers. Opening them and decoding happen on a thread of their own, so no frame waits for either;
// with no sound device it stays silent.
std::unique_ptr<AudioOutput> OpenSpeakers();

}  // namespace zv
