// Where a lower layer calls a higher one. app/ fills these; an empty slot does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/scene/create_instance.h"
#include "engine/draw/image.h"
#include "platform/net/game_client.h"

namespace zv {

template <class... Args>
class Slot {
 public:
  Slot& operator=(std::function<void(Args...)> target) {
    m_Target = std::move(target);
    return *this;
  }
  void operator()(Args... args) const {
    if (m_Target) m_Target(args...);
  }

 private:
  std::function<void(Args...)> m_Target;
};

template <class... InitArgs>
struct ScreenSlots {
  template <class Controller>
  void Bind() {
    Init = [](InitArgs... args) { Controller::Instance().Init(args...); };
    Update = [](float delta) { Controller::Instance().Update(delta); };
    Destroy = [] { Controller::Instance().Destroy(); };
  }

  Slot<InitArgs...> Init;
  Slot<float> Update;
  Slot<> Destroy;
};

using GameSlots = ScreenSlots<const Room&>;

struct MiniGameSlots {
  Slot<> Open;  // as if its button in the menu were tapped
  Slot<float> Update;
  Slot<> Destroy;  // without refreshing the balance
};

struct Slots : CreateInstance<Slots> {
  ScreenSlots<> login;
  ScreenSlots<int> lobby;

  GameSlots solo, arena, puzzle;
  GameSlots tldl, tlmn, sam, baCay, poker, xocDia;
  GameSlots fishing;
  Slot<int /*seat*/, int64_t /*money*/> SetFishingMoney;

  struct {
    Slot<> Init;
    Slot<float> Update;
  } miniGameMenu;
  MiniGameSlots taiXiu, miniPoker, slotMachine, bauCua, easterEgg;
  Slot<int, int, int /*the dice*/, int64_t /*moneyWin*/> ShowBauCuaWin;

  struct {
    Slot<> Init;
    Slot<const std::string&> SetLbLuotQuay;
    Slot<int /*item*/, int64_t /*money*/> SpinPlay;
    Slot<> Destroy;
  } wheel;

  struct {
    Slot<> Init;
    Slot<> HideBannerAd;
    Slot<> ShowInterstitial;
  } ads;

  Slot<const std::string& /*message*/, int /*step*/> addNotify;

  std::function<Image()> captureScreen;
};

}  // namespace zv
