// The own seat's skill bar: freeze, lock and auto fire, and the boards of the emotions and of the shop.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace zv {

// Emotions 1 to 5 travel as "emo_1" to "emo_5"; everything else is emotion 0.
inline constexpr int kFishingEmotions = 5;
std::string FishingEmotionName(int number);
int FishingEmotionNumber(std::string_view name);

struct SkillBarView {
  Node onAuto;
  Node offAuto;
  Handle<Label> labelForzen;
  Handle<Label> labelLock;
  Handle<Sprite> timeForzen;
  Handle<Sprite> timeLocktarget;
  Node boardChat;
  Node boardShop;
};

class SkillManager : public Component, private SkillBarView {
 public:
  explicit SkillManager(SkillBarView view) : SkillBarView(std::move(view)) {}

  void UpdateIconAuto() const;
  void UpdateNumberSkill() const;

  // An item is taken off at once, so that a second tap cannot spend it again; its label waits for the reply.
  static void ForzenOnClick();
  static void LockTargetOnClick();
  void AutoShotOnClick() const;
  void ButtonChatOnClick() const;
  // The icon is named by its emotion's number.
  void IconChatOnClick(const Node& go) const;
  void ButtonShopOnClick() const;

 private:
  void OnEnable() override { UpdateIconAuto(); }
  void OnFrame(float delta) override;
};

}  // namespace zv
