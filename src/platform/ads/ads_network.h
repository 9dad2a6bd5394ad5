// The ads platform: banners, and the three kinds of ad that fill the screen.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zv {

enum class BannerPosition { kTop, kBottom };

// It shows until it is hidden.
class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual void Show() = 0;
  virtual void Hide() = 0;
};

struct AdReward {
  std::string type;
  int amount = 0;
};

// A showing ends in onFailedToShow, or in onClosed after any onReward. A handler may drop the ad.
struct AdEvents {
  std::function<void(const AdReward&)> onReward;
  std::function<void()> onClosed;
  std::function<void()> onFailedToShow;
};

// Good for one showing.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual bool IsLoaded() const = 0;
  virtual void Show(AdEvents events) = 0;
};

// Callbacks run on the main thread. This base is the platform that is not available: it never has an ad.
class AdsNetwork {
 public:
  // Whether each mediation adapter is ready, by name.
  using AdapterStates = std::map<std::string, bool>;
  // Given nothing when the ad failed to load.
  using AdLoaded = std::function<void(std::unique_ptr<FullScreenAd>)>;

  virtual ~AdsNetwork() = default;

  virtual void Initialize(std::string_view /*appId*/, std::function<void(const AdapterStates&)> done) { done({}); }
  virtual std::unique_ptr<BannerView> LoadBanner(std::string_view /*unit*/, BannerPosition /*position*/) { return {}; }
  virtual std::unique_ptr<FullScreenAd> LoadInterstitial(std::string_view /*unit*/) { return {}; }
  virtual std::unique_ptr<FullScreenAd> LoadRewarded(std::string_view /*unit*/) { return {}; }
  virtual void LoadRewardedInterstitial(std::string_view /*unit*/, AdLoaded done) { done({}); }
};

}  // namespace zv
