/*
 * Plays ads and shares through the trial sheet, whose confirm, cancel and fail buttons stand for
 * the ways an ad or a share can end. Local drivers have a server behind them that pays, so those
 * tests check the balance; scripted ones get just the replies that the test hands in. Reading the
 * sent commands also empties the list, so each check covers what was sent since the last one.
 */
#include <gmock/gmock.h>

#include "account/ads/ads_controller.h"
#include "core/config/config.h"
#include "localserver/server.h"
#include "platform/platform.h"
#include "tests/account/described.h"

namespace zv {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kNoAd = "Hiện tại chưa tải được video quảng cáo, mời bạn quay lại sau ít phút!";

// Has no ads but rewarded interstitials.
class FallbackOnly final : public AdsNetwork {
 public:
  explicit FallbackOnly(std::unique_ptr<AdsNetwork> ads) : m_Ads(std::move(ads)) {}

  // Sole override, so any other kind of ad gets the base class's behaviour, which the test without
  // a platform also relies on.
  void LoadRewardedInterstitial(std::string_view unit, AdLoaded done) override {
    m_Ads->LoadRewardedInterstitial(unit, std::move(done));
  }

 private:
  std::unique_ptr<AdsNetwork> m_Ads;
};

TEST(Ads, OnlyAnAdWatchedToItsEndPaysAndStartsTheWait) {
  Driver game = Driver::Local("lobby");
  TapThrough(game, {"ads", "trial_cancel"});
  EXPECT_THAT(game.Texts(), Contains("Bạn cần xem hết Video quảng cáo để nhận thưởng!"));
  TapThrough(game, {"ads", "trial_fail"});
  EXPECT_THAT(game.Texts(), Contains(kNoAd));
  EXPECT_THAT(game.SentNames(), Each("lobby.request_ads"));

  TapThrough(game, {"ads", "trial_confirm", "ads"});
  // The last tap on "ads" adds no command, because the countdown is already running.
  EXPECT_THAT(SentLines(game), ElementsAre("lobby.request_ads", "lobby.get_gift_by_ads video_type=1"));
  EXPECT_EQ(Config.__MONEY__, server::kStartMoney + 1500);
  EXPECT_EQ(game.Text("ads"), "59s");
  game.Wait(60, 10);
  TapThrough(game, {"+1500", "trial_confirm"});
  EXPECT_EQ(Config.__MONEY__, server::kStartMoney + 3000);
}

TEST(Ads, RewardedInterstitialStandsInAndASpentOneEndsTheWait) {
  Driver game = Driver::Local("lobby", {.adjustPlatform = [](Platform& platform) {
                                // The wrapper takes over the old network before the assignment
                                // replaces the pointer.
                                platform.ads = std::make_unique<FallbackOnly>(std::move(platform.ads));
                              }});
  // Cancelling uses up the loaded ad, so the second tap finds none; by the third there is one
  // again, and it pays.
  TapThrough(game, {"ads", "trial_cancel", "ads"});
  EXPECT_THAT(game.Texts(), Contains(kNoAd));
  TapThrough(game, {"ads", "trial_confirm"});
  EXPECT_EQ(Config.__MONEY__, server::kStartMoney + 1500);
}

TEST(Ads, WithoutAPlatformNothingShowsAndTheWaitEndsAtOnce) {
  Driver game = Driver::Scripted(
      "lobby", {.adjustPlatform = [](Platform& platform) { platform.ads = std::make_unique<AdsNetwork>(); }});
  AdsController::Instance().ShowBannerAdTop();
  game.Reply("show_interstitial");
  EXPECT_FALSE(game.Sees("TrialSheet") || game.Sees("TrialBanner"));
  game.Reply("request_ads", R"({"success": true})");
  game.Wait(0.3);
  EXPECT_THAT(game.Texts(), Contains(kNoAd));
  EXPECT_FALSE(game.Mask());
}

TEST(Ads, InterstitialIsReloadedAndTheBannerGoesWithTheSession) {
  Driver game = Driver::Scripted("lobby");
  EXPECT_FALSE(game.Sees("TrialBanner"));
  // The second round has a sheet to confirm only if another ad was loaded after the first.
  for (int time = 0; time < 2; ++time) {
    game.Reply("show_interstitial");
    TapThrough(game, {"trial_confirm"});
  }
  EXPECT_THAT(game.Sent(), IsEmpty());

  AdsController::Instance().ShowBannerAdTop();
  EXPECT_TRUE(game.Sees("TrialBanner"));
  game.Open("login");
  EXPECT_FALSE(game.Sees("TrialBanner"));
}

TEST(Share, PaysOnceItHasGoneThrough) {
  Driver game = Driver::Local("lobby");
  // Neither a cancelled nor a failed share may reach the server.
  TapThrough(game, {"share", "trial_cancel", "share", "trial_fail"});
  EXPECT_THAT(game.Texts(), Contains("Chia sẻ game mỗi ngày để nhận được Vàng và Kim Cương!"));
  EXPECT_THAT(game.Sent(), IsEmpty());
  TapThrough(game, {"share", "trial_confirm", "share", "trial_confirm"});
  EXPECT_THAT(game.Texts(), Contains("1.010.000"));
}

}  // namespace
}  // namespace zv
