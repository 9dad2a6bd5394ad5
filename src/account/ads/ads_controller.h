// The one place that talks to the ads platform. It loads each kind of ad ahead of time, and again after use.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/scene/create_instance.h"
#include "platform/ads/ads_network.h"

namespace zv {

enum class VIDEO_TYPE { WATCH_VIDEO_NOT_COMPLETE = 0, ERROR = 1, ADMOB_INTERSTITIAL = 2, ADMOB_REWARD_VIDEO = 3 };

class AdsController : public CreateInstance<AdsController> {
 public:
  void Init();

  // A banner that had to be loaded first shows only at the next call.
  void ShowBannerAdTop();
  void ShowBannerAdBottom();
  void HideBannerAd() const;

  // Does nothing visible when none is loaded, whereas ShowInterstitialAd reports an error and loads one.
  void ShowInterstitial();
  void ShowInterstitialAd();
  // Falls back on a rewarded interstitial.
  void ShowRewardedVideo();
  void ShowRewardedInterstitial();

  // Hears how a full-screen ad ended, once for each request to show one. It is never cleared.
  std::function<void(VIDEO_TYPE)> OnVideoFinished;

 private:
  std::unique_ptr<BannerView> LoadBanner(BannerPosition position) const;
  void LoadBannerAdTop() { m_BannerAdTop = LoadBanner(BannerPosition::kTop); }
  void LoadBannerAdBottom() { m_BannerAdBottom = LoadBanner(BannerPosition::kBottom); }
  void LoadInterstitialAd();
  void LoadRewardBasedVideoAd();
  void LoadRewardedInterstitial();

  // False when nobody listens or the outcome has been reported already.
  bool Report(VIDEO_TYPE outcome);

  void HandleOnInterstitialAdClosed();
  void HandleUserEarnedReward(const AdReward& reward);
  void HandleRewardedAdClosed();
  void HandleRewardedAdFailedToShow();
  void userEarnedRewardCallback(const AdReward& reward);
  void HandleAdDidDismiss() { Report(VIDEO_TYPE::WATCH_VIDEO_NOT_COMPLETE); }
  void HandleAdFailedToPresent();
  void adLoadCallback(std::unique_ptr<FullScreenAd> ad);

  std::unique_ptr<BannerView> m_BannerAdTop;
  std::unique_ptr<BannerView> m_BannerAdBottom;
  std::unique_ptr<FullScreenAd> m_oInterstitialAd;
  std::unique_ptr<FullScreenAd> m_oRewardedVideoAd;
  std::unique_ptr<FullScreenAd> m_oRewardedInterstitialAd;
  std::string appID;
  std::string m_AdUnitIDBanner;
  std::string m_AdUnitIDInterstitial;
  std::string m_AdUnitIDRewardedVideo;
  std::string m_AdUnitIDRewardedInterstitial;
  bool m_bCanCallFinished = false;
};

}  // namespace zv
