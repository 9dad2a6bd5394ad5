/*
 * Checks what reaches the speaker by giving the platform an audio output that writes clip names to
 * a list. Calls go through AudioManager, which is steered by the switches in Config and by the
 * game clock.
 */
#include <gmock/gmock.h>

#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "platform/platform.h"
#include "tools/drive/driver.h"

namespace zv {
namespace {

using testing::ElementsAre;

class Audio : public testing::Test {
 protected:
  struct Recorder : AudioOutput {
    explicit Recorder(std::vector<std::string>& log) : heard(log) {}
    void PlayOnce(std::string_view clip) override { heard.emplace_back(clip); }
    void LoopMusic(std::string_view clip) override { heard.push_back("loop " + std::string(clip)); }

    std::vector<std::string>& heard;
  };

  // Drops whatever sounded during start-up, as the driver is built before this body runs.
  Audio() { heard.clear(); }

  // Stands before the driver, whose recorder refers to this list, so that the list is destroyed
  // after it.
  std::vector<std::string> heard;
  Driver game = Driver::Scripted(
      "login", {.adjustPlatform = [this](Platform& platform) { platform.audio = std::make_unique<Recorder>(heard); }});
  AudioManager& audio = AudioManager::Instance();
};

TEST_F(Audio, EveryRegisteredNameSoundsAndNoOther) {
  game.Wait(0.2);
  for (const std::string& name : AudioManager::EffectNames()) audio.PlaySound(name);
  for (const std::string& name : AudioManager::MusicNames()) audio.PlayBGMusic(name);
  for (const char* name : {"chip", "hkn_true_4", "hkn_start_cau0", "mivo_bg_lobby"}) audio.PlaySound(name);
  EXPECT_EQ(heard.size(), 216 + 4);
}

// The clicks come at 0, 0.06, 0.12 and 0.18 s. Two are heard, so a dropped click must not restart
// the wait, or only the first would sound.
TEST_F(Audio, QuickRepeatsAreDroppedAndTheSwitchSilences) {
  for (int i = 0; i < 4; ++i) {
    PlayClick();
    game.Wait(0.06);
  }
  Config.__SOUND__ = 0;
  PlaySound("win");
  EXPECT_THAT(heard, ElementsAre("Button_Click", "Button_Click"));
}

// Mini-game music plays without replacing the remembered track, and asking for the track that is
// already playing does not start it again.
TEST_F(Audio, MusicIsRememberedWhileOffAndAcrossAMiniGame) {
  Config.__MUSIC__ = 0;
  audio.PlayBGMusic("mivo_bg_1-3");
  Config.__MUSIC__ = 1;
  audio.PlayBGMusicBySetting();
  audio.PlayBGMusic("mivo_bg_1-3");
  audio.PlayBGMusicMiniGames("mivo_bg_lobby");
  audio.PlayBGMusicBySetting();
  EXPECT_THAT(heard, ElementsAre("loop mivo_bg_1-3", "loop mivo_bg_lobby", "loop mivo_bg_1-3"));
}

// The clock stands still here, so a clip drawn again is dropped as a repeat and each of the five
// is heard once.
TEST_F(Audio, ChosenHostPraisesTheRightAnswer) {
  Config.__MC_MIVO__ = "yn_";
  for (int i = 0; i < 60; ++i) audio.PlaySoundCorrect(3);
  EXPECT_THAT(heard,
              testing::UnorderedElementsAre("yn_true_1", "yn_true_2", "yn_true_3", "yn_true_4_1", "yn_true_4_2"));
}

}  // namespace
}  // namespace zv
