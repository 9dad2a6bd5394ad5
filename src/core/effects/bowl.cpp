/*
 * Builds a dish with a lid and gives it three clips: shake, open and cover. The clip makers find
 * the lid as child 0, so AddBowl creates the nodes first. Opening and covering share one set of
 * tracks with the end values swapped. CoverBowl only sets the reset parameter, which PlayWhen has
 * tied to the cover clip.
 */
#include "core/effects/bowl.h"

#include "core/ui/pieces.h"

namespace zv {
namespace {

constexpr float kLidShare = 0.86F;  // of the dish's diameter
constexpr float kLiftSeconds = 0.6F;
constexpr float kLiftedScale = 1.2F;
constexpr float kShakeSeconds = 1.4F;
constexpr int kSwings = 14;
constexpr const char* kCoverClip = "cover";

// Every clip poses the dish and the lid in full, since any may interrupt any other.
Clip Lifting(const Node& bowl, Vec2 liftTo, bool opens) {
  const Node lid = bowl.Child(0);
  const auto between = [&](Property property, float closed, float open) {
    return Track{lid, property, {{0, opens ? closed : open}, {kLiftSeconds, opens ? open : closed}}};
  };
  Track fade = between(Property::kAlpha, 1, 0);
  // The extra key goes between the two others to keep them in time order. An opening lid stays
  // opaque until 0.3 s and fades by 0.6 s; a covering lid is already opaque at 0.3 s.
  fade.keys.insert(fade.keys.begin() + 1, {kLiftSeconds / 2, 1});
  return {between(Property::kX, 0, liftTo.x),
          between(Property::kY, 0, liftTo.y),
          between(Property::kScale, 1, kLiftedScale),
          fade,
          {bowl, Property::kY, {{0, bowl.Position().y}}},
          {bowl, Property::kRotation, {{0, 0}}}};
}

// Swings to alternate sides of `rest` and ends on it. The keys lie 1.4 / 14 = 0.1 s apart: +reach
// at 0.1 s, -reach at 0.2 s, and so on to 1.3 s.
Track Swinging(const Node& node, Property property, float rest, float reach) {
  Track track{node, property, {{0, rest}}};
  for (int swing = 1; swing < kSwings; ++swing) {
    track.keys.push_back({kShakeSeconds * static_cast<float>(swing) / kSwings, rest + (swing % 2 ? reach : -reach)});
  }
  track.keys.push_back({kShakeSeconds, rest});
  return track;
}

Clip Shaking(const Node& bowl, float diameter) {
  const Node lid = bowl.Child(0);
  // Distances follow the dish's size: at a diameter of 200 the bowl moves 10 up and down and the
  // lid 4 sideways.
  return {Swinging(bowl, Property::kY, bowl.Position().y, diameter * 0.05F),
          Swinging(bowl, Property::kRotation, 0, 7),
          Swinging(lid, Property::kX, 0, diameter * 0.02F),
          {lid, Property::kY, {{0, 0}}},
          {lid, Property::kScale, {{0, 1}}},
          {lid, Property::kAlpha, {{0, 1}}}};
}

}  // namespace

Handle<Animator> AddBowl(const Node& parent, Vec2 at, const BowlSetup& setup) {
  const Vec2 size{setup.diameter, setup.diameter};
  const Node bowl = ui::Image(parent, "bowl", at, "bowl/dish", size).Owner();
  ui::Image(bowl, "lid", {0, 0}, "bowl/lid", size * kLidShare)->SetDepth(setup.lidDepth);
  bowl.AddChild("contents");

  Handle<Animator> animator = bowl.Add<Animator>();
  // The clips copy the bowl's present height into their keys, so it must already be in place. If
  // it were moved up or down later, a clip would pull it back.
  animator->AddClip(setup.shakeClip, Shaking(bowl, setup.diameter));
  animator->AddClip(setup.openClip, Lifting(bowl, setup.liftTo, true));
  animator->AddClip(kCoverClip, Lifting(bowl, setup.liftTo, false));
  animator->PlayWhen(kBowlReset, kCoverClip);
  return animator;
}

// Covering starts from the open pose, which would lift a lid that is down already.
void CoverBowl(Animator& bowl, std::string_view openClip) { bowl.SetBool(kBowlReset, bowl.ClipName() == openClip); }

}  // namespace zv
