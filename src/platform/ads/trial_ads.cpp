/*
 * Stands in for an ad network by drawing on the trial display: a banner is switched on and off
 * there, and a full-screen ad becomes a question whose outcome is turned into the ad's events. The
 * network shares ownership of the display, while the banners and ads it makes only borrow it, so
 * they must not be used once the display has gone.
 */
#include "platform/ads/trial_ads.h"

#include <utility>

namespace zv {
namespace {

class TrialBanner final : public BannerView {
 public:
  TrialBanner(TrialDisplay& display, BannerPosition position) : m_Display(display), m_Position(position) { Show(); }

  void Show() override { m_Display.ShowBanner(m_Position, true); }
  void Hide() override { m_Display.ShowBanner(m_Position, false); }

 private:
  TrialDisplay& m_Display;
  BannerPosition m_Position;
};

class TrialAd final : public FullScreenAd {
 public:
  TrialAd(TrialDisplay& display, bool rewarded) : m_Display(display), m_Rewarded(rewarded) {}

  bool IsLoaded() const override { return m_Loaded; }

  void Show(AdEvents events) override {
    // Spends the ad before asking, so a second Show, even from inside a handler, ends in
    // onFailedToShow and puts up no new question. The answer works on its own copies of the events
    // and the reward flag, which lets a handler drop the ad.
    if (!std::exchange(m_Loaded, false)) return events.onFailedToShow();
    m_Display.Ask(
        {"shop/film", m_Rewarded ? "Video có thưởng" : "Quảng cáo",
         m_Rewarded ? "Xem hết video quảng cáo để nhận thưởng." : "Đây là chỗ của một quảng cáo toàn màn hình.",
         "Xem hết"},
        [events = std::move(events), rewarded = m_Rewarded](TrialOutcome outcome) {
          if (outcome == TrialOutcome::kFailed) return events.onFailedToShow();
          // A confirmed rewarded ad gives 1 gold and then closes; a cancelled one closes without
          // onReward.
          if (outcome == TrialOutcome::kConfirmed && rewarded) events.onReward({"gold", 1});
          events.onClosed();
        });
  }

 private:
  TrialDisplay& m_Display;
  bool m_Rewarded;
  bool m_Loaded = true;
};

class TrialAds final : public AdsNetwork {
 public:
  explicit TrialAds(std::shared_ptr<TrialDisplay> display) : m_Display(std::move(display)) {}

  void Initialize(std::string_view /*appId*/, std::function<void(const AdapterStates&)> done) override {
    done({{"trial", true}});
  }
  std::unique_ptr<BannerView> LoadBanner(std::string_view /*unit*/, BannerPosition position) override {
    return std::make_unique<TrialBanner>(*m_Display, position);
  }
  std::unique_ptr<FullScreenAd> LoadInterstitial(std::string_view /*unit*/) override {
    return std::make_unique<TrialAd>(*m_Display, false);
  }
  std::unique_ptr<FullScreenAd> LoadRewarded(std::string_view /*unit*/) override {
    return std::make_unique<TrialAd>(*m_Display, true);
  }
  // `done` runs before this returns, so the caller's state must be ready for it beforehand.
  void LoadRewardedInterstitial(std::string_view unit, AdLoaded done) override { done(LoadRewarded(unit)); }

 private:
  std::shared_ptr<TrialDisplay> m_Display;
};

}  // namespace

std::unique_ptr<AdsNetwork> MakeTrialAds(std::shared_ptr<TrialDisplay> display) {
  return std::make_unique<TrialAds>(std::move(display));
}

}  // namespace zv
