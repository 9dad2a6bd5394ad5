// The parts of one occupied seat, and the template that makes them.
#pragma once

#include "core/ui/emotions.h"
#include "core/ui/marquee.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"

namespace zv {

// A seat covers 124 × 134 units around its node: the avatar above, the name plate below.
inline constexpr Vec2 kSeatSize{124, 134};
inline constexpr Vec2 kSeatAvatarAt{0, 25};
// Where the status line and the notices stand: above the avatar, clear of the crown and of a result or an amount
// over the face; or, for a seat with no room above it, to its left, clear of those too.
inline constexpr Vec2 kSeatTagAbove{0, 96};
inline constexpr Vec2 kSeatTagBeside{-145, kSeatAvatarAt.y};

struct SeatView {
  Handle<LabalRunCenterScroll> nameStrip;  // 0
  Handle<Label> money;                     // 1
  Node avatar;                             // 2/0
  Handle<Slider> timer;                    // 3
  Node host;                               // 4
  Node statusHolder;                       // 5/0
  Handle<Label> status;                    // 5/0/0
  Node moneyChanges;                       // 5/1
  Handle<Label> win, loss;                 // 5/2/0, 5/2/1
  Handle<Label> notices[2];                // 5/3/0, 5/3/1
  Handle<Sprite> badge;                    // 5/4/0
  Handle<Label> centre;                    // 5/5/0
  Handle<EmotionController> emotion;       // 7
};

SeatView BuildSeat(const Node& root);
// Moves the status line and both notices.
void PlaceSeatTags(const SeatView& seat, Vec2 at);
// A hidden, empty label for a gain or a loss.
Handle<Label> AddMoneyChangeLabel(const Node& holder, bool gain);

}  // namespace zv
