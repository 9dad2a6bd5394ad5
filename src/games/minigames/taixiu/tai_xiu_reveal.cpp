// From the throw to the result: the bowl shakes, the player may drag it off the dice, and the winning side blinks.

#include "core/audio/audio_manager.h"
#include "core/ui/pieces.h"
#include "core/util/format_money.h"
#include "engine/motion/tween.h"
#include "games/minigames/taixiu/tai_xiu_controller.h"

namespace zv {
namespace {

// Sums from 11 to 18 are Tài and those from 3 to 10 Xỉu: 4+3+4 is 11 and wins for Tài, 4+3+3 is 10
// and wins for Xỉu.
constexpr int kLeastTai = 11;
constexpr float kShakeSeconds = 2.05F;
constexpr float kSqueezeSeconds = 7;
constexpr float kBlinkSeconds = 0.15F;
// How long the winner blinks after a squeeze, and without one.
constexpr float TIME_SHOW_RESULT = 4;
constexpr float kTimeShowPlainResult = 7;

constexpr Vec2 kAmountBacking{280, 56};

// Takes over the node and destroys it at the end, so the caller must not use it afterwards. The
// amount grows from half size in 0.1 s, rises 100 units between 0.3 s and 0.5 s, then stands still
// until 3.5 s.
Sequence FloatUp(Node amount) {
  constexpr float kStartScale = 0.5F;
  constexpr float kGrowSeconds = 0.1F;
  constexpr Vec2 kRise{0, 100};
  constexpr float kRiseDelay = 0.3F;
  constexpr float kRiseSeconds = 0.2F;
  constexpr float kLifeSeconds = 3.5F;
  TweenScale(amount.SetScale(kStartScale), 1, kGrowSeconds);
  TweenPosition(amount, amount.Position() + kRise, kRiseSeconds).Delay(kRiseDelay);
  co_await Seconds(kLifeSeconds);
  amount.Destroy();
}

}  // namespace

void MiniTaiXiuController::BtNanOnClick() {
  PlayClick();
  if (mGameState != StateTaiXiu::MATCH_PLAYING) return Say(kWaitForNextSession);
  isNan = !isNan;
  m_View.squeezeSwitch.Get<Sprite>()->SetPicture(isNan ? FishingGameScriptable::btTaiXiuNan2
                                                       : FishingGameScriptable::btTaiXiuNan1);
}

Sequence MiniTaiXiuController::bowlAction() {
  m_View.bowl.SetPosition({0, 0});
  m_View.shake->Rewind();
  m_View.shake.Owner().SetActive(true);
  isRunAnimi = true;
  co_await Seconds(kShakeSeconds);
  m_View.shake.Owner().SetActive(false);
  isRunAnimi = false;
  // Read after the wait, so a switch flipped during the shake still decides which way the result
  // comes out.
  if (isNan) {
    m_View.bowl.SetActive(true);
    timeOutNan = kSqueezeSeconds;
    showResultNan();
  } else {
    showResult();
  }
}

// Ends the squeeze in one of three ways: the time runs out, the player turns the switch off, or
// the bowl is dragged past the reach. Each axis is measured by itself: a bowl at (-300, 40) ends
// it, one at (200, 200) does not, though it lies about 283 away.
void MiniTaiXiuController::StepSqueeze(float delta) {
  if (timeOutNan <= 0) return;
  timeOutNan -= delta;
  const Vec2 away = glm::abs(m_View.bowl.Position());
  if (isNan && timeOutNan > 0 && std::max(away.x, away.y) <= kSqueezeReach) return;
  // showResult sets timeOutNan to 0, so the next frame returns at the top and the winner enters
  // the history once.
  showResult();
  m_View.bowl.SetActive(false).SetPosition({0, 0});
}

// Lays out the dice and their sum without telling the outcome, so it can run while the bowl is
// still on. The sum's badge stays hidden until showResult turns it on.
void MiniTaiXiuController::showResultNan() {
  isShowResult = true;
  m_View.sum->SetText(std::to_string(DiceSum()));
  for (size_t i = 0; i < resultDice.size(); ++i) {
    m_View.dice[i]->SetPicture(SceneMain::Instance().fishingGameScriptable.GetDiceTaiXiu(resultDice[i] - 1));
    m_View.dice[i].Owner().SetActive(true);
  }
}

void MiniTaiXiuController::showResult() {
  timeOutNan = 0;
  showResultNan();
  ShowEffectWinLoseMoney();
  SceneMain::UpdateMoneyCrossMultiGame(Config.__MONEY__);
  m_View.sumDisplay.SetActive(true);

  const int winner = DiceSum() >= kLeastTai ? kTai : kXiu;
  // The blink has no end of its own; RemoveTweenAlPhaTaiXiu stops it 4 s later with the squeeze
  // on, or 7 s later without it.
  TweenAlpha(SideView(winner).highlight.SetAlpha(1), 0, kBlinkSeconds).PingPong();
  Keep(After(isNan ? TIME_SHOW_RESULT : kTimeShowPlainResult, [this] { RemoveTweenAlPhaTaiXiu(); }));

  // Dropping the oldest first keeps the deque at 20. The test is for equality, so code that fills
  // the deque must not go beyond MAX_HISTORY.
  if (listHistory.size() == MAX_HISTORY) listHistory.pop_front();
  listHistory.push_back(winner);
  ShowHistory();
}

void MiniTaiXiuController::hideResult() {
  isShowResult = false;
  m_View.bowl.SetActive(false);
  for (const Handle<Sprite>& die : m_View.dice) die.Owner().SetActive(false);
  m_View.sumDisplay.SetActive(false);
  // Without this the next showResult would float the old amount again if no new one had come in.
  moneyWin = moneyLose = 0;
}

// Floats nothing when neither amount is positive. The hidden template only lends its place and
// style; the label that moves is a new one, which FloatUp destroys.
void MiniTaiXiuController::ShowEffectWinLoseMoney() {
  const bool won = moneyWin > 0;
  if (!won && moneyLose <= 0) return;
  const Handle<Label>& model = won ? m_View.winTemplate : m_View.lossTemplate;
  const std::string text = won ? "+ " + Dotted(moneyWin) : "- " + Dotted(moneyLose);
  const Handle<Label> amount = ui::Text(m_View.plate, "amount", model.Owner().Position(), text, model->Style());
  amount->SetDepth(2);
  // It comes to rest on the dish's patterned rim.
  ui::Decal(amount.Owner(), "ui/pill", kAmountBacking)->SetColor(ui::kInk.WithAlpha(0.85F)).SetDepth(1);
  Keep(FloatUp(amount.Owner()));
}

// Treats both sides, so it need not know who won. The old tween goes first, or it would go on
// changing the alpha against the fade back to 1.
void MiniTaiXiuController::RemoveTweenAlPhaTaiXiu() const {
  for (const Node& highlight : {m_View.tai.highlight, m_View.xiu.highlight}) {
    RemoveTweens(highlight, TweenKind::kAlpha);
    TweenAlpha(highlight, 1, kBlinkSeconds);
  }
}

}  // namespace zv
