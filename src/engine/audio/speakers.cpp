/*
 * Plays sound from a single worker thread. Each call on Speakers becomes a job in a queue under a
 * mutex, and the worker, which owns the Mixer, runs the jobs in the order they were posted. If the
 * device did not open, jobs are still taken from the queue but dropped, so it cannot grow without
 * end. ClipExists stands apart from all this and answers from a list of file names read once.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <mutex>
#include <set>
#include <thread>

#include "engine/assets.h"
#include "engine/audio/audio_output.h"
#include "engine/shared_library.h"

namespace zv {
namespace {

constexpr int kSampleRate = 44100;
// At 44,100 samples a second this is about 23 ms of sound per buffer: a larger one delays effects,
// a smaller one risks gaps.
constexpr int kBufferSamples = 1024;
// As many clips can sound at once. IsPlaying walks the same number of channels.
constexpr int kChannels = 16;
// Decoded clips beyond this are let go, the one played longest ago first.
constexpr size_t kMaxDecodedBytes = size_t{6} << 20;

std::string ClipPath(std::string_view name) { return AssetPath("sound/" + std::string(name) + ".ogg"); }

// Half volume gives 64, as the mixer's full volume is 128.
int ToMixer(float volume) { return static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME); }

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// Where there is no sound card, ALSA would say so in eight lines of its own.
void HushAlsa() {
  using SetHandler = int(decltype(&IgnoreAlsaError));
  static const SharedLibrary alsa("libasound.so.2");
  if (SetHandler* set = alsa.Find<SetHandler>("snd_lib_error_set_handler")) set(IgnoreAlsaError);
}

// SDL_mixer brings its decoders and a synthesiser, some forty libraries, so the thread that plays opens it.
struct MixerLibrary {
  // Has to stay the first member: the ones below are looked up in it while they are initialised,
  // in the order of declaration.
  SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
  decltype(&Mix_OpenAudio) openAudio = ZV_FIND(library, Mix_OpenAudio);
  decltype(&Mix_AllocateChannels) allocateChannels = ZV_FIND(library, Mix_AllocateChannels);
  decltype(&Mix_CloseAudio) closeAudio = ZV_FIND(library, Mix_CloseAudio);
  decltype(&Mix_LoadWAV) loadWav = ZV_FIND(library, Mix_LoadWAV);
  decltype(&Mix_FreeChunk) freeChunk = ZV_FIND(library, Mix_FreeChunk);
  decltype(&Mix_PlayChannel) playChannel = ZV_FIND(library, Mix_PlayChannel);
  decltype(&Mix_Playing) playing = ZV_FIND(library, Mix_Playing);
  decltype(&Mix_GetChunk) getChunk = ZV_FIND(library, Mix_GetChunk);
  decltype(&Mix_Volume) volume = ZV_FIND(library, Mix_Volume);
  decltype(&Mix_LoadMUS) loadMusic = ZV_FIND(library, Mix_LoadMUS);
  decltype(&Mix_FreeMusic) freeMusic = ZV_FIND(library, Mix_FreeMusic);
  decltype(&Mix_PlayMusic) playMusic = ZV_FIND(library, Mix_PlayMusic);
  decltype(&Mix_VolumeMusic) volumeMusic = ZV_FIND(library, Mix_VolumeMusic);
};

bool OpenDevice(const MixerLibrary& mix) {
  // The library is checked before anything is called through its pointers.
  if (!mix.library.IsComplete() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  HushAlsa();
  return mix.openAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
}

// The open device. It is used by one thread.
class Mixer {
 public:
  // When opening fails, the playing methods must not be called; Work asks IsOpen before each job.
  Mixer() : m_Mix(Opened<MixerLibrary>()), m_Open(OpenDevice(m_Mix)) {
    if (m_Open) m_Mix.allocateChannels(kChannels);
  }
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer() {
    // Music and clips are freed while the device is still open. Left to the members' own
    // destructors, that would happen after closeAudio.
    m_Music.reset();
    m_Clips.clear();
    if (m_Open) m_Mix.closeAudio();
  }

  bool IsOpen() const { return m_Open; }

  void PlayOnce(const std::string& name) {
    const auto known = std::ranges::find(m_Clips, name, &Clip::name);
    if (known != m_Clips.end()) {
      // The list runs from the clip played last to the one played longest ago, which is the order
      // that Trim relies on. Moving the node keeps the decoded chunk where it is.
      m_Clips.splice(m_Clips.begin(), m_Clips, known);
    } else if (Mix_Chunk* chunk = m_Mix.loadWav(ClipPath(name).c_str())) {
      m_Clips.push_front({name, {chunk, m_Mix.freeChunk}});
    } else {
      return;
    }
    // Channel -1 takes any free one, and 0 means no repeats. With all channels busy the clip is
    // not heard, but it stays decoded.
    m_Mix.playChannel(-1, m_Clips.front().chunk.get(), 0);
    // Comes after the start, so that the new clip counts as playing and stays even if it alone
    // exceeds the limit.
    Trim();
  }

  void LoopMusic(const std::string& name) {
    // Freeing the old music also stops it, so if the new file cannot be loaded, silence follows.
    m_Music.reset(m_Mix.loadMusic(ClipPath(name).c_str()));
    if (m_Music) m_Mix.playMusic(m_Music.get(), -1);
  }

  void StopMusic() { m_Music.reset(); }
  void SetEffectVolume(float volume) { m_Mix.volume(-1, ToMixer(volume)); }
  void SetMusicVolume(float volume) { m_Mix.volumeMusic(ToMixer(volume)); }

 private:
  struct Clip {
    std::string name;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk;
  };

  bool IsPlaying(const Clip& clip) const {
    for (int channel = 0; channel < kChannels; ++channel) {
      // A channel still names its last chunk after that has ended, hence the question whether it
      // is playing at all.
      if (m_Mix.playing(channel) && m_Mix.getChunk(channel) == clip.chunk.get()) return true;
    }
    return false;
  }

  void Trim() {
    size_t bytes = 0;
    // Adds up sizes from the newest clip on. With clips of 3, 2, 2 and 1 MiB the sums are 3, 5, 7
    // and 8, so the last two go, unless they are playing: freeing a chunk would cut its sound off.
    m_Clips.remove_if(
        [&](const Clip& clip) { return (bytes += clip.chunk->alen) > kMaxDecodedBytes && !IsPlaying(clip); });
  }

  const MixerLibrary& m_Mix;
  bool m_Open;
  std::list<Clip> m_Clips;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_Music{nullptr, m_Mix.freeMusic};
};

class Speakers final : public AudioOutput {
 public:
  void PlayOnce(std::string_view clip) override {
    // The job runs after the caller has returned, so it carries a copy of the name instead of the
    // view.
    Post([name = std::string(clip)](Mixer& mixer) { mixer.PlayOnce(name); });
  }
  void SetEffectVolume(float volume) override {
    Post([volume](Mixer& mixer) { mixer.SetEffectVolume(volume); });
  }
  void LoopMusic(std::string_view clip) override {
    Post([name = std::string(clip)](Mixer& mixer) { mixer.LoopMusic(name); });
  }
  void StopMusic() override { Post(&Mixer::StopMusic); }
  void SetMusicVolume(float volume) override {
    Post([volume](Mixer& mixer) { mixer.SetMusicVolume(volume); });
  }

 private:
  using Job = std::function<void(Mixer&)>;

  void Post(Job job) {
    const std::lock_guard lock(m_Mutex);
    m_Jobs.push_back(std::move(job));
    m_Posted.notify_one();
  }

  void Work(const std::stop_token& stop) {
    // Made on this thread and before the lock is taken, so Post is not held up while the device
    // opens.
    Mixer mixer;
    std::unique_lock lock(m_Mutex);
    // After a stop request the wait still returns true while jobs remain, so the queue is worked
    // off before the thread ends.
    while (m_Posted.wait(lock, stop, [this] { return !m_Jobs.empty(); })) {
      const Job job = std::move(m_Jobs.front());
      m_Jobs.pop_front();
      // Unlocked while the job runs, so that a long decoding does not block Post.
      lock.unlock();
      if (mixer.IsOpen()) job(mixer);
      lock.lock();
    }
  }

  std::mutex m_Mutex;
  std::condition_variable_any m_Posted;
  std::deque<Job> m_Jobs;
  // Has to stay the last member: the thread starts when everything it uses exists, and on
  // destruction it is stopped and joined before the queue and the mutex go.
  std::jthread m_Worker{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace

// The baked clips do not change while the program runs, and a look at each of hundreds would delay the first frame.
bool ClipExists(std::string_view name) {
  static const std::set<std::string, std::less<>> kClips = [] {
    std::set<std::string, std::less<>> clips;
    std::error_code error;
    // If the folder cannot be read, the error leaves the loop without a step, and no clip exists.
    // Files in subfolders are not listed.
    for (const auto& file : std::filesystem::directory_iterator(AssetPath("sound"), error)) {
      if (file.path().extension() == ".ogg") clips.insert(file.path().stem().string());
    }
    return clips;
  }();
  return kClips.contains(name);
}

std::unique_ptr<AudioOutput> OpenSpeakers() { return std::make_unique<Speakers>(); }

}  // namespace zv
