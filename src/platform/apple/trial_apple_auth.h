// Sign in with Apple in local play: one made-up account.
#pragma once

#include <memory>

#include "platform/apple/apple_auth_manager.h"
#include "platform/trial/trial_display.h"

namespace zv {

std::unique_ptr<AppleAuthManager> MakeTrialAppleAuth(std::shared_ptr<TrialDisplay> display);

}  // namespace zv
