// The ads platform of local play: every ad loads at once, and the player says how its showing ends.
#pragma once

#include <memory>

#include "platform/ads/ads_network.h"
#include "platform/trial/trial_display.h"

namespace zv {

std::unique_ptr<AdsNetwork> MakeTrialAds(std::shared_ptr<TrialDisplay> display);

}  // namespace zv
