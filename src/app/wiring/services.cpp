/*
 * Connects the store, notifications, ads and prize wheel to the core. The first two are components
 * built by the Services template; ads and the wheel are reached through slots whose lambdas look
 * up the controller at each call.
 */
#include "account/ads/ads_controller.h"
#include "account/notify/mobile_notification_manager.h"
#include "account/store/iap_manager.h"
#include "account/wheel/wheel_spin_controller.h"
#include "app/wiring/wiring.h"
#include "core/scene/slots.h"
#include "core/scene/templates.h"

namespace zv {
namespace {

void BuildServices(const Node& root) {
  // Each manager gets a child node of its own under the template's root.
  root.AddChild("IAPManager").Add<IAPManager>();
  root.AddChild("MobileNotificationManager").Add<MobileNotificationManager>();
}

}  // namespace

void WireServices() {
  Templates& templates = Templates::Instance();
  templates.Add("Services", BuildServices);
  templates.Add("WheelPanel", BuildWheelPanel);
  templates.Add("WheelWinMoneyPanel", BuildWheelWinMoneyPanel);

  auto& ads = Slots::Instance().ads;
  ads.Init = [] { AdsController::Instance().Init(); };
  ads.HideBannerAd = [] { AdsController::Instance().HideBannerAd(); };
  ads.ShowInterstitial = [] { AdsController::Instance().ShowInterstitial(); };

  auto& wheel = Slots::Instance().wheel;
  wheel.Init = [] { WheelSpinController::Instance().Init(); };
  wheel.SetLbLuotQuay = [](const std::string& value) { WheelSpinController::Instance().SetLbLuotQuay(value); };
  wheel.SpinPlay = [](int id, int64_t money) { WheelSpinController::Instance().SpinPlay(id, money); };
  // Settle in opener.cpp calls this frame after frame, wheel or no wheel, so it has to bear being
  // called with nothing open.
  wheel.Destroy = [] { WheelSpinController::Instance().Destroy(); };
}

}  // namespace zv
