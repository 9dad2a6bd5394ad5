/*
 * Rolls four items down a column and brings them to rest on the dealt symbols. OnFrame cuts a
 * frame into short steps, and Step hands each to the current phase: rolling, overshooting or
 * settling. While rolling, an item that drops out at the bottom returns to the top with a new
 * picture, and the pass ends when item 0 does so.
 */
#include "games/minigames/shell/reel.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/ui/pieces.h"
#include "engine/motion/tween.h"
#include "engine/scene/stage.h"

namespace zv {
namespace {

// In units and seconds.
constexpr float kAcceleration = 5000;
constexpr float kStartSpeed = 200;
constexpr float kLeastSpeed = 500;
constexpr float kMostSpeed = 10000;
constexpr float kSettleRate = 12;
constexpr float kCloseEnough = 2;
// A long frame is rolled in pieces, so that no symbol skips its turn at the top.
constexpr float kLongestStep = 1.0F / 59;
constexpr int kMiddleItem = 2;

constexpr float kShakeScale = 1.05F;
constexpr float kSwellSeconds = 0.1F;
constexpr float kShrinkSeconds = 0.8F;
struct Swing {
  float degrees;
  float seconds;
};
constexpr Swing kSwings[] = {{12, 0.1F}, {0, 0.2F}, {12, 0.2F}, {-12, 0.2F}, {0, 0.1F}};

Sequence Rock(Node symbol, Node frame) {
  frame.SetActive(true);
  co_await TweenScale(symbol, kShakeScale, kSwellSeconds).Eased(Ease::kOutQuad);
  for (const Swing& swing : kSwings) co_await TweenRotation(symbol, swing.degrees, swing.seconds).Eased(Ease::kOutQuad);
  co_await TweenScale(symbol, 1, kShrinkSeconds).Eased(Ease::kOutQuad);
  frame.SetActive(false);
}

}  // namespace

SymbolSet::SymbolSet(std::string_view folder, int count) {
  for (int id = 0; id < count; ++id) m_Pictures.emplace_back(fmt::format("{}/{}", folder, id));
}

int SymbolSet::RandomId() const { return RandomInt(0, static_cast<int>(m_Pictures.size())); }

Reel::Reel(SymbolSet symbols, float pitch)
    : m_Symbols(std::move(symbols)), m_Pitch(pitch), m_Overshoot(std::floor(pitch / 3)) {}

void Reel::OnCreate() {
  for (int i = 0; i < std::ssize(listItem); ++i) {
    const Node item = listTrf.emplace_back(Owner().AddChild("item", {0, Home(i)}));
    m_Pictures.push_back(ui::Image(item, "symbol", {0, 0}, m_Symbols[m_Symbols.RandomId()], Vec2(m_Pitch)));
    ui::Image(item, "frame", {0, 0}, "minigames/symbol_frame", Vec2(m_Pitch)).Owner().SetActive(false);
  }
}

void Reel::StartRoll(int max_roll) {
  if (!CanRoll()) return;
  // Half the passes speed up and half brake: 3 makes 6, and EndPass turns gravity round after the
  // third. It takes at least 1, or countRoll never meets its end.
  maxRoll = 2 * max_roll;
  countRoll = 0;
  gravity = kAcceleration;
  velocity = kStartSpeed;
  mRollSlotState = RollSlotState::kRolling;
  for (const Node& item : listTrf) item.Child(1).SetActive(false);
}

void Reel::SetLineItem(const Items& items) {
  listItem = items;
  // Too late to roll them in.
  if (mRollSlotState > RollSlotState::kRolling) ShowFinalSymbols();
}

void Reel::Shake(int row) {
  // Item 0 waits above the window, so row 0 is item 1. Rows run from 0 to 2.
  const Node& item = listTrf.at(row + 1);
  m_Shakes[row].Stop();
  m_Shakes[row] = item.Start(Rock(item.Child(0), item.Child(1)));
}

void Reel::OnFrame(float delta) {
  const int steps = static_cast<int>(std::ceil(delta / kLongestStep));
  for (int i = 0; i < steps && !CanRoll(); ++i) Step(delta / static_cast<float>(steps));
}

void Reel::Step(float seconds) {
  if (mRollSlotState == RollSlotState::kRolling) {
    Roll(seconds);
  } else if (mRollSlotState == RollSlotState::kOvershooting) {
    if (Approach(m_Overshoot, seconds)) mRollSlotState = RollSlotState::kSettling;
  } else if (Approach(0, seconds)) {
    mRollSlotState = RollSlotState::kIdle;
    PlaySound("slot_line_stop");
  }
}

void Reel::Roll(float seconds) {
  // The floor keeps a braking reel moving, so that it still gets through its last pass.
  velocity = std::clamp(velocity + gravity * seconds, kLeastSpeed, kMostSpeed);
  for (int i = 0; i < std::ssize(listTrf) && mRollSlotState == RollSlotState::kRolling; ++i) {
    const float y = listTrf[i].Position().y - (velocity * seconds + gravity * seconds * seconds / 2);
    // The homes lie at 2, 1, 0 and -1 pitches, so the lowest item wraps first and item 0 last,
    // when the others are back near their homes.
    const bool wraps = y < -m_Overshoot - 2 * m_Pitch;
    listTrf[i].SetY(wraps ? Home(0) : y);
    if (!wraps) continue;
    // Only the last pass brings in the dealt symbols: the sixth of 6, while countRoll is 5.
    m_Pictures[i]->SetPicture(m_Symbols[countRoll == maxRoll - 1 ? listItem[i] : m_Symbols.RandomId()]);
    if (i == 0) EndPass();
  }
}

void Reel::EndPass() {
  if (++countRoll == maxRoll / 2) gravity = -gravity;
  if (countRoll == maxRoll) {
    mRollSlotState = RollSlotState::kOvershooting;
    // Sets all four again, as SetLineItem may have changed them after some had wrapped.
    return ShowFinalSymbols();
  }
  // Takes out the drift that a pass leaves, so that it does not add up over the roll.
  for (int i = 0; i < std::ssize(listTrf); ++i) listTrf[i].SetY(Home(i));
}

bool Reel::Approach(float drop, float seconds) {
  for (int i = 0; i < std::ssize(listTrf); ++i) {
    listTrf[i].SetY(std::lerp(listTrf[i].Position().y, Home(i) - drop, Clamp01(kSettleRate * seconds)));
  }
  // The middle item's home is 0, so its distance from -drop stands for the whole reel.
  return std::abs(listTrf[kMiddleItem].Position().y + drop) < kCloseEnough;
}

void Reel::ShowFinalSymbols() {
  for (size_t i = 0; i < listItem.size(); ++i) m_Pictures[i]->SetPicture(m_Symbols[listItem[i]]);
}

}  // namespace zv
