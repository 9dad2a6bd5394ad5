/*
 * Plays the dice game on an open panel: server replies become amounts, dice and clocks, and taps
 * become bets. Init opens the panel, asks for the table and sets the handlers; from then on Update
 * counts the clocks down and UpdateResponse sends each named reply to its handler. The handlers
 * move mGameState between betting and pause, which decides whether a door takes a bet. A result
 * opens the bowl and sets addTweenScale, and the next match's ResetMatch uses that flag to undo
 * the lights and cover the bowl again.
 */
#include "games/minigames/baucua/bau_cua_controller.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/effects/bowl.h"
#include "core/net/reply_table.h"
#include "core/ui/toast.h"
#include "core/util/format_money.h"
#include "core/util/saturating.h"
#include "core/util/utils_function.h"
#include "engine/motion/tween.h"
#include "engine/scene/stage.h"
#include "engine/widgets/touch_area.h"
#include "games/minigames/baucua/win_popup.h"
#include "games/minigames/shell/board.h"

namespace zv {
namespace {

using Door = BauCuaBehaviour::Door;

constexpr float kOpenToLightSeconds = 1;
constexpr float kCoverToShakeSeconds = 1.5F;
constexpr float kPulseScale = 1.1F;
constexpr float kPulseSeconds = 0.15F;
// With less of the pause left, a player who has just come is not shown the last result.
constexpr int kLeastSecondsToShow = 2;

// Turns a reply's list into an array of fixed size. The length is checked first, because copy_n
// would read past the end of a short list; values beyond kCount are ignored.
template <size_t kCount, class Value>
std::array<Value, kCount> First(const std::vector<Value>& values, std::string_view key) {
  Require(values.size() >= kCount, key, "is too short");
  std::array<Value, kCount> first{};
  std::copy_n(values.begin(), kCount, first.begin());
  return first;
}

std::array<int64_t, MAX_ITEM> ReadAmounts(const ParamObject& params, std::string_view key) {
  return First<MAX_ITEM>(params.GetLongArray(key), key);
}

BauCuaDice ReadDice(const ParamObject& params, std::string_view key) {
  // The bounds are the ids of the doors, since each face later picks a symbol's picture and is
  // counted against a door.
  return First<kBauCuaDiceCount>(params.GetIntArrayIn(key, 0, MAX_ITEM - 1), key);
}

// In the order of the cells.
std::vector<BauCuaDice> ReadHistory(const ParamObject& params) {
  std::vector<BauCuaDice> history;
  for (const ParamObject& entry : params.GetArray("history")) {
    if (history.size() < kBauCuaHistoryCells) history.push_back(ReadDice(entry, "result"));
  }
  // Entries A, B, C come out as C, B, A, so the last of the reply lands in cell 0, the place of
  // the newest match.
  std::ranges::reverse(history);
  return history;
}

void ShowDice(const BauCuaBehaviour::DiceImages& images, const BauCuaDice& dice) {
  for (size_t i = 0; i < dice.size(); ++i) images[i]->SetPicture(BauCuaSymbol(dice[i]));
}

float RandomAngle() { return static_cast<float>(RandomInt(0, 360)); }

}  // namespace

void MiniGameBauCuaController::Init(const Room& room) {
  bauCuaBehaviour = OpenPanel(room).Get<BauCuaBehaviour>();
  Send("baucua.baucua_get_table_info");
  const BauCuaBehaviour& view = *bauCuaBehaviour;
  for (const ui::ChipButton& chip : view.listBtBet) {
    // The handler takes the tapped node rather than a fixed amount, because SetChips renames the
    // chips when the server sends its own bets.
    chip.node.Get<Button>()->SetOnClick([this](const Node& go) { ButtonBetOnClick(go); });
  }
  for (int id = 0; id < MAX_ITEM; ++id) {
    // A door's id never changes, so it can be captured here.
    view.doors[id].button.Get<Button>()->SetOnClick([this, id] { BetBauCuaOnClick(id); });
  }
  view.btClose.Get<Button>()->SetOnClick([this] { CloseButtonOnClick(); });
  for (const Node& button : {view.btRule, view.btCloseRule}) {
    button.Get<Button>()->SetOnClick([this] { ButtonRuleOnClick(); });
  }
}

void MiniGameBauCuaController::Update(float delta) {
  if (!bauCuaBehaviour) return;
  TakeReply();
  time_remain -= delta;
  time_finish -= delta;
  ShowClock();
}

bool MiniGameBauCuaController::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  static const ReplyTable<MiniGameBauCuaController> replies{
      {"baucua_get_table_info", &MiniGameBauCuaController::OnTableInfo},
      {"baucua_new_match", &MiniGameBauCuaController::OnNewMatch},
      {"baucua_result_match", &MiniGameBauCuaController::OnResultMatch},
      {"baucua_finish_match", &MiniGameBauCuaController::OnFinishMatch},
      {"baucua_bet", &MiniGameBauCuaController::OnBet},
      {"baucua_update_match", &MiniGameBauCuaController::OnUpdateMatch},
      {"baucua_leave_room", kDropReply},
  };
  return replies.Dispatch(*this, extCmd, extParams);
}

