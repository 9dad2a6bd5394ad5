#include "account/mail/email_not_read_controller.h"

#include "core/config/config.h"
#include "core/ui/pieces.h"

namespace zv {

void EmailNotReadController::OnLateFrame() {
  const int64_t count = Config.__NUMBER_EMAIL_NOT_READ__;
  numberNotRead.Owner().SetActive(count > 0);
  if (count > 0) numberNotRead->SetText(std::to_string(count));
}

void AddMailBadge(const Node& button, Vec2 at) {
  const Node badge = ui::Image(button, "mail_badge", at, "ui/round_red", {32, 32}).Owner().SetActive(false);
  button.Add<EmailNotReadController>(ui::Caption(badge, "", ui::kStrong.Sized(18).Colored(ui::kWhite).Fit(28)));
}

}  // namespace zv
