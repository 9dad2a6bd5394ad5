/*
 * BuildRatingBoard lays out five tappable stars and hands their lit overlays to the controller. A
 * tap goes to StarOnClick, which lights the stars, starts the delayed thanks and picks a follow-up
 * by the count. ShowPopupThank then closes the board through CloseOnClick, the same way as the
 * close button.
 */
#include "account/lobby/rating_game_controller.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/ui/pieces.h"
#include "core/ui/toast.h"
#include "platform/http/url.h"
#include "platform/platform.h"

namespace zv {
namespace {

constexpr int kStars = 5;
constexpr int kMostStarsOfAComplaint = 2;
constexpr std::string_view kThanks = "Cảm ơn bạn đã đánh giá về game, chúc bạn chơi game vui vẻ!";

void OpenStorePage() {
  Device& device = *Platform::Current().device;
  device.OpenUrl(
      fmt::format("{}/store/apps/details?id={}", Config.deployment.storeUrl, PercentEncode(device.PackageId())));
}

void MailSupport() {
  Platform::Current().device->OpenMail(
      Config.deployment.supportMail, "Support",
      fmt::format("Game ID: {} DeviceID: {}", Config.__USER_ID__, Config.GetDeviceId()));
}

}  // namespace

void RatingGameController::StarOnClick(const Node& star) {
  PlayClick();
  // BuildRatingBoard names the stars "1" to "5"; std::stoi would throw on a name that doesn't
  // start with a number.
  const int stars = std::stoi(star.Name());
  for (const Node& lit : std::span(listStarActive).first(stars)) lit.SetActive(true);
  Owner().Start(ShowPopupThank());
  // Five stars open the store and one or two open a mail; three or four get only the thanks.
  if (stars >= kStars) OpenStorePage();
  if (stars <= kMostStarsOfAComplaint) MailSupport();
  Prefs().SetInt("rating_game", 1);
}

Sequence RatingGameController::ShowPopupThank() {
  co_await Seconds(1);
  ShowToast(kThanks);
  CloseOnClick();
}

void RatingGameController::CloseOnClick() const {
  PlayClick();
  Owner().Destroy();
}

void BuildRatingBoard(const Node& root) {
  constexpr Vec2 kStarSize{84, 84};
  root.Add<Panel>(ui::kBoardDepth);
  ui::Scrim(root);
  ui::Frame(root, {640, 400}, "ĐÁNH GIÁ");
  ui::Image(root, "picture", {0, 108}, "lobby/heart", {80, 80});
  ui::Text(root, "question", {0, 34}, "Bạn thấy Zevaro thế nào?", ui::kDisplay.Sized(32));
  ui::Text(root, "hint", {0, -150}, "Chạm vào một ngôi sao để chấm điểm", ui::kSmall.Sized(20));

  // The controller is added last, once the stars it needs exist, so the callbacks look it up when
  // they are tapped.
  const auto rating = [root] { return root.Get<RatingGameController>(); };
  std::vector<Node> litStars;
  for (int count = 1; count <= kStars; ++count) {
    // The row is centred on the third star: the first sits at x = -208 and the fifth at 208.
    const Node star =
        ui::Image(root, std::to_string(count), Vec2(104 * (count - 3), -64), "ui/star_empty", kStarSize).Owner();
    litStars.push_back(ui::Image(star, "lit", {0, 0}, "ui/star", kStarSize).Owner().SetActive(false));
    ui::Tappable(star, kStarSize, [rating, star] { rating()->StarOnClick(star); });
  }
  ui::CloseButton(root, [rating] { rating()->CloseOnClick(); });
  root.Add<RatingGameController>(std::move(litStars));
}

}  // namespace zv
