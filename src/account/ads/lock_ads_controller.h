// The label of the lobby's ad button: the reward, or the time until the next ad.
#pragma once

#include "core/config/config.h"
#include "core/util/saturating.h"
#include "core/util/utils_function.h"
#include "engine/widgets/label.h"

namespace zv {

class LockAdsController : public Component {
  void OnFrame(float /*delta*/) override {
    const float wait = Config.__WAIT_TIME_ADS__;
    Owner().Get<Label>()->SetText(wait >= 0 ? UtilsFunction::GetTimeBySecond(ToInt(wait)) : "+1500");
  }
};

}  // namespace zv
