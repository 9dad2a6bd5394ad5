/*
 * Keeps a badge on a button in step with the unread count in Config: every late frame hides it at
 * zero or below, and otherwise rewrites the number and fits the width to it.
 */
#include "account/mail/email_not_read_controller.h"

#include "core/config/config.h"
#include "core/ui/pieces.h"

namespace zv {
namespace {

// It widens with the count.
constexpr Vec2 kBadgeSize{32, 32};
constexpr float kTextMargin = 14;
constexpr float kWidestCount = 52;

}  // namespace

void EmailNotReadController::OnLateFrame() {
  const int64_t count = Config.__NUMBER_EMAIL_NOT_READ__;
  numberNotRead.Owner().SetActive(count > 0);
  if (count <= 0) return;
  numberNotRead->SetText(std::to_string(count));
  // Measured after SetText, so the width follows the new number: 10 printed units give 24 and the
  // badge stays at 32, while 40 give 54.
  const float width = std::max(numberNotRead->PrintedSize().x + kTextMargin, kBadgeSize.x);
  numberNotRead.Owner().Get<Sprite>()->SetSize({width, kBadgeSize.y});
}

void AddMailBadge(const Node& button, Vec2 at) {
  const Node badge = ui::Image(button, "mail_badge", at, "ui/button_red", kBadgeSize).Owner().SetActive(false);
  button.Add<EmailNotReadController>(
      ui::Caption(badge, "", ui::kStrong.Sized(18).Colored(ui::kWhite).Fit(kWidestCount)));
}

}  // namespace zv
