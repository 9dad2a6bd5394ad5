// Pools of fish, bullets, nets and money effects, so that a busy screen creates nothing while it plays.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/effects/coin_effect.h"
#include "core/effects/money_effect.h"
#include "core/effects/pooled.h"
#include "core/scene/create_instance.h"

namespace zv {

inline constexpr int kFishTypes = 32;
inline constexpr int kBulletTypes = 5;

// The objects live under the parent that the screen gives, and go with it. Taking one does not make it busy: the
// caller starts it at once. `isCreatePool` makes a new one even if one is free.
class FishObjectPool : public CreateInstance<FishObjectPool> {
 public:
  // Everything, for the fishing table; only the effects, for the quiz and the puzzle.
  void Init(const Node& trfParent);
  void InitMIVOEffect(const Node& trfParent);

  // The fishing game names its own types: GetFishById<FishNode>(3).
  template <class Fish>
  Handle<Fish> GetFishById(int fish_type, bool isCreatePool = false) {
    return Take<Fish>(fishs.at(fish_type), "Fish", fish_type, isCreatePool);
  }
  template <class Bullet>
  Handle<Bullet> GetBulletById(int bulletType, bool isCreatePool = false) {
    return Take<Bullet>(bullets.at(bulletType), "bullet_", bulletType, isCreatePool);
  }
  template <class Net>
  Handle<Net> GetLuoi(bool isCreatePool = false) {
    return Take<Net>(luois, "luoi", kUntyped, isCreatePool);
  }

  Handle<MoneyEffect> GetMoneyEffect(bool isCreatePool = false);
  Handle<MoneyEffect> GetMoneyEffectLose(bool isCreatePool = false);
  Handle<CoinEffect> GetCoinEffect(bool isCreatePool = false);

 private:
  using Pool = std::vector<Handle<Pooled>>;
  static constexpr int kUntyped = -1;

  template <class T>
  Handle<T> Take(Pool& pool, std::string_view templateName, int type, bool create) {
    return Handle<T>(&dynamic_cast<T&>(TakeAny(pool, templateName, type, create)));
  }
  Pooled& TakeAny(Pool& pool, std::string_view templateName, int type, bool create);

  Node mParent;
  std::array<Pool, kFishTypes> fishs;
  std::array<Pool, kBulletTypes> bullets;
  Pool luois;
  Pool moneyEffects;
  Pool moneyEffectsLose;
  Pool coinEffects;
};

// The reward of the quiz and of the puzzle: a full burst of coins flies from `from` to the purse, the amount rises
// beside it, and the sequence ends a while later.
Sequence PayIntoPurse(Vec2 from, Node purse, Node amountAt, int64_t amount);

}  // namespace zv