void MiniGameBauCuaController::SetDepthPanel(int depth) const { SetPanelDepth(m_GameObject, depth); }

void MiniGameBauCuaController::OnTableInfo(const ParamObject& params) {
  // All fields are read before the first widget changes, so a read that throws does not leave the
  // panel half updated. The same order is kept in OnNewMatch and OnResultMatch.
  const Amounts own = ReadAmounts(params, "bets");
  const Amounts totals = ReadAmounts(params, "total_bets");
  const std::vector<BauCuaDice> history = ReadHistory(params);
  const std::vector<int> unitBets = params.GetIntArray("unit_bets");
  const int64_t money = params.GetLong("money");
  const int64_t match = params.GetLong("id_match");
  const bool playing = params.GetBool("is_playing");
  const int seconds = params.GetInt(playing ? "time_remain" : "time_finish");
  // With 1 second of the pause left the bowl stays as it is and "items" is not read; with 2 the
  // result is shown.
  const bool showsResult = !playing && seconds >= kLeastSecondsToShow;
  if (showsResult) mDice = ReadDice(params, "items");

  ShowAmounts(&Door::ownBet, own);
  ShowAmounts(&Door::totalBet, totals);
  ShowHistory(history);
  SetChips(unitBets);
  ShowServerBalance(money);
  bauCuaBehaviour->lbIdMatch->SetText(fmt::format("#{}", match));
  // A clock left over from the last opening would invite bets during the pause.
  time_remain = playing ? static_cast<float>(seconds) : 0;
  if (!playing) time_finish = static_cast<float>(seconds);
  if (showsResult) ShowResult();
  mGameState = playing ? BAU_CUA_GAME_STATE::STATE_BET : BAU_CUA_GAME_STATE::STATE_FINISH;
}

void MiniGameBauCuaController::OnNewMatch(const ParamObject& params) {
  const int64_t match = params.GetLong("id_match");
  time_remain = static_cast<float>(params.GetInt("time_remain"));
  bauCuaBehaviour->lbIdMatch->SetText(fmt::format("#{}", match));
  ResetMatch();
  mGameState = BAU_CUA_GAME_STATE::STATE_BET;
}

void MiniGameBauCuaController::OnResultMatch(const ParamObject& params) {
  const Amounts totals = ReadAmounts(params, "total_bets");
  const std::vector<BauCuaDice> history = ReadHistory(params);
  // Kept in a member because LightHitDoors needs the faces again a second after ShowResult.
  mDice = ReadDice(params, "items");
  ShowAmounts(&Door::totalBet, totals);
  ShowHistory(history);
  ShowResult();
  mGameState = BAU_CUA_GAME_STATE::STATE_FINISH;
  time_remain = 0;
}

