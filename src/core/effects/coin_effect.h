// A burst of coins that flies from where money was won to the player's balance.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/effects/pooled.h"

namespace zv {

class CoinEffect : public Pooled {
 public:
  CoinEffect(std::vector<Node> coinSprites, std::vector<Node> blinkSprites)
      : coins(std::move(coinSprites)), blinks(std::move(blinkSprites)) {}

  // Positions are world positions. When the coins land, "update_money_now" is queued.
  void InitMoveToDes(Vec2 posInit, Vec2 pDes, int scaleType, float waitMoveToDes);
  // The fishing form: when the coins land, the seat's label is set to `money`.
  void Init(Vec2 posInit, Vec2 pDes, int seat, int64_t money, int fishType, float waitMoveToDes);

  static int GetMaxCoin(int type);

 private:
  void Burst(Vec2 from, int type);
  Sequence Fly(Vec2 posDes, float wait, std::function<void()> onLanded);

  std::vector<Node> coins;
  std::vector<Node> blinks;
};

void BuildCoinEffect(const Node& root);

}  // namespace zv
