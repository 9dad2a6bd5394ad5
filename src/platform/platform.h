// The services of the device that the client runs on, one back end each. A port replaces these and little else.
#pragma once

#include <functional>
#include <memory>

#include "engine/audio/audio_output.h"
#include "platform/ads/ads_network.h"
#include "platform/apple/apple_auth_manager.h"
#include "platform/crash/crash_reporter.h"
#include "platform/credentials/credential_store.h"
#include "platform/device/device.h"
#include "platform/http/http_client.h"
#include "platform/net/game_client.h"
#include "platform/notifications/notification_center.h"
#include "platform/pack/asset_pack.h"
#include "platform/prefs/preferences.h"
#include "platform/social/social_network.h"
#include "platform/store/store.h"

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
  std::function<std::unique_ptr<AppleAuthManager>()> makeAppleAuthManager;  // empty where there is no such sign-in
  std::unique_ptr<AdsNetwork> ads = std::make_unique<AdsNetwork>();
  std::unique_ptr<InAppStore> store = std::make_unique<InAppStore>();
  std::unique_ptr<NotificationCenter> notifications = std::make_unique<NotificationCenter>();
};

inline Preferences& Prefs() { return *Platform::Current().preferences; }

}  // namespace zv
