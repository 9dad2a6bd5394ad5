// The banners with which a slot announces a win, a big win and a jackpot.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/scene/node.h"

namespace zv {

struct SlotWin {
  int64_t amount = 0;  // a jackpot included
  int64_t stake = 0;
  bool isJackpot = false;
};

// From the reels' stop until a game goes on after a win. The banner has gone a little earlier.
inline constexpr float kWinDisplaySeconds = 5;

// The folder of a cabinet's banner pictures, "win", "big_win" and "jackpot_win", and the plate of their amount.
struct WinBannerLook {
  std::string_view folder;
  Vec2 plate;
};

// How far a banner's art stands above `at`, where its amount lies below.
inline constexpr float kBannerArtRise = 30;

// Adds the three banners, hidden, as the first children of `holder`. Child 0 of each is its art, and child 1 holds
// the amount.
void AddWinBanners(const Node& holder, Vec2 at, const WinBannerLook& look);

// Plays the banner and the sound that suit the win. `onShown` runs as the banner is about to go.
void ShowWinBanner(const Node& holder, const SlotWin& win, std::function<void()> onShown);

}  // namespace zv
