/*
 * Scatters coins around a point, draws them to a target and then reports the landing. Both entry
 * points call Burst and then start Fly, and differ only in the callback that Fly runs at the end.
 * Burst clears isFree and Fly sets it again, which tells FishObjectPool when the effect may be
 * reused.
 */
#include "core/effects/coin_effect.h"

#include "core/net/connector.h"
#include "core/scene/slots.h"
#include "core/ui/pieces.h"
#include "engine/motion/tween.h"
#include "engine/scene/stage.h"

namespace zv {
namespace {

constexpr int kMostCoins = 35;
constexpr int kWidestSpread = 70;
constexpr float kSpreadPerCoin = 1.5F;
constexpr float kBurstSeconds = 0.2F;
constexpr float kLagPerCoin = 0.02F;
constexpr float kLongestFlight = 1;
constexpr float kLandedScale = 0.2F;
constexpr float kBlinkSeconds = 0.5F;
constexpr int kBlinks = 4;

}  // namespace

int CoinEffect::GetMaxCoin(int type) {
  // From each type up to the next.
  constexpr std::pair<int, int> kCoinsFrom[] = {{2, 4},   {5, 5},   {7, 7},   {10, 8},  {12, 10}, {15, 15}, {17, 18},
                                                {20, 20}, {25, 24}, {26, 26}, {27, 28}, {28, 30}, {29, 35}, {30, 28}};
  int count = 2;
  // The rows ascend by type and the last one reached wins: type 11 passes 2, 5, 7 and 10 and gives
  // 8. Types below 2 keep the starting 2.
  for (const auto& [first, coinCount] : kCoinsFrom) {
    if (type >= first) count = coinCount;
  }
  return count;
}

void CoinEffect::InitMoveToDes(Vec2 posInit, Vec2 pDes, int scaleType, float waitMoveToDes) {
  Burst(posInit, scaleType);
  Owner().Start(Fly(pDes, waitMoveToDes, [] { Connector::Instance().m_Response.Append("update_money_now"); }));
}

void CoinEffect::Init(Vec2 posInit, Vec2 pDes, int seat, int64_t money, int fishType, float waitMoveToDes) {
  Burst(posInit, fishType);
  Owner().Start(Fly(pDes, waitMoveToDes, [seat, money] { Slots::Instance().SetFishingMoney(seat, money); }));
}

void CoinEffect::Burst(Vec2 from, int type) {
  isFree = false;
  Owner().SetActive(true).SetWorldPosition(from);
  const int count = GetMaxCoin(type);
  // Fewer coins scatter less widely: 35 give 70, and 2 give -49 + 70 = 21, so the range stays
  // positive.
  const int spread = static_cast<int>(static_cast<float>(count - kMostCoins) * kSpreadPerCoin) + kWidestSpread;
  for (int i = 0; i < std::ssize(coins); ++i) {
    // Coins beyond the count are switched off, and Fly skips them by the same test.
    if (!coins[i].SetActive(i < count).Active()) continue;
    // An earlier flight left the coins shrunken at its target, so both values are set afresh.
    coins[i].SetPosition({0, 0}).SetScale(RandomFloat(0.5F, 1));
    const int x = RandomInt(-spread, spread);
    const int y = RandomInt(-spread, spread);
    TweenPosition(coins[i], Vec2(x, y), kBurstSeconds).Eased(Ease::kOutQuad);
  }
}

Sequence CoinEffect::Fly(Vec2 posDes, float wait, std::function<void()> onLanded) {
  co_await Seconds(wait);
  float seconds = wait;
  for (size_t i = 0; i < coins.size(); ++i) {
    // The lag adds up, so later coins fly longer: after a wait of 0.5 the times are 0.5, 0.52,
    // 0.56, 0.62, up to 1. Inactive coins add to the sum too.
    seconds = std::min(seconds + kLagPerCoin * static_cast<float>(i), kLongestFlight);
    if (!coins[i].Active()) continue;
    TweenScale(coins[i], kLandedScale, seconds).Eased(Ease::kOutQuad);
    TweenWorldPosition(coins[i], posDes, seconds).Eased(Ease::kOutQuad);
  }
  for (const Node& blink : blinks) TweenScale(blink, 0.0F, kBlinkSeconds);
  // `seconds` now holds the last and longest time, so the callback runs once the coins have
  // arrived.
  co_await Seconds(seconds);

  onLanded();
  for (const Node& coin : coins) coin.SetActive(false);
  isFree = true;
  Owner().SetPosition(kParkingPlace).SetActive(false);
}

void BuildCoinEffect(const Node& root) {
  root.Add<Panel>(ui::kEffectDepth);
  std::vector<Node> coins;
  std::vector<Node> blinks;
  // As many as the largest count in GetMaxCoin, so Burst only has to switch coins on and off.
  for (int i = 0; i < kMostCoins; ++i) coins.push_back(ui::Image(root, "coin", {0, 0}, "ui/coin", {46, 46}).Owner());
  for (int i = 0; i < kBlinks; ++i) {
    // Four places on a circle of radius 44, at 20, 110, 200 and 290 degrees.
    const Vec2 at = Direction(20 + 360.0F / kBlinks * static_cast<float>(i)) * 44.0F;
    blinks.push_back(ui::Image(root, "blink", at, "ui/sparkle", {36, 36}).Owner());
  }
  root.Add<CoinEffect>(std::move(coins), std::move(blinks));
}

}  // namespace zv
