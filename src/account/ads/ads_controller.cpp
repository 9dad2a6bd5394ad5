/*
 * Keeps an ad of each kind at hand, shows it on request and tells the listener how it went. Each
 * full-screen Show method arms m_bCanCallFinished, and outcomes go out through Report, which
 * spends it, so one request yields at most one outcome. The callbacks given to the ads hold a bare
 * `this`, so the controller must outlive them.
 */
#include "account/ads/ads_controller.h"

#include <fmt/core.h>

#include "core/config/config.h"
#include "platform/platform.h"

namespace zv {
namespace {

AdsNetwork& Ads() { return *Platform::Current().ads; }

// Null and still loading both count as not loaded, so callers need no null check of their own
// before Show.
bool IsLoaded(const std::unique_ptr<FullScreenAd>& ad) { return ad && ad->IsLoaded(); }

void LogAdapters(const AdsNetwork::AdapterStates& adapters) {
  for (const auto& [name, ready] : adapters) {
    Config.Log("Adapter: " + name + (ready ? " is initialized." : " not ready."), false);
  }
}

}  // namespace

void AdsController::Init() {
  auto units = Config.deployment.adUnits;
  // The loads below read these members, so the ids must be stored before the first Load call.
  appID = units["app"];
  m_AdUnitIDBanner = units["banner"];
  m_AdUnitIDInterstitial = units["interstitial"];
  m_AdUnitIDRewardedVideo = units["rewarded"];
  m_AdUnitIDRewardedInterstitial = units["rewarded_interstitial"];
  Ads().Initialize(appID, LogAdapters);
  LoadBannerAdTop();
  LoadInterstitialAd();
  LoadRewardBasedVideoAd();
  LoadRewardedInterstitial();
  m_bCanCallFinished = false;
}

void AdsController::ShowBannerAdTop() {
  // Hiding the other position first keeps the top and bottom banners from showing together.
  if (m_BannerAdBottom) m_BannerAdBottom->Hide();
  m_BannerAdTop ? m_BannerAdTop->Show() : LoadBannerAdTop();
}

void AdsController::ShowBannerAdBottom() {
  if (m_BannerAdTop) m_BannerAdTop->Hide();
  m_BannerAdBottom ? m_BannerAdBottom->Show() : LoadBannerAdBottom();
}

void AdsController::HideBannerAd() const {
  if (m_BannerAdTop) m_BannerAdTop->Hide();
  if (m_BannerAdBottom) m_BannerAdBottom->Hide();
}

void AdsController::ShowInterstitial() {
  m_bCanCallFinished = true;
  if (IsLoaded(m_oInterstitialAd)) ShowInterstitialAd();
}

void AdsController::ShowInterstitialAd() {
  m_bCanCallFinished = true;
  if (!IsLoaded(m_oInterstitialAd)) {
    Report(VIDEO_TYPE::ERROR);
    return LoadInterstitialAd();
  }
  m_oInterstitialAd->Show(
      {.onClosed = [this] { HandleOnInterstitialAdClosed(); }, .onFailedToShow = [this] { LoadInterstitialAd(); }});
}

void AdsController::ShowRewardedVideo() {
  m_bCanCallFinished = true;
  if (IsLoaded(m_oRewardedVideoAd)) {
    return m_oRewardedVideoAd->Show({.onReward = std::bind_front(&AdsController::HandleUserEarnedReward, this),
                                     .onClosed = [this] { HandleRewardedAdClosed(); },
                                     .onFailedToShow = [this] { HandleRewardedAdFailedToShow(); }});
  }
  // ShowRewardedInterstitial reports nothing when it holds no ad, so the empty case is reported in
  // the else branch, and a waiting listener gets its answer.
  if (m_oRewardedInterstitialAd) {
    ShowRewardedInterstitial();
  } else {
    Report(VIDEO_TYPE::ERROR);
  }
  LoadRewardBasedVideoAd();
  if (!m_oRewardedInterstitialAd) LoadRewardedInterstitial();
}

void AdsController::ShowRewardedInterstitial() {
  m_bCanCallFinished = true;
  if (!m_oRewardedInterstitialAd) return LoadRewardedInterstitial();
  m_oRewardedInterstitialAd->Show({.onReward = std::bind_front(&AdsController::userEarnedRewardCallback, this),
                                   .onClosed = [this] { HandleAdDidDismiss(); },
                                   .onFailedToShow = [this] { HandleAdFailedToPresent(); }});
}

std::unique_ptr<BannerView> AdsController::LoadBanner(BannerPosition position) const {
  std::unique_ptr<BannerView> banner = Ads().LoadBanner(m_AdUnitIDBanner, position);
  if (banner) banner->Hide();
  return banner;
}

void AdsController::LoadInterstitialAd() { m_oInterstitialAd = Ads().LoadInterstitial(m_AdUnitIDInterstitial); }

void AdsController::LoadRewardBasedVideoAd() { m_oRewardedVideoAd = Ads().LoadRewarded(m_AdUnitIDRewardedVideo); }

void AdsController::LoadRewardedInterstitial() {
  Ads().LoadRewardedInterstitial(m_AdUnitIDRewardedInterstitial, std::bind_front(&AdsController::adLoadCallback, this));
}

bool AdsController::Report(VIDEO_TYPE outcome) {
  if (!OnVideoFinished || !m_bCanCallFinished) return false;
  // Cleared before the listener runs: a listener that asks for another ad arms the flag again, and
  // clearing it afterwards would swallow that ad's outcome.
  m_bCanCallFinished = false;
  OnVideoFinished(outcome);
  return true;
}

void AdsController::HandleOnInterstitialAdClosed() {
  Report(VIDEO_TYPE::ADMOB_INTERSTITIAL);
  LoadInterstitialAd();
}

void AdsController::HandleUserEarnedReward(const AdReward& reward) {
  Config.Log(fmt::format("_____________HandleUserEarnedReward(type:{};amount:{})", reward.type, reward.amount), false);
  if (Report(VIDEO_TYPE::ADMOB_REWARD_VIDEO)) LoadRewardBasedVideoAd();
}

void AdsController::HandleRewardedAdClosed() {
  // If the reward came first, it has spent the flag and this report is refused: the listener hears
  // ADMOB_REWARD_VIDEO (3) alone. If the player closed the ad early, the flag is still armed and
  // the listener hears WATCH_VIDEO_NOT_COMPLETE (0).
  Report(VIDEO_TYPE::WATCH_VIDEO_NOT_COMPLETE);
  if (OnVideoFinished) LoadRewardBasedVideoAd();
}

// The lobby's wait mask stays up until it hears an outcome, so an ad that never showed must have one too.
void AdsController::HandleRewardedAdFailedToShow() {
  Report(VIDEO_TYPE::ERROR);
  LoadRewardBasedVideoAd();
}

void AdsController::HandleAdFailedToPresent() {
  Report(VIDEO_TYPE::ERROR);
  LoadRewardedInterstitial();
}

void AdsController::userEarnedRewardCallback(const AdReward& /*reward*/) {
  // The outcome is the same as for a rewarded video, so the listener cannot tell the fallback from
  // the video itself.
  if (Report(VIDEO_TYPE::ADMOB_REWARD_VIDEO)) LoadRewardBasedVideoAd();
  LoadRewardedInterstitial();
}

void AdsController::adLoadCallback(std::unique_ptr<FullScreenAd> ad) {
  // Null leaves the ad already held in place. This kind arrives by callback, while the others are
  // assigned by the Load call itself; that is why they are tested with IsLoaded and this one only
  // for null.
  if (ad) m_oRewardedInterstitialAd = std::move(ad);
}

}  // namespace zv
