/*
 * Plays effects and loops music by clip name, subject to the player's settings. Init starts
 * LoadRegistries, which records the names whose clips are found; a name outside the registries is
 * ignored when played. The host and answer methods only compose a name and end in PlaySound. Music
 * goes through IsNewMusic and Loop, which share m_Looping and audioNameBgCurrent.
 */
#include "core/audio/audio_manager.h"

#include <fmt/core.h>

#include "core/config/config.h"
#include "core/scene/scene_main.h"
#include "engine/scene/stage.h"
#include "platform/platform.h"

namespace zv {
namespace {

constexpr float kMusicVolume = 0.35F;
constexpr float kInaudible = 0.01F;
// The same clip again within this time is dropped.
constexpr double kRepeatSeconds = 0.1;
constexpr int kAnswers = 4;
constexpr int kNumberedQuestions = 15;
constexpr int kFriendVoices = 4;
constexpr int kGeneralPraises = 3;
constexpr int kPraisesPerAnswer = 2;
constexpr int kRemarksPerAnswer = 3;

AudioOutput& Output() { return *Platform::Current().audio; }

// RandomInt leaves out its upper bound, hence the plus one: OneOf(3) gives 1, 2 or 3.
int OneOf(int count) { return RandomInt(1, count + 1); }

// The lines that each host has, without the host's prefix: 3 fixed, 3 praises, 15 question
// openings and 6 for each of 4 answers, 45 in all.
std::vector<std::string> HostLines() {
  std::vector<std::string> lines{"remove50", "conect_call", "help_ask"};
  for (int i = 1; i <= kGeneralPraises; ++i) lines.push_back(fmt::format("true_{}", i));
  for (int i = 1; i <= kNumberedQuestions; ++i) lines.push_back(fmt::format("start_cau{}", i));
  for (int answer = 1; answer <= kAnswers; ++answer) {
    lines.push_back(fmt::format("lose_{}", answer));
    for (int i = 1; i <= kPraisesPerAnswer; ++i) lines.push_back(fmt::format("true_{}_{}", answer, i));
    for (int i = 1; i <= kRemarksPerAnswer; ++i) lines.push_back(fmt::format("ans_{}_{}", answer, i));
  }
  return lines;
}

}  // namespace

std::vector<std::string> AudioManager::EffectNames() {
  std::vector<std::string> names{"add",
                                 "Ba",
                                 "BatDauGame",
                                 "Button_Click",
                                 "CountDown",
                                 "message",
                                 "message_sent",
                                 "on_turn",
                                 "Nhat",
                                 "Nhi",
                                 "win",
                                 "Thua",
                                 "coin_init",
                                 "coin_add",
                                 "mivo_finish_match",
                                 "mivo_luachon",
                                 "mivo_start",
                                 "mivo_trogiup_50",
                                 "mivo_vo_tay_ket_thuc",
                                 "mivo_bg_loading"};
  for (int voice = 1; voice <= kFriendVoices; ++voice) {
    for (int answer = 1; answer <= kAnswers; ++answer) names.push_back(fmt::format("trogiup_{}_{}", voice, answer));
  }
  // PlaySoundMC builds the same names from Config.__MC_MIVO__, which must therefore equal one of
  // these prefixes, underscore included.
  for (const char* host : {"hkn_", "tqv_", "lt_", "yn_"}) {
    for (const std::string& line : HostLines()) names.push_back(host + line);
  }
  return names;
}

std::vector<std::string> AudioManager::MusicNames() {
  return {"mivo_bg_1-3", "mivo_bg_4-6", "mivo_bg_7-10", "mivo_bg_lobby"};
}

bool AudioManager::Init() {
  SceneMain::Instance().StartInnerCoroutine(LoadRegistries());
  SetSoundVolue(1);
  SetMusicVolue(kMusicVolume);
  return true;
}

Sequence AudioManager::LoadRegistries() {
  for (const std::string& name : EffectNames()) {
    // The value is the time of the last play. Starting at minus kRepeatSeconds lets a clip play
    // even at time 0, since 0 - (-0.1) is not below 0.1.
    if (SceneMain::GetAudioClipByName(name)) m_ListGameAudio[name] = -kRepeatSeconds;
  }
  co_await NextFrame();
  // Music is registered a frame after the effects; a track asked for before then is not started.
  for (const std::string& name : MusicNames()) {
    if (SceneMain::GetAudioClipByName(name)) m_ListBGAudio.insert(name);
  }
}

void AudioManager::PlaySound(std::string_view audio_name) {
  // Told of every request, even one that is then dropped for being muted, unknown or repeated.
  if (onRequest) onRequest(audio_name);
  const auto clip = m_ListGameAudio.find(audio_name);
  if (Config.__SOUND__ == 0 || clip == m_ListGameAudio.end() || m_SoundVolume <= kInaudible) return;
  const double now = Stage::Current().UnscaledTime();
  // A dropped repeat does not renew the time. Of calls at 0, 0.06 and 0.12 seconds, the first and
  // third play.
  if (now - clip->second < kRepeatSeconds) return;
  clip->second = now;
  Output().PlayOnce(audio_name);
}

void AudioManager::PlaySoundMC(std::string_view soundName) { PlaySound(Config.__MC_MIVO__ + std::string(soundName)); }

// Two times in three the host names the answer.
void AudioManager::PlaySoundCorrect(int id) {
  // Answer ids count from 0 but clip names from 1, so id 1 gives "true_2_1" or "true_2_2".
  PlaySoundMC(RandomInt(0, 3) > 0 ? fmt::format("true_{}_{}", id + 1, OneOf(kPraisesPerAnswer))
                                  : fmt::format("true_{}", OneOf(kGeneralPraises)));
}

void AudioManager::PlaySoundIncorrect(int id) { PlaySoundMC(fmt::format("lose_{}", id + 1)); }

void AudioManager::PlaySoundSelected(int id) {
  PlaySoundMC(fmt::format("ans_{}_{}", id + 1, OneOf(kRemarksPerAnswer)));
}

// The voice comes before the answer in the name, and no host prefix is added: id 0 with voice 3 is
// "trogiup_3_1".
void AudioManager::PlaySoundTroGiup(int id) { PlaySound(fmt::format("trogiup_{}_{}", OneOf(kFriendVoices), id + 1)); }

// Unlike the answer ids, this number is used as it is; only 1 to 15 have names.
void AudioManager::PlaySoundStartNumberQuestion(int id) { PlaySoundMC(fmt::format("start_cau{}", id)); }

bool AudioManager::IsNewMusic(std::string_view name) const {
  if (onRequest) onRequest(name);
  // False for an unregistered track and for the current one while it loops, so asking again does
  // not restart it.
  return m_ListBGAudio.contains(name) && !(m_Looping && name == audioNameBgCurrent);
}

void AudioManager::Loop(std::string_view name) {
  // Returns before m_Looping is set, so with music off the same track still counts as new.
  if (Config.__MUSIC__ == 0) return;
  m_Looping = true;
  Output().LoopMusic(name);
}

void AudioManager::PlayBGMusic(std::string_view audio_name) {
  if (!IsNewMusic(audio_name)) return;
  // Remembered even when Loop then does nothing because music is off, so PlayBGMusicBySetting can
  // start it later.
  audioNameBgCurrent = audio_name;
  Loop(audio_name);
}

void AudioManager::PlayBGMusicMiniGames(std::string_view audio_name) {
  // Leaves audioNameBgCurrent alone, so PlayBGMusicBySetting goes back to the track last taken by
  // PlayBGMusic.
  if (IsNewMusic(audio_name)) Loop(audio_name);
}

void AudioManager::PlayBGMusicBySetting() {
  if (m_ListBGAudio.contains(audioNameBgCurrent)) Loop(audioNameBgCurrent);
}

void AudioManager::StopBGMusic() {
  // Stops the output only if something was looping, so a second call does nothing. The current
  // name is kept for a later start.
  if (std::exchange(m_Looping, false)) Output().StopMusic();
}

// The stored volume is also what PlaySound checks: at kInaudible or below, no effect is sent to
// the output.
void AudioManager::SetSoundVolue(float volue) { Output().SetEffectVolume(m_SoundVolume = volue); }

void AudioManager::SetMusicVolue(float volue) { Output().SetMusicVolume(m_MusicVolume = volue); }

}  // namespace zv
