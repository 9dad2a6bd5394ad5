// What the stand-ins for outside services put on screen in local play. app/ draws it.
#pragma once

#include <functional>
#include <string>

#include "platform/ads/ads_network.h"

namespace zv {

enum class TrialOutcome { kConfirmed, kCancelled, kFailed };

struct TrialSheet {
  std::string picture;
  std::string title;
  std::string text;
  std::string confirm;  // the words on the button that confirms
};

class TrialDisplay {
 public:
  virtual ~TrialDisplay() = default;

  // `done` runs when the player has chosen, and never once the client is closing.
  virtual void Ask(const TrialSheet& sheet, std::function<void(TrialOutcome)> done) = 0;
  virtual void ShowBanner(BannerPosition position, bool shown) = 0;
};

}  // namespace zv
