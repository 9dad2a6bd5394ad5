// A seat of the fishing table: a gun on the screen's edge, with its player's plate towards the corner.

#include <fmt/core.h>

#include "core/effects/fish_object_pool.h"
#include "core/scene/scene_main.h"
#include "core/ui/pieces.h"
#include "engine/widgets/screen_fit.h"
#include "games/fishing/fishing_templates.h"

namespace zv {
namespace {

// Which quarter of the screen each seat has.
constexpr Vec2 kCorners[kFishingSeats] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
// Distances from the screen's centre. Multiplied by a seat's corner they get its signs: seat 0
// with {-1, -1} stands at {-280, -306}.
constexpr Vec2 kGunAt{280, 306};
constexpr float kMuzzle = 84;
constexpr Vec2 kGunPivot{0.5F, 0.3F};
constexpr int kLockDots = 11;

// From the gun, towards the seat's corner.
constexpr Vec2 kMountAt{0, 22};
constexpr Vec2 kPowerAt{0, 38};
constexpr Vec2 kGunButtonAt{80, 24};
constexpr Vec2 kPlateAt{216, 16};
constexpr Vec2 kPlateSize{200, 64};
constexpr Vec2 kAvatarAt{316, 12};
constexpr Vec2 kBubbleAt{230, -72};

constexpr float kAvatarSize = 76;
constexpr float kTextWidth = 146;
constexpr float kGunButtonSize = 48;

// The dots and the spinning icon all start at the reticle's centre, and the controller receives
// them as its parts. The reticle is a child of the gun and so turns with it.
Handle<LockIconController> AddReticle(const Node& gun) {
  const Node reticle = gun.AddChild("reticle");
  std::vector<Node> dots;
  for (int i = 0; i < kLockDots; ++i) dots.push_back(ui::Image(reticle, "dot", {0, 0}, "fishing/lock_dot").Owner());
  const Node icon = ui::Image(reticle, "lock_icon", {0, 0}, "fishing/reticle").Owner();
  icon.Add<IdleMotion>(IdleMotion::Kind::kSpin, 3.0F);
  return reticle.Add<LockIconController>(icon, std::move(dots));
}

void AddGun(const Node& root, Vec2 corner, FishingSeatView& view) {
  view.active_skill = ui::Image(root, "active_skill", {0, 0}, "fishing/aura").Owner().SetActive(false);
  view.active_skill.Add<IdleMotion>(IdleMotion::Kind::kSpin, 4.0F);
  // The vertical scale is 1 at the bottom seats and -1 at the top ones, where the picture is
  // mirrored to face the other edge.
  ui::Image(root, "mount", kMountAt * corner, "fishing/mount").Owner().SetScale({1, -corner.y});

  // The top guns are turned half round to point into the screen. Children such as the muzzle are
  // placed in the gun's own space and need no case for the top.
  view.gun = root.AddChild("gun").SetRotation(corner.y > 0 ? 180 : 0);
  view.lockIconController = AddReticle(view.gun);
  for (int i = 0; i < kBulletTypes; ++i) {
    const Picture picture = SceneMain::Instance().fishingGameScriptable.GetGun(i);
    const Handle<Sprite> sprite = ui::Image(view.gun, fmt::format("gun_{}", i + 1), {0, 0}, picture);
    sprite->SetPivot(kGunPivot);
    // The position in the list is the bullet type, counted from 0, while the node names count from
    // 1.
    view.listGunImg.push_back(sprite.Owner());
  }
  view.posBullet = view.gun.AddChild("muzzle", {0, kMuzzle});

  const Node power = ui::Image(root, "power", kPowerAt * corner, "ui/capsule", {84, 28}).Owner();
  view.powerLB = ui::Caption(power, "", ui::kAmount.Sized(19).Fit(70));
  const auto button = [&](std::string_view name, float side, const Picture& icon, ui::Tone tone) {
    // Only the height follows the corner. `side` is used as it is, so minus is on the left and
    // plus on the right at every seat.
    return ui::RoundButton(root, name, kGunButtonAt * Vec2{side, corner.y}, icon, {}, tone, kGunButtonSize).Owner();
  };
  view.btMinus = button("gun_minus", -1, "ui/minus", ui::Tone::kRed);
  view.btPlus = button("gun_plus", 1, "ui/plus", ui::Tone::kJade);
}

void AddPlate(const Node& root, Vec2 corner, FishingSeatView& view) {
  const Node plate = ui::Image(root, "plate", kPlateAt * corner, "fishing/plate", kPlateSize).Owner();
  // The avatar overlaps the plate's outer end.
  const float middle = -18 * corner.x;
  // The texts are centred 18 units towards the gun, away from the avatar: at a left seat corner.x
  // is -1 and `middle` is +18.
  view.labalRunCenterScroll =
      AddMarquee<LabalRunCenterScroll>(plate, "nick", {middle, 14}, kTextWidth, ui::kStrong.Sized(19).Plain());
  view.moneyPosition = ui::Image(plate, "coin", {middle - 60, -14}, "ui/coin", {24, 24}).Owner();
  // The amount is kept to 146 - 30 = 116 units, which leaves room for the coin on the same line.
  view.moneyLB = ui::Text(plate, "money", {middle + 14, -14}, "", ui::kAmount.Sized(21).Fit(kTextWidth - 30));

  view.avatar = ui::Avatar(root, "avatar", kAvatarAt * corner, kAvatarSize);
  // The offset is added before the signs are applied, so the badge sits on the avatar's outer side
  // at every seat: {340, 38} becomes {-340, -38} for seat 0.
  const Vec2 badgeAt = (kAvatarAt + Vec2{24, 26}) * corner;
  const Node badge = ui::Image(root, "seat_number", badgeAt, ui::Toned("round", ui::Tone::kRed), {28, 28}).Owner();
  view.seatLB = ui::Caption(badge, "", ui::kStrong.Sized(17));

  // The negative offset outweighs the avatar's 12 and points the tag to the middle of the screen:
  // 12 - 46 = -34, which is +34 for a bottom seat.
  const Vec2 tagAt = (kAvatarAt + Vec2{0, -46}) * corner;
  view.ownTag = ui::Image(root, "own_tag", tagAt, ui::Toned("button", ui::Tone::kJade), {62, 28}).Owner();
  ui::Caption(view.ownTag, "BẠN", ui::kHeading.Sized(17));
  view.emoChat = ui::Image(root, "emotion", kBubbleAt * corner, "fishing/emotion/0");
}

}  // namespace

// `seat` indexes kCorners unchecked and must be from 0 to kFishingSeats - 1. The seat is returned
// inactive, so it stays hidden until it is activated.
Handle<FishPlayerController> AddFishingSeat(const Node& parent, int seat, const Handle<SkillManager>& skillManager) {
  const Vec2 corner = kCorners[seat];
  const Node root = parent.AddChild(fmt::format("seat_{}", seat), kGunAt * corner).SetActive(false);
  // Only the vertical side is passed on, since a seat belongs to the top or bottom edge.
  root.Add<ScreenEdge>(Vec2{0, corner.y});
  FishingSeatView view{.skillManager = skillManager};
  // The whole sea aims the gun, from under every button.
  view.boxCollider = root.AddChild("aim").Add<TouchArea>(kEverywhere);
  view.boxCollider->SetDepth(-1);
  AddGun(root, corner, view);
  AddPlate(root, corner, view);
  // The controller comes last because the view is moved into it, and by then AddGun and AddPlate
  // must have filled it.
  return root.Add<FishPlayerController>(std::move(view));
}

}  // namespace zv