void MiniGameBauCuaController::OnFinishMatch(const ParamObject& params) {
  const int64_t won = params.GetLong("total_money_win");
  // The faces serve only the win popup, so "result" is read only when something was won; without a
  // win the zeroed dice go unused.
  const BauCuaDice dice = won > 0 ? ReadDice(params, "result") : BauCuaDice{};
  ShowServerBalance(params.GetLong("money"));
  mGameState = BAU_CUA_GAME_STATE::STATE_FINISH;
  if (won > 0) ShowBauCuaWin(dice[0], dice[1], dice[2], won);
  time_remain = 0;
}

void MiniGameBauCuaController::OnBet(const ParamObject& params) const {
  if (!params.GetBool("is_success")) return ShowToast(params.GetString("reason"));
  const Amounts own = ReadAmounts(params, "bets");
  ShowServerBalance(params.GetLong("money_remain"));
  // The reply carries the player's whole stake on each door, so the labels are replaced, not added
  // to. BetBauCuaOnClick itself changes no amount on the screen.
  ShowAmounts(&Door::ownBet, own);
}

void MiniGameBauCuaController::OnUpdateMatch(const ParamObject& params) const {
  ShowAmounts(&Door::totalBet, ReadAmounts(params, "total_bets"));
}

void MiniGameBauCuaController::ButtonBetOnClick(const Node& chip) {
  moneyChoiceBet = std::stoi(chip.Name());
  // Marks are matched by name, that is by amount, so choosing one chip clears the mark of the one
  // before.
  for (const ui::ChipButton& other : bauCuaBehaviour->listBtBet) other.mark.SetActive(other.node.Name() == chip.Name());
}

void MiniGameBauCuaController::BetBauCuaOnClick(int door) const {
  // The state decides, not the clock: at 0 seconds a bet still goes out until a result or finish
  // reply has come. If the server refuses it, OnBet shows the reason.
  if (mGameState != BAU_CUA_GAME_STATE::STATE_BET) {
    ShowToast("Vui lòng chờ ván chơi tiếp theo!");
    return PlayClick();
  }
  if (Config.__MONEY__ < moneyChoiceBet) {
    ShowToast("Bạn không đủ tiền để đặt cược!");
  } else {
    std::vector<int64_t> bets(MAX_ITEM);
    // The message has a slot for each door, with the stake in one: 5000 on door 2 is sent as 0, 0,
    // 5000, 0, 0, 0.
    bets[door] = moneyChoiceBet;
    Send("baucua.baucua_bet", ParamObject().PutLongArray("bets", std::move(bets)));
  }
  PlaySound("to");
}

void MiniGameBauCuaController::CloseButtonOnClick() {
  PlayClick();
  Destroy();
}

void MiniGameBauCuaController::ButtonRuleOnClick() const {
  bauCuaBehaviour->boardRule.SetActive(!bauCuaBehaviour->boardRule.Active());
  PlayClick();
}

void MiniGameBauCuaController::ShowClock() const {
  const BauCuaBehaviour& view = *bauCuaBehaviour;
  view.lbTimeRemain->SetText(UtilsFunction::FormatClock(ToInt(time_remain)));
  view.clock->SetEnabled(!view.lbTimeRemain->Text().empty());
  // Betting time goes first, so a pause count still above 0 does not show during a match. Both
  // counts run on below 0, hence the tests for more than 0.
  if (time_remain > 0) {
    view.lbNoti->SetText("Mời bạn chọn cửa để đặt cược!");
  } else if (time_finish > 0) {
    view.lbNoti->SetText("Ván chơi mới sẽ diễn ra sau " + UtilsFunction::GetTimeBySecond(ToInt(time_finish)));
  } else {
    view.lbNoti->SetText("");
  }
}

void MiniGameBauCuaController::ShowAmounts(DoorLabel label, const Amounts& amounts) const {
  // The member pointer picks the column, own bets or totals, so one loop serves both.
  for (int id = 0; id < MAX_ITEM; ++id) {
    (bauCuaBehaviour->doors[id].*label)->SetText(FormatMoney::formatAddChar(amounts[id], ","));
  }
}

void MiniGameBauCuaController::ShowHistory(const std::vector<BauCuaDice>& history) const {
  // Cells past the end of the list keep their pictures. The list must not be longer than
  // historyMatch, which ReadHistory sees to.
  for (size_t cell = 0; cell < history.size(); ++cell) ShowDice(bauCuaBehaviour->historyMatch[cell], history[cell]);
  bauCuaBehaviour->historyEmpty->SetEnabled(!bauCuaBehaviour->historyMatch[0][0]->GetPicture());
}

