// Tries the fish templates out: it fills the pools, and on request makes fifty more fish, one a frame.
#pragma once

#include "core/effects/fish_object_pool.h"
#include "core/scene/templates.h"
#include "engine/scene/stage.h"

namespace zv {

class TestInstanceFish : public Component {
 public:
  static constexpr int kFishToMake = 50;

  Sequence CreateFish() {
    while (idFish < kFishToMake) {
      co_await NextFrame();
      Instantiate("Fish" + std::to_string(RandomInt(1, kFishTypes + 1)), Owner()).SetPosition(kParkingPlace);
      ++idFish;
    }
  }

  int idFish = 0;

 private:
  void OnStart() override {
    idFish = 0;
    FishObjectPool::Instance().Init(Owner());
  }
};

}  // namespace zv
