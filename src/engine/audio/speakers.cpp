#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include "engine/assets.h"
#include "engine/audio/audio_output.h"

namespace zv {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 16;
// Decoded clips beyond this are let go, the one played longest ago first.
constexpr size_t kMaxDecodedBytes = size_t{6} << 20;

std::string ClipPath(std::string_view name) { return AssetPath("sound/" + std::string(name) + ".ogg"); }

int ToMixer(float volume) { return static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME); }

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// Where there is no sound card, ALSA would say so in eight lines of its own.
void HushAlsa() {
  using SetHandler = int (*)(decltype(&IgnoreAlsaError));
  if (const auto set = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
    set(IgnoreAlsaError);
}

// The open device. It is used by one thread.
class Mixer {
 public:
  Mixer() : m_Open(Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
    if (m_Open) Mix_AllocateChannels(kChannels);
  }
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer() {
    m_Music.reset();
    m_Clips.clear();
    if (m_Open) Mix_CloseAudio();
  }

  bool IsOpen() const { return m_Open; }

  void PlayOnce(const std::string& name) {
    const auto known = std::ranges::find(m_Clips, name, &Clip::name);
    if (known != m_Clips.end()) {
      m_Clips.splice(m_Clips.begin(), m_Clips, known);
    } else if (Mix_Chunk* chunk = Mix_LoadWAV(ClipPath(name).c_str())) {
      m_Clips.push_front({name, {chunk, Mix_FreeChunk}});
    } else {
      return;
    }
    Mix_PlayChannel(-1, m_Clips.front().chunk.get(), 0);
    Trim();
  }

  void LoopMusic(const std::string& name) {
    m_Music.reset(Mix_LoadMUS(ClipPath(name).c_str()));
    if (m_Music) Mix_PlayMusic(m_Music.get(), -1);
  }

  void StopMusic() { m_Music.reset(); }

 private:
  struct Clip {
    std::string name;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk;
  };

  static bool IsPlaying(const Clip& clip) {
    for (int channel = 0; channel < kChannels; ++channel) {
      if (Mix_Playing(channel) && Mix_GetChunk(channel) == clip.chunk.get()) return true;
    }
    return false;
  }

  void Trim() {
    size_t bytes = 0;
    m_Clips.remove_if(
        [&](const Clip& clip) { return (bytes += clip.chunk->alen) > kMaxDecodedBytes && !IsPlaying(clip); });
  }

  bool m_Open;
  std::list<Clip> m_Clips;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_Music{nullptr, Mix_FreeMusic};
};

class Speakers final : public AudioOutput {
 public:
  void PlayOnce(std::string_view clip) override {
    Post([name = std::string(clip)](Mixer& mixer) { mixer.PlayOnce(name); });
  }
  void SetEffectVolume(float volume) override {
    Post([volume](Mixer& /*mixer*/) { Mix_Volume(-1, ToMixer(volume)); });
  }
  void LoopMusic(std::string_view clip) override {
    Post([name = std::string(clip)](Mixer& mixer) { mixer.LoopMusic(name); });
  }
  void StopMusic() override { Post(&Mixer::StopMusic); }
  void SetMusicVolume(float volume) override {
    Post([volume](Mixer& /*mixer*/) { Mix_VolumeMusic(ToMixer(volume)); });
  }

 private:
  using Job = std::function<void(Mixer&)>;

  void Post(Job job) {
    const std::lock_guard lock(m_Mutex);
    m_Jobs.push_back(std::move(job));
    m_Posted.notify_one();
  }

  void Work(const std::stop_token& stop) {
    Mixer mixer;
    std::unique_lock lock(m_Mutex);
    while (m_Posted.wait(lock, stop, [this] { return !m_Jobs.empty(); })) {
      const Job job = std::move(m_Jobs.front());
      m_Jobs.pop_front();
      lock.unlock();
      if (mixer.IsOpen()) job(mixer);
      lock.lock();
    }
  }

  std::mutex m_Mutex;
  std::condition_variable_any m_Posted;
  std::deque<Job> m_Jobs;
  std::jthread m_Worker{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace

bool ClipExists(std::string_view name) { return std::filesystem::exists(ClipPath(name)); }

std::unique_ptr<AudioOutput> OpenSpeakers() {
  HushAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::make_unique<AudioOutput>();
  return std::make_unique<Speakers>();
}

}  // namespace zv
