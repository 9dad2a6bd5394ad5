// The services of the device that the client runs on, one back end each. A port replaces these and little else.
#pragma once

#include <functional>
#include <memory>

#include "engine/audio/audio_output.h"
#include "platform/crash/crash_reporter.h"
#include "platform/credentials/credential_store.h"
#include "platform/device/device.h"
#include "platform/http/http_client.h"
#include "platform/net/game_client.h"
#include "platform/pack/asset_pack.h"
#include "platform/prefs/preferences.h"
#include "platform/social/social_network.h"

namespace zv {

struct Platform {
  // The running client's.
  static Platform& Current() { return *s_Current; }
  static inline Platform* s_Current = nullptr;

  std::function<std::unique_ptr<GameClient>()> makeGameClient;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<Preferences> preferences;
  std::unique_ptr<Device> device;
  std::unique_ptr<CredentialStore> credentials;
  std::unique_ptr<CrashReporter> crashes;
  std::unique_ptr<PackCache> packs;
  std::unique_ptr<AudioOutput> audio = std::make_unique<AudioOutput>();
  std::unique_ptr<SocialNetwork> social = std::make_unique<SocialNetwork>();
};

inline Preferences& Prefs() { return *Platform::Current().preferences; }

}  // namespace zv
