// The social network of local play: one made-up profile, and a share that goes nowhere.
#pragma once

#include <memory>

#include "platform/social/social_network.h"
#include "platform/trial/trial_display.h"

namespace zv {

std::unique_ptr<SocialNetwork> MakeTrialSocialNetwork(std::shared_ptr<TrialDisplay> display);

}  // namespace zv
