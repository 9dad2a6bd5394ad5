// Every sound of the client, by name: effects, the looping music and the quiz host's voice.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/scene/create_instance.h"

namespace zv {

// A name outside the registries plays nothing, so any screen may ask for any name.
class AudioManager : public CreateInstance<AudioManager> {
 public:
  static std::vector<std::string> EffectNames();
  static std::vector<std::string> MusicNames();

  bool Init();

  void PlaySound(std::string_view audio_name);
  // A line of the host whom the player has chosen.
  void PlaySoundMC(std::string_view soundName);
  // `id` is an answer, 0..3.
  void PlaySoundCorrect(int id);
  void PlaySoundIncorrect(int id);
  void PlaySoundSelected(int id);
  void PlaySoundTroGiup(int id);
  // `id` is the question's number.
  void PlaySoundStartNumberQuestion(int id);

  void PlayBGMusic(std::string_view audio_name);
  // Leaves the remembered music as it is, so that PlayBGMusicBySetting brings that back.
  void PlayBGMusicMiniGames(std::string_view audio_name);
  void PlayBGMusicBySetting();
  void StopBGMusic();

  void SetSoundVolue(float volue);
  void SetMusicVolue(float volue);
  bool IsFishSound() const { return m_SoundVolume > 0 && m_MusicVolume > 0; }

  // Hears every name asked for, registered or not.
  std::function<void(std::string_view name)> onRequest;

 private:
  Sequence LoadRegistries();
  bool IsNewMusic(std::string_view name) const;
  void Loop(std::string_view name);

  // With the time at which each last started.
  std::map<std::string, double, std::less<>> m_ListGameAudio;
  std::set<std::string, std::less<>> m_ListBGAudio;
  std::string audioNameBgCurrent = "---";
  bool m_Looping = false;
  float m_SoundVolume = 0;
  float m_MusicVolume = 0;
};

inline void PlaySound(std::string_view name) { AudioManager::Instance().PlaySound(name); }
inline void PlayClick() { PlaySound("Button_Click"); }

}  // namespace zv
