/*
 * Keeps ready-made objects in lists, one for each fish and bullet type and one for each other
 * kind. The getters all end in TakeAny, which returns an object marked isFree or adds a new one,
 * so a list grows with demand until it is next reset. The Init methods fill the lists through the
 * same getters, and PayIntoPurse draws its coins and amount from them.
 */
#include "core/effects/fish_object_pool.h"

#include "core/audio/audio_manager.h"
#include "core/scene/templates.h"
#include "core/util/format_money.h"

namespace zv {
namespace {

constexpr int kOfEachType = 10;
constexpr int kOfEachEffect = 20;

// The type for which GetMaxCoin gives its largest count, 35; type 30 would give only 28.
constexpr int kFullBurst = 29;
constexpr float kCoinsHover = 0.5F;
// The hover of 0.5 s plus the longest flight of 1 s, so the amount appears as the coins land.
constexpr float kCoinsToAmount = 1.5F;
constexpr float kAmountLingers = 2;

}  // namespace

void FishObjectPool::Init(const Node& trfParent) {
  mParent = trfParent;
  // The old objects belong to the former parent, so their handles are dropped before the lists are
  // filled again.
  fishs = {};
  bullets = {};
  luois.clear();
  // The remainder deals the types out in turn: 320 rounds make ten of each of the 32.
  for (int i = 0; i < kOfEachType * kFishTypes; ++i) GetFishById<Pooled>(i % kFishTypes, true);
  for (int i = 0; i < kOfEachType * kBulletTypes; ++i) GetBulletById<Pooled>(i % kBulletTypes, true);
  for (int i = 0; i < kOfEachEffect; ++i) GetLuoi<Pooled>(true);
  InitMIVOEffect(trfParent);
}

void FishObjectPool::InitMIVOEffect(const Node& trfParent) {
  mParent = trfParent;
  moneyEffects.clear();
  moneyEffectsLose.clear();
  coinEffects.clear();
  for (int i = 0; i < kOfEachEffect; ++i) {
    GetMoneyEffect(true);
    GetMoneyEffectLose(true);
    GetCoinEffect(true);
  }
}

Handle<MoneyEffect> FishObjectPool::GetMoneyEffect(bool isCreatePool) {
  return Take<MoneyEffect>(moneyEffects, "MoneyEffect", kUntyped, isCreatePool);
}

Handle<MoneyEffect> FishObjectPool::GetMoneyEffectLose(bool isCreatePool) {
  return Take<MoneyEffect>(moneyEffectsLose, "MoneyEffectLose", kUntyped, isCreatePool);
}

Handle<CoinEffect> FishObjectPool::GetCoinEffect(bool isCreatePool) {
  return Take<CoinEffect>(coinEffects, "CoinEffect", kUntyped, isCreatePool);
}

// The templates of typed objects are numbered from 1.
Pooled& FishObjectPool::TakeAny(Pool& pool, std::string_view templateName, int type, bool create) {
  for (const Handle<Pooled>& object : pool) {
    // While the lists are being filled, a free object must not be returned, or each call would
    // find the first one again. An empty handle is passed over before isFree is read.
    if (!create && object && object->isFree) return *object;
  }
  const Node node =
      Instantiate(std::string(templateName) + (type == kUntyped ? "" : std::to_string(type + 1)), mParent);
  Pooled& object = *pool.emplace_back(node.SetPosition(kParkingPlace).SetActive(false).Get<Pooled>());
  if (type != kUntyped) object.SetPooledType(type);
  return object;
}

Sequence PayIntoPurse(Vec2 from, Node purse, Node amountAt, int64_t amount) {
  FishObjectPool& pool = FishObjectPool::Instance();
  pool.GetCoinEffect()->InitMoveToDes(from, purse.WorldPosition(), kFullBurst, kCoinsHover);
  PlaySound("coin_init");
  co_await Seconds(kCoinsToAmount);
  // The position is read only after the wait, so the node must still exist by then.
  pool.GetMoneyEffect()->Init(amountAt.WorldPosition(), "+" + Dotted(amount));
  PlaySound("coin_add");
  co_await Seconds(kAmountLingers);
}

}  // namespace zv
