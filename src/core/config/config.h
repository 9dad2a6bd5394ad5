// The process-wide record of settings and of the signed-in player's state.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/deployment.h"
#include "core/config/game_id.h"
#include "engine/geometry.h"
#include "platform/net/game_client.h"
#include "wire/param_object.h"

namespace zv {

class AssetPack;

struct LoginType {
  static constexpr int __LOGIN_NORMAL__ = 0;
  static constexpr int __LOGIN_FB__ = 1;
  static constexpr int __LOGIN_QUICK__ = 2;
  static constexpr int __SIGN_IN_WITH_APPLE__ = 3;
};

// Of the first three bet levels.
using Jackpots = std::array<int64_t, 3>;

struct ConfigRecord {
  ConfigRecord() = default;
  explicit ConfigRecord(const Deployment& settings);

  // Reads the stored preferences, or writes their defaults on the first start.
  void Init();
  // Whether jackpot notices and the card and SMS recharge show. Nothing opens it.
  bool IsExchangeOpen() const { return __OPEN_EXCHANGE_CARD__ == 1 && __IS_IP_VN__ && __PASS_UPDATE__ == 1; }

  static std::string GetDeviceId();
  // The logging hook. It writes nothing.
  static void Log(std::string_view /*message*/, bool /*isError*/) {}
  // From 1970 to the device's local now.
  static int CurrentTimeInSecond();
  static std::string GetCardNameByCardId(int cardId);
  // The bytes of a built-in file.
  static std::optional<std::string> LoadResource(std::string_view path);
  static std::optional<std::string> LoadAudio(std::string_view id, std::string_view path);
  // In degrees, for something that faces +x, and for something that faces +y.
  static float GetFishRotation(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }
  static float GetFishGunRotation(Vec2 direction) { return GetFishRotation(direction) - 90; }

  Deployment deployment;

  // This client, as the login describes it.
  bool __IS_AUTO_LOGIN__ = false;
  std::string __MAC_ADDRESS__;
  int __LOGIN_TYPE__ = LoginType::__LOGIN_NORMAL__;
  int __PARTNER_ID__ = 1;
  std::string __VERSION_CODE__ = "2021-09-26 00:00:00";
  std::string __PACKAGE_NAME__;
  std::string __PLATFORM__ = "android";
  std::string __PAYMENT_GATEWAY__ = "mivon";

  // The player.
  std::string __USER_NAME__;
  std::string __NICK_NAME__;
  std::string __EMAIL__;
  std::string __AVATAR_LINK__;
  int __USER_ID__ = 0;
  int64_t __MONEY__ = 0;
  int64_t __DIAMOND__ = 0;
  int64_t __NUMBER_EMAIL_NOT_READ__ = 0;

  // The player's settings.
  int __SOUND__ = 1;
  int __MUSIC__ = 1;
  int __VIBRATION__ = 0;
  std::string __MC_MIVO__ = "hkn_";

  // The version file and the country lookup.
  std::string __HOST_SERVER__;
  int __PORT_SERVER__ = 9933;
  int __HTTP_PORT_SERVER__ = 8080;
  int __HTTPS_PORT_SERVER__ = 8443;
  std::string __URL_IP__;
  std::string __LINK_FANPAGE__;
  std::string __LINK_SHARE_IOS__;
  std::string __LINK_SHARE_ANDROID__;
  bool __LOAD_CONFIG_DONE__ = false;
  bool __IS_IP_VN__ = false;
  int __PASS_UPDATE__ = 0;
  std::shared_ptr<AssetPack> myLoadedAssetbundle;

  // The lobby and its shop.
  int __MONEY_TO_DIAMOND__ = 25;
  int __MONEY_PER_SPEAKER_ALL_SERVER__ = 0;
  float __WAIT_TIME_ADS__ = 0;
  std::vector<int> __IAP_MONEY__;
  std::vector<int> __IAP_AMOUND__;
  std::vector<int> __IAP_BONUS__;
  int __OPEN_EXCHANGE_CARD__ = 0;
  int __OPEN_RECHARGE_CARD__ = 0;
  int __OPEN_CK__ = 0;
  int __TYPE_DOI_CARD__ = 0;
  std::map<int, int64_t> __GIFT_INFO__;
  int __SMS_RATE__ = 45;
  std::string __SMS_TEXT__;
  ParamArray __TOP_RICH__;
  ParamArray __TOP_MIVO__;
  std::vector<int> __LIST_ITEM_WHEEL__;

  // The tables.
  int __GAME_ID__ = 0;
  int __MAX_PLAYER__ = 2;
  int __TABLE_INDEX__ = 1;
  int __TABLE_FEE__ = 0;
  Room __ROOM_CONTROL_DEAL_CARD__;

  // The mini-games: which are open, and their jackpots.
  bool __TURN_ON_SLOTMACHINE__ = false;
  bool __TURN_ON_TAI_XIU__ = false;
  bool __TURN_ON_MINI_POKER__ = false;
  bool __TURN_ON_MINI_BAU_CUA__ = false;
  bool __TURN_ON_MINI_VQMM__ = false;
  bool __TURN_ON_MINI_EASTER_EGG__ = false;
  Jackpots __JACKPOT_SLOTMACHINE__{};
  Jackpots __JACKPOT_MINIPOKER__{};

  // Fishing. Times are seconds.
  std::vector<int> __POWER_GUN_FISH__{100, 500, 1000, 10000, 100000};
  std::vector<int> __BOUNCING_GUN_FISH__{0, 1, 1, 2, 2, 3};
  float __SPEED_BULLET_FISH__ = 1200;
  float __TIME_BULLET__ = 0.2F;
  bool __AUTO_SHOT__ = false;
  float __TIME_FORZEN_REMAIN__ = 0;
  float __TIME_FORZEN_REMAIN_MAX__ = 100;
  float __TIME_LOCK_TARGET_REMAIN__ = 0;
  float __TIME_LOCK_TARGET_REMAIN_MAX__ = 100;
  int __SUM_FORZEN__ = 0;
  int __SUM_LOCK_TARGET__ = 0;
  float __BOOST_SPEED__ = 1;
  std::vector<std::string> __FISH_TABLE_WIN__;
  float __SHAKE_DURATION__ = 0;
};

// Each client starts with a fresh one.
extern ConfigRecord Config;

}  // namespace zv
