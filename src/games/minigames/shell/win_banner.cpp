/*
 * Builds three hidden banners and plays the one that suits a win. ShowWinBanner picks the kind and
 * starts Play, which swells the art, fades in the plate, counts the amount up and, after a hold,
 * calls back and hides both. The kind is also the child index under the holder, so AddWinBanners
 * must have run first.
 */
#include "games/minigames/shell/win_banner.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/scene/scene_main.h"
#include "core/ui/board_fade.h"
#include "core/ui/pieces.h"
#include "engine/scene/stage.h"

namespace zv {
namespace {

enum Banner { kWin, kBigWin, kJackpot };
constexpr std::string_view kBannerNames[] = {"win", "big_win", "jackpot_win"};

// A win of more than this many stakes is a big one.
constexpr int kBigWinStakes = 4;

constexpr float kOverScale = 1.05F;
constexpr float kGrowSeconds = 0.2F;
constexpr float kReboundSeconds = 0.1F;
constexpr float kAmountDelay = 0.2F;
constexpr float kCountSeconds = 1.5F;
constexpr float kHoldSeconds = 4;

std::string_view SoundOf(Banner banner) {
  if (banner == kJackpot) return "slot_nohu";
  if (banner == kWin) return "slot_low_win";
  return RandomInt(0, 2) == 1 ? "slot_medium_win" : "slot_high_win";
}

Sequence Play(Node banner, int64_t amount, std::function<void()> onShown) {
  const Node art = banner.Child(0);
  const Node plate = banner.Child(1);
  const Handle<Label> label = plate.Child(0).Get<Label>();
  label->SetText("");
  co_await TweenScale(art, kOverScale, kGrowSeconds).Eased(Ease::kOutQuad);
  co_await TweenScale(art, 1, kReboundSeconds).Eased(Ease::kOutQuad);
  co_await Seconds(kAmountDelay);
  co_await FadeBoard(plate, true);
  // Not awaited, so the count of 1.5 seconds runs within the hold.
  banner.Start(SceneMain::ShowEffectMoneyLabel2(label, 0, amount, kCountSeconds, "."));
  // The plate's fade counts towards the hold, so the callback comes about 0.2 + 0.1 + 0.2 + 4 =
  // 4.5 seconds after the start.
  co_await Seconds(kHoldSeconds - kFadeSeconds);
  onShown();
  FadeBoard(plate, false);
  TweenScale(art, 0, kGrowSeconds).Eased(Ease::kOutQuad);
}

}  // namespace

void AddWinBanners(const Node& holder, Vec2 at, const WinBannerLook& look) {
  constexpr float kAmountMargin = 20;
  for (const std::string_view name : kBannerNames) {
    const Node banner = holder.AddChild(name, at);
    ui::Image(banner, "art", {0, kBannerArtRise}, fmt::format("{}/{}", look.folder, name)).Owner().SetScale(0);
    const Node plate = ui::Image(banner, "plate", {0, -44}, "minigames/meter", look.plate).Owner().SetAlpha(0);
    ui::Text(plate, "amount", {0, 0}, "", ui::kDisplay.Fit(look.plate.x - 2 * kAmountMargin));
  }
}

void ShowWinBanner(const Node& holder, const SlotWin& win, std::function<void()> onShown) {
  // With a stake of 100, a win of 400 is a plain one and 401 a big one.
  const Banner kind = win.isJackpot ? kJackpot : win.amount > kBigWinStakes * win.stake ? kBigWin : kWin;
  PlaySound(SoundOf(kind));
  const Node banner = holder.Child(kind);
  // Ends an earlier play of this banner, so that the two do not fight over the same art and plate.
  banner.StopSequences();
  banner.Start(Play(banner, win.amount, std::move(onShown)));
}

}  // namespace zv
