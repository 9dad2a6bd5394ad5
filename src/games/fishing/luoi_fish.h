// The net that opens for a moment where a bullet has hit.
#pragma once

#include <utility>

#include "core/effects/pooled.h"
#include "engine/widgets/sprite.h"

namespace zv {

class LuoiFish : public Pooled {
 public:
  explicit LuoiFish(Handle<Sprite> sprite) : img(std::move(sprite)) {}

  // At a world position, with the look of gun `id`.
  void Init(Vec2 position, int id);
  // Shrinks away, and then returns to the pool.
  void SetInActive();
  void SetInAvtive();

 private:
  void OnFrame(float delta) override;

  Handle<Sprite> img;
  float countTime = 0;
};

}  // namespace zv