void MiniGameBauCuaController::SetChips(const std::vector<int>& unitBets) {
  const auto& chips = bauCuaBehaviour->listBtBet;
  // Stops at the shorter list: three bets from the server rename chips 0 to 2 and leave the last
  // two at their defaults.
  for (size_t i = 0; i < std::min(unitBets.size(), chips.size()); ++i) {
    chips[i].node.SetName(std::to_string(unitBets[i]));
    chips[i].amount->SetText(FormatMoney::formatAddChar(unitBets[i], ","));
  }
  // Runs after the renaming, since the choice is read from the chip's name. Each table info thus
  // selects the second chip anew.
  ButtonBetOnClick(chips[1].node);
}

void MiniGameBauCuaController::ShowResult() {
  const BauCuaBehaviour& view = *bauCuaBehaviour;
  ShowDice(view.textureDice, mDice);
  // The group and each die are turned separately, so equal faces do not look alike from match to
  // match.
  view.parentTextureDice.SetRotation(RandomAngle());
  for (const Handle<Sprite>& die : view.textureDice) die.Owner().SetActive(true).SetRotation(RandomAngle());
  // Tells ResetMatch that there is an open bowl and perhaps lit doors to undo.
  addTweenScale = true;
  view.animXocDia->Play(kBauCuaOpenClip);
  PlaySound("xocdia_open_disk");
  Keep(After(kOpenToLightSeconds, [this] { LightHitDoors(); }));
}

void MiniGameBauCuaController::LightHitDoors() const {
  for (int id = 0; const Door& door : bauCuaBehaviour->doors) {
    // The id moves on here, before the continue, so that it stays in step with the door. Dice 2,
    // 2, 5 give door 2 two hits and the double badge, door 5 one hit and a pulse without a badge,
    // and leave the others alone.
    const auto hits = std::ranges::count(mDice, id++);
    if (hits == 0) continue;
    // An earlier pulse is removed and the scale put back to 1 first, so that two tweens do not
    // pull at one button and the new one starts from its normal size.
    RemoveTweens(door.button, TweenKind::kScale);
    TweenScale(door.button.SetScale(1), kPulseScale, kPulseSeconds).PingPong();
    door.doubleBadge.SetActive(hits == 2);
    door.tripleBadge.SetActive(hits == 3);
  }
}

void MiniGameBauCuaController::RemoveTweenScaleCuaDat() const {
  // Goes over all doors, since which of them were lit is not recorded.
  for (const Door& door : bauCuaBehaviour->doors) {
    RemoveTweens(door.button, TweenKind::kScale);
    door.button.SetScale(1);
    door.doubleBadge.SetActive(false);
    door.tripleBadge.SetActive(false);
  }
}

void MiniGameBauCuaController::ResetMatch() {
  ShowAmounts(&Door::ownBet, {});
  ShowAmounts(&Door::totalBet, {});
  // Reads and clears the flag in one step. Without a result since the last reset, as when the
  // player joined during betting, the bowl was not opened here and must not be covered and shaken.
  if (!std::exchange(addTweenScale, false)) return;
  RemoveTweenScaleCuaDat();
  CoverBowl(*bauCuaBehaviour->animXocDia, kBauCuaOpenClip);
  Keep(After(kCoverToShakeSeconds, [this] { ShakeBowl(); }));
}

void MiniGameBauCuaController::ShakeBowl() const {
  const BauCuaBehaviour& view = *bauCuaBehaviour;
  // The dice are hidden only now, after the pause that follows CoverBowl, so that they do not
  // vanish as soon as the cover starts.
  for (const Handle<Sprite>& die : view.textureDice) die.Owner().SetActive(false);
  PlaySound("xocdia_shuffle");
  view.animXocDia->SetBool(kBowlReset, false);
  view.animXocDia->Play(kBauCuaShakeClip);
}

}  // namespace zv
