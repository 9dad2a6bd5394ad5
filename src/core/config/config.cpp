/*
 * Fills the global settings record in two steps: the constructor copies the server address and the
 * lookup URL from a deployment, and Init then adds what the stored preferences and the device
 * report. The static helpers keep no state in the record. GetDeviceId stores its result in the
 * preferences instead, so Init finds the same id again after a restart.
 */
#include "core/config/config.h"

#include <ctime>

#include "core/scene/resource_manager.h"
#include "engine/assets.h"
#include "platform/files/atomic_file.h"
#include "platform/platform.h"

namespace zv {

ConfigRecord Config;

ConfigRecord::ConfigRecord(const Deployment& settings)
    : deployment(settings),
      __HOST_SERVER__(settings.host),
      __PORT_SERVER__(settings.port),
      __URL_IP__(settings.countryLookupUrl) {}

// Everything that is not set here has its start value, the record being new.
void ConfigRecord::Init() {
  Preferences& preferences = Prefs();
  // A filled "default_setting" marks that the three switches have been written once. Without it
  // each start would turn them on again and lose the player's choice.
  if (preferences.GetString("default_setting").empty()) {
    for (const char* key : {"sound", "music", "vibration"}) preferences.SetInt(key, 1);
    preferences.SetString("default_setting", "1");
  }
  __SOUND__ = preferences.GetInt("sound", 1);
  __MUSIC__ = preferences.GetInt("music", 1);
  __VIBRATION__ = preferences.GetInt("vibration", 1);
  __PACKAGE_NAME__ = Platform::Current().device->PackageId();
  __IS_AUTO_LOGIN__ = true;
  __MAC_ADDRESS__ = GetDeviceId();
}

std::string ConfigRecord::GetDeviceId() {
  if (!Prefs().Has("DeviceId")) Prefs().SetString("DeviceId", "Android_" + Platform::Current().device->UniqueId());
  return Prefs().GetString("DeviceId");
}

int ConfigRecord::CurrentTimeInSecond() {
  const std::time_t now = Platform::Current().device->UnixMillis() / 1000;
  std::tm local{};
  localtime_r(&now, &local);
  // Adding the offset from UTC makes this local wall-clock time: at UTC+7 the moment 1000 becomes
  // 1000 + 25200 = 26200.
  return static_cast<int>(now + local.tm_gmtoff);
}

std::string ConfigRecord::GetCardNameByCardId(int cardId) {
  constexpr const char* kRanks[] = {"Át", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  constexpr const char* kSuits[] = {" Cơ", " Rô", " Bích", " Tép"};
  // Must come before the division, where the unsigned std::size would turn a negative id into a
  // huge number.
  if (cardId < 0) return "";
  // Ids run through the 13 ranks suit by suit: 15 gives suit 15 / 13 = 1 and rank 15 % 13 = 2, the
  // "3" of " Rô". From 52 on, the suit is left empty.
  const size_t suit = cardId / std::size(kRanks);
  return std::string(kRanks[cardId % std::size(kRanks)]) + " " + (suit < std::size(kSuits) ? kSuits[suit] : "");
}

std::optional<std::string> ConfigRecord::LoadResource(std::string_view path) {
  std::optional<std::string> bytes = ReadFile(AssetPath(path));
  if (!bytes) Log("Resource Manager load object fail. Path: " + std::string(path), true);
  return bytes;
}

std::optional<std::string> ConfigRecord::LoadAudio(std::string_view id, std::string_view path) {
  return ResourceManager::LoadObject(id, path);
}

}  // namespace zv
