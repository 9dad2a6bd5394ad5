// The prize wheel, a popup that the server opens. The server also picks the sector; the wheel only turns to it.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/scene/create_instance.h"
#include "engine/widgets/label.h"

namespace zv {

class WheelBehaviour : public Component {
 public:
  static constexpr int kSectors = 8;
  // Anticlockwise from the pointer, so that turning the wheel back by this much brings the sector under it.
  static constexpr float SectorAngle(int sector) { return 360.0F / kSectors * static_cast<float>(sector); }

  void SetInfoWheel();
  void SetLbLuotQuay(std::string_view value) const { lbLuotQuay->SetText(value); }
  void SpinWheel() const;
  static void CloseSpinWheel();
  // `money` is the balance after the spin. A sector that the wheel does not have only applies it.
  void SpinPlay(int id, int64_t money);

  std::vector<Handle<Label>> listItemLb;
  Handle<Label> lbLuotQuay;
  Node wheel;

 private:
  void OnFrame(float delta) override;
  void ShowResult();

  bool _isStarted = false;
  float _startAngle = 0;
  float _finalAngle = 0;
  float _currentLerpRotationTime = 0;
  int idResult = 0;
  int64_t moneyFinal = 0;
};

// The popup that counts the prize up and then removes itself.
class WheelWinMoney : public Component {
 public:
  explicit WheelWinMoney(Handle<Label> amount) : labelMoney(std::move(amount)) {}

  void ShowResult(int moneyWin) const { Owner().Start(ShowEffectMoneyLabel(moneyWin)); }

 private:
  Sequence ShowEffectMoneyLabel(int moneyWin) const;

  Handle<Label> labelMoney;
};

class WheelSpinController : public CreateInstance<WheelSpinController> {
 public:
  void Init();
  void SpinPlay(int id, int64_t money) const;
  void SetLbLuotQuay(std::string_view value) const;
  void Destroy() const;

 private:
  Handle<WheelBehaviour> wheelBehaviour;
};

void BuildWheelPanel(const Node& root);
void BuildWheelWinMoneyPanel(const Node& root);

}  // namespace zv
