#include "games/betting/bacay/bacay_view.h"

#include "core/ui/pieces.h"
#include "engine/motion/tween.h"
#include "games/tables/framework/table_view.h"

namespace zv::bacay {
namespace {

constexpr Vec2 kButtonSize{196, 66};
constexpr Vec2 kButtonAt{520, -300};
constexpr Vec2 kRaiseBoardAt{244, -284};
// Beside the start countdown in the middle, which the last match's timer may outlast, and clear of the pots.
constexpr Vec2 kPhaseTimerAt{165, 60};

// Within a seat. Amounts rise from there to just above the cards.
constexpr Vec2 kUnderPlate{0, -76};
constexpr Vec2 kCrownAt{38, 62};
constexpr Vec2 kAmountsFrom{0, -12};
constexpr Vec2 kEmotionButtonAt{-94, -96};
// The player's own cards are large and spread up to 140 units either way, so the own seat stands beside them.
constexpr Vec2 kOwnSeatAside{-250, 0};
constexpr Vec2 kOwnEmotionButtonAt{-68, 28};
// Clear of a row of cards, which reaches 65 units either way.
constexpr float kAvatarBesideCards = 110;

void MoveContent(const Node& seat, Vec2 by) {
  for (const Node& part : seat.Children()) part.SetPosition(part.Position() + by);
  const Handle<Sprite> plate = seat.Get<Sprite>();
  plate->SetOffset(plate->Bounds().Centre() + by);
}

}  // namespace

View BuildView(const Node& part, const Node& phaseTimer) {
  View view;
  phaseTimer.SetPosition(kPhaseTimerAt);
  ui::Decal(part, "bacay/print", {}, {0, -50});
  ReservePosition(part, "pot_template");

  const Node controls = part.AddChild("controls");
  controls.Add<Panel>(kTableControlsDepth);
  view.bet = ui::GoldButton(controls, "bet", kButtonAt, kButtonSize, "Cược");
  view.raiseBoard = RaiseBoard(controls, kRaiseBoardAt, "Tiền cược");
  view.reveal = ui::PillButton(controls, "reveal", kButtonAt, kButtonSize, "Mở Bài", ui::Tone::kJade);
  for (const Node& control : controls.Children()) control.SetActive(false);
  return view;
}

void MakeRoomForCards(const SeatView& seat, bool own) {
  seat.centre.Owner().SetPosition(kUnderPlate);
  seat.host.SetPosition(kCrownAt);
  seat.moneyChanges.SetPosition(kAmountsFrom);
  seat.emotion.Owner().Find("emotion_button").SetPosition(own ? kOwnEmotionButtonAt : kEmotionButtonAt);
  if (own) MoveContent(seat.money.Owner().Parent(), kOwnSeatAside);
}

void PutAvatarBesideCards(const SeatView& seat, Vec2 slot, bool beside) {
  constexpr float kSlideSeconds = 0.2F;
  const Vec2 aside{beside ? (slot.x > 0 ? kAvatarBesideCards : -kAvatarBesideCards) : 0, 0};
  for (const Node& part : {seat.avatar.Parent(), seat.timer.Owner(), seat.emotion.Owner()}) {
    TweenPosition(part, kSeatAvatarAt + aside, kSlideSeconds);
  }
  TweenPosition(seat.host, kCrownAt + aside, kSlideSeconds);
}

}  // namespace zv::bacay
