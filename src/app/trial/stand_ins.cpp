#include "app/trial/stand_ins.h"

#include "core/ui/pieces.h"
#include "engine/widgets/screen_fit.h"
#include "platform/ads/trial_ads.h"
#include "platform/apple/trial_apple_auth.h"
#include "platform/social/trial_social_network.h"
#include "platform/store/trial_store.h"

namespace zv {
namespace {

// An ad is shown while the wait mask is up.
constexpr int kSheetDepth = ui::kMaskDepth + 50;
constexpr Vec2 kSheetSize{720, 380};
constexpr Vec2 kChoiceSize{204, 62};
// So small that it fits in the top bar of any screen, between the player's name and the balances, whole and a little
// clear of the window's edge. It takes no touch.
constexpr Vec2 kBannerSize{312, 28};
constexpr float kBannerMargin = 4;

// Like the screens of the real services, these stand over the whole client and outlast its panels.
class StageDisplay final : public TrialDisplay {
 public:
  void Ask(const TrialSheet& sheet, std::function<void(TrialOutcome)> done) override {
    if (m_Sheet) return done(TrialOutcome::kFailed);
    const Node root = m_Sheet = Stage::Current().Root().AddChild("TrialSheet");
    root.Add<Panel>(kSheetDepth);
    ui::Scrim(root);
    ui::Frame(root, kSheetSize, "Thử nghiệm");
    ui::Decal(root, "ui/well", {652, 196}, {0, 42});
    ui::Decal(root, "ui/disc", {132, 132}, {-232, 42})->SetColor(ui::kCream);
    ui::Decal(root, "ui/ring", {136, 136}, {-232, 42});
    ui::Decal(root, sheet.picture, {80, 80}, {-232, 42});
    ui::Text(root, "title", {-138, 92}, sheet.title, ui::kDisplay.Sized(30).Pivoted(kLeft).Fit(440));
    ui::Text(root, "text", {-138, 58}, sheet.text, ui::kBody.Plain().Pivoted(kTopLeft).Wrap(440, 100));

    const auto choice = [&](std::string_view name, float x, std::string_view text, ui::Tone tone,
                            TrialOutcome outcome) {
      ui::PillButton(root, name, {x, -122}, kChoiceSize, text, tone, [root, done, outcome] {
        root.Destroy();
        done(outcome);
      });
    };
    choice("trial_fail", -224, "Giả lập lỗi", ui::Tone::kSlate, TrialOutcome::kFailed);
    choice("trial_cancel", 0, "Hủy", ui::Tone::kRed, TrialOutcome::kCancelled);
    choice("trial_confirm", 224, sheet.confirm, ui::Tone::kGold, TrialOutcome::kConfirmed);
  }

  void ShowBanner(BannerPosition position, bool shown) override {
    const bool top = position == BannerPosition::kTop;
    Node& banner = top ? m_TopBanner : m_BottomBanner;
    banner.Destroy();
    if (!shown) return;
    const Vec2 edge{0, top ? 1 : -1};
    banner = Stage::Current().Root().AddChild("TrialBanner",
                                              edge * ((kDesignSize.y - kBannerSize.y) / 2.0F - kBannerMargin));
    banner.Add<Panel>(ui::kBoardDepth - 1);
    banner.Add<ScreenEdge>(edge);
    ui::Decal(banner, "ui/capsule", kBannerSize);
    ui::Caption(banner, "Thử nghiệm · Biểu ngữ quảng cáo", ui::kSmall.Sized(17));
  }

 private:
  Node m_Sheet;
  Node m_TopBanner;
  Node m_BottomBanner;
};

}  // namespace

void UseStandIns(Platform& platform, const std::filesystem::path& dataDir) {
  const auto display = std::make_shared<StageDisplay>();
  platform.social = MakeTrialSocialNetwork(display);
  platform.makeAppleAuthManager = [display] { return MakeTrialAppleAuth(display); };
  platform.ads = MakeTrialAds(display);
  platform.store = MakeTrialStore(display, dataDir / "trial_store.txt");
}

}  // namespace zv
