/*
 * Shows one player's seat: names, money, labels, badges and the amounts that float up after a win
 * or loss. Setters store a value and write it to the seat's view, while most of the other methods
 * only start fades and moves on parts of that view. Methods that touch parts directly first test
 * the owner or the part, so a late call on a removed widget does nothing. Floating amounts are
 * removed by delayed sequences on the main scene, which the widget lists so that Destroy can stop
 * them.
 */
#include "games/tables/framework/player_controller.h"

#include "core/scene/scene_main.h"
#include "core/ui/pieces.h"
#include "core/util/format_money.h"
#include "core/util/utils_function.h"
#include "engine/motion/tween.h"

namespace zv {
namespace {

constexpr float kQuickFade = 0.1F;
constexpr float kSlowFade = 1;
constexpr float kLingerSeconds = 1;
constexpr float kDimmedAlpha = 0.6F;

constexpr int kAmountDepth = 15;
constexpr float kAmountStartScale = 0.5F;
constexpr float kAmountGrowSeconds = 0.1F;
constexpr float kAmountRiseDelay = 0.3F;
constexpr float kAmountRiseSeconds = 0.2F;

// The words are matched exactly, case included; one that is not listed counts as no action.
constexpr std::pair<std::string_view, const char*> kBadges[] = {
    {"fold", FishingGameScriptable::poker_txt_fold},
    {"call", FishingGameScriptable::poker_txt_call},
    {"check", FishingGameScriptable::poker_txt_check},
    {"raise", FishingGameScriptable::poker_txt_raise},
    {"allin", FishingGameScriptable::poker_txt_allin},
    {"bigblind", FishingGameScriptable::poker_txt_bigblind},
    {"smallblind", FishingGameScriptable::poker_txt_smallblind},
    {"ante", FishingGameScriptable::poker_txt_ante},
};

// Showing starts at once, while hiding starts after 1 second and is done at 1.1, with the old text
// still readable meanwhile. `faded` may be a parent of the label, so that its backing fades along
// with it.
void ShowLingering(const Node& faded, const Handle<Label>& label, bool visible, std::string_view text) {
  if (!label) return;
  if (visible) label->SetText(text);
  TweenAlpha(faded, visible ? 1 : 0, kQuickFade).Delay(visible ? 0 : kLingerSeconds);
}

}  // namespace

void PlayerController::SetNickName(std::string_view nickName) {
  // Stored before the owner test, so the nick can be read back even when there is no widget to
  // write it on.
  mNickName = nickName;
  if (!Owner()) return;
  m_View.nameStrip->GetLabel()->SetText(nickName);
  m_View.nameStrip->RunLabel();
}

void PlayerController::SetMoney(int64_t money) {
  mMoney = money;
  WriteMoney(money);
}

// Writes the label only. The money changes use it to show a new amount without touching `mMoney`,
// which SetMoney alone sets here.
void PlayerController::WriteMoney(int64_t money) const {
  if (m_View.money) m_View.money->SetText(Dotted(money));
}

void PlayerController::LoadAvatar(std::string_view avatar) {
  mAvatar = avatar;
  UtilsFunction::LoadSpriteImageFromUrl(avatar, m_View.avatar);
}

void PlayerController::SetVisibleLabel(bool visible, std::string_view str) const {
  ShowLingering(m_View.statusHolder, m_View.status, visible, str);
}

void PlayerController::ShowLabelCenter(bool visible, std::string_view str) const {
  ShowLingering(m_View.centre.Owner(), m_View.centre, visible, str);
}

// A change of zero still floats, as a plus amount; the Xóc Đĩa variant below leaves it out.
void PlayerController::ShowMoneyChange(int64_t new_money, int64_t delta_money, float dTimeRemove) {
  constexpr float kRise = 100;
  FloatAmount(delta_money, 1, kRise, dTimeRemove);
  WriteMoney(new_money);
}

void PlayerController::ShowMoneyChangeXocDia(int64_t new_money, int64_t delta_money, float dTimeRemove) {
  constexpr float kScale = 0.8F;
  constexpr float kRise = 20;
  constexpr float kBackingHeight = 38;
  constexpr float kBackingMargin = 26;
  // FloatAmount adds nothing without an owner, and the lines after it need the label it adds.
  if (delta_money != 0 && Owner()) {
    FloatAmount(delta_money, kScale, kRise, dTimeRemove);
    // So short a rise ends on the avatar, where bare digits are hard to read. A loss is written out in full.
    const Node amount = m_View.moneyChanges.Child(m_View.moneyChanges.ChildCount() - 1);
    // The text must already be set, since the backing follows its printed width: a width of 74
    // gives a backing of 100 by 38. It lies one depth below the digits.
    const Vec2 backing{amount.Get<Label>()->PrintedSize().x + kBackingMargin, kBackingHeight};
    ui::Decal(amount, "ui/pill", backing)->SetColor(ui::kInk.WithAlpha(0.85F)).SetDepth(kAmountDepth - 1);
  }
  WriteMoney(new_money);
}

void PlayerController::FloatAmount(int64_t delta, float scale, float rise, float seconds) {
  if (!Owner()) return;
  const Handle<Label> label = AddMoneyChangeLabel(m_View.moneyChanges, delta >= 0);
  label->SetText((delta >= 0 ? "+" : "") + FormatMoney::formatAddChar(delta, " ")).SetDepth(kAmountDepth);
  const Node amount = label.Owner().SetScale(kAmountStartScale).SetActive(true);
  TweenScale(amount, scale, kAmountGrowSeconds);
  TweenPosition(amount, amount.Position() + Vec2{0, rise}, kAmountRiseSeconds).Delay(kAmountRiseDelay);
  // Listed so that the removal can be stopped with the seat. The closure holds the amount's node
  // and not this widget.
  m_ListCoroutine.Add(
      SceneMain::Instance().StartInnerCoroutine(SceneMain::DelayAction(seconds, [amount] { amount.Destroy(); })));
}

void PlayerController::ShowNotifyLabel(int indexValue, bool visible, std::string_view text, float dTimeTween) const {
  if (!Owner()) return;
  // An index of -1 also picks the second notice, so showing with -1 fades that one in with the
  // text it already has.
  const Handle<Label>& chosen = m_View.notices[indexValue == 0 ? 0 : 1];
  if (indexValue != -1) chosen->SetText(text);
  if (visible) {
    TweenAlpha(chosen.Owner(), 1, kSlowFade);
  } else {
    // `dTimeTween` delays only the hiding; showing ignores it.
    for (const Handle<Label>& notice : m_View.notices) TweenAlpha(notice.Owner(), 0, kQuickFade).Delay(dTimeTween);
  }
}

void PlayerController::ShowResult(bool won, std::optional<std::string_view> text, bool visible) const {
  if (!Owner()) return;
  const Handle<Label>& chosen = won ? m_View.win : m_View.loss;
  // No text means the label keeps what it says, which is different from an empty text.
  if (text) chosen->SetText(*text);
  if (visible) {
    TweenAlpha(chosen.Owner(), 1, kSlowFade);
  } else {
    // Both are hidden whatever `won` says, so a caller need not know which one was showing.
    for (const Handle<Label>& label : {m_View.win, m_View.loss}) TweenAlpha(label.Owner(), 0, kQuickFade);
  }
}

void PlayerController::ShowPokerLabelTop(std::string_view str) const {
  if (!Owner()) return;
  // A word that is not found gives the end of the array, which must not be read, so the picture is
  // set only for a real action. The badge and the nick are never both active.
  const auto* badge = std::ranges::find(kBadges, str, [](const auto& entry) { return entry.first; });
  const bool isAction = badge != std::end(kBadges);
  if (isAction) m_View.badge->SetPicture(badge->second);
  m_View.badge.Owner().SetActive(isAction);
  m_View.nameStrip->GetLabel().Owner().SetActive(!isAction);
}

void PlayerController::SetHightLight(bool isHightLight) {
  isHightLightPoker = isHightLight;
  // Fades do not cancel each other, so an earlier one on the whole widget is removed first.
  // Otherwise dimming right after lighting up would leave two fades pulling towards 0.6 and 1.
  RemoveTweens(Owner(), TweenKind::kAlpha);
  TweenAlpha(Owner(), isHightLight ? 1 : kDimmedAlpha, kQuickFade);
}

void PlayerController::ShowEmotion(std::string_view emotion) const {
  if (m_View.emotion) m_View.emotion->ShowEmotion(emotion);
}

void PlayerController::Destroy() {
  Owner().Destroy();
  // Removals of floating amounts that are still waiting would otherwise run on the main scene
  // after the seat has gone.
  ResetAllCoroutine();
}

// The root node comes first because BuildSeat fills it with the parts, and the controller is then
// added to that same node. Destroying its owner thus takes the whole seat away.
Handle<PlayerController> AddSeat(const Node& parent, std::string_view name, Vec2 at) {
  const Node root = parent.AddChild(name, at);
  return root.Add<PlayerController>(BuildSeat(root));
}

}  // namespace zv
