/*
 * Drives the Tài Xỉu panel from server messages and a few timers. A session runs from new match
 * through result to finish, and mGameState, the two countdowns and _sessionType record where it
 * stands; the table info drops a player into the middle of it. Bets are gathered locally from
 * chips and sent as one sum, and the panel shows a stake only after the server has confirmed it.
 * Update takes the replies and then steps the timers they have set.
 */
#include "games/minigames/taixiu/tai_xiu_controller.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/net/reply_table.h"
#include "core/ui/board_fade.h"
#include "core/util/format_money.h"
#include "core/util/saturating.h"
#include "engine/widgets/touch_area.h"
#include "games/minigames/shell/board.h"

namespace zv {
namespace {

// In the order of resultDice, whose index picks the key.
constexpr const char* kDiceKeys[] = {"d1", "d2", "d3"};
constexpr int kHighestFace = 6;
constexpr size_t kMostLogRows = 200;

// Turns one log entry into ready text. Dice 3, 5 and 6 with a result_type of 1 become "3:5:6
// 14(Tài)"; a type other than 1 reads as "Xỉu".
TaiXiuLogRow ReadLogRow(const ParamObject& entry) {
  const auto side = [&](const char* key) { return entry.GetInt(key) == 1 ? "Tài" : "Xỉu"; };
  const auto amount = [&](const char* key) { return FormatMoney::formatShorter(entry.GetLong(key)); };
  // Kept in 64 bits so that the sum below cannot overflow, whatever three ints the entry holds.
  const int64_t dice[] = {entry.GetInt("dice1"), entry.GetInt("dice2"), entry.GetInt("dice3")};
  return {fmt::format("#{}", entry.GetLong("session")),
          FormatMoney::formatDate(entry.GetLong("gen_date"), "yyyy-MM-dd HH:mm:ss"),
          side("bet_type"),
          fmt::format("{}:{}:{} {}({})", dice[0], dice[1], dice[2], dice[0] + dice[1] + dice[2], side("result_type")),
          amount("bet_money"),
          amount("return_money"),
          amount("win_money")};
}

}  // namespace

// The players and money on both sides, as the table info, the updates and the result all send them
// under the same keys. A default one is all zeros, which is what a new session starts with.
struct MiniTaiXiuController::Totals {
  static Totals Read(const ParamObject& params) {
    return {params.GetInt("tut"), params.GetInt("tux"), params.GetLong("tmt"), params.GetLong("tmx")};
  }

  int taiPlayers = 0;
  int xiuPlayers = 0;
  int64_t taiMoney = 0;
  int64_t xiuMoney = 0;
};

void MiniTaiXiuController::Init(const Room& room) {
  m_View = TaiXiuView(OpenPanel(room));
  // In this state ChooseSide turns bets away, so the buttons may be bound before the table info
  // has arrived.
  mGameState = StateTaiXiu::INIT;
  Send("minigame_taixiu.minigame_taixiu_get_table_info");
  BindButtons();
  m_View.betBoard.SetActive(false);
  _moneyExpectedBet = 0;
  isRunAnimi = false;
  isNan = false;
  timeOutNan = 0;
  _sessionType = kNoSide;
  _chooseBetTai = true;
  listHistory.clear();
  hideResult();
}

void MiniTaiXiuController::BindButtons() {
  m_View.close.Get<Button>()->SetOnClick([this] { CloseButtonOnClick(); });
  // All the buttons on the bet board share one handler, which tells them apart by node name.
  // Renaming a node there changes what it does.
  for (const Node& button : m_View.betBoard.Children()) {
    button.Get<Button>()->SetOnClick([this](const Node& go) { ButtonBetOnClick(go); });
  }
  m_View.tai.button.Get<Button>()->SetOnClick([this] { DatTaiOnClick(); });
  m_View.xiu.button.Get<Button>()->SetOnClick([this] { DatXiuOnClick(); });
  m_View.squeezeSwitch.Get<Button>()->SetOnClick([this] { BtNanOnClick(); });
  m_View.logButton.Get<Button>()->SetOnClick([] { BtLogTaiXiuOnClick(); });
  m_View.rulesButton.Get<Button>()->SetOnClick([this] { BtRuleOnClick(); });
}

void MiniTaiXiuController::Update(float delta) {
  if (!m_GameObject) return;
  // Replies come before the timers, so a time that a reply sets is counted from this same update.
  TakeReply();
  StepCountdown(delta);
  StepSqueeze(delta);
  StepWaitingBar(delta);
}

bool MiniTaiXiuController::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  static const ReplyTable<MiniTaiXiuController> replies{
      {"minigame_taixiu_get_table_info", &MiniTaiXiuController::OnTableInfo},
      {"minigame_taixiu_update_match", &MiniTaiXiuController::OnUpdateMatch},
      {"minigame_taixiu_bet", &MiniTaiXiuController::OnBet},
      {"minigame_taixiu_new_match", &MiniTaiXiuController::OnNewMatch},
      {"minigame_taixiu_result_match", &MiniTaiXiuController::OnResultMatch},
      {"minigame_taixiu_finish_match", &MiniTaiXiuController::OnFinishMatch},
      {"minigame_taixiu_leave_room", kDropReply},
      {"get_log_taixiu", &MiniTaiXiuController::OnLog},
  };
  return replies.Dispatch(*this, extCmd, extParams);
}

void MiniTaiXiuController::Destroy(bool update_money) {
  ClosePanel();
  if (update_money) SceneMain::UpdateMoneyCrossMultiGame(Config.__MONEY__);
  StopKept();
}

// The log's scroll area needs a depth of its own, one above the panel: 11 when the panel is at 10.
void MiniTaiXiuController::SetDepthPanel(int depth) const {
  SetPanelDepth(m_GameObject, depth);
  SetPanelDepth(m_View.logScroll, depth + 1);
}

// Sets the panel up in mid-session. The whole message is read into locals before a member or label
// changes, so a read that threw would leave the old table standing.
void MiniTaiXiuController::OnTableInfo(const ParamObject& params) {
  const int64_t session = params.GetLong("im");
  const Totals totals = Totals::Read(params);
  const int64_t ownTai = params.GetLong("tmbt");
  const int64_t ownXiu = params.GetLong("tmbx");
  const bool betting = params.GetBool("imp");
  const auto seconds = static_cast<float>(params.GetInt("tr"));
  const int64_t money = params.GetLong("m");
  std::deque<int> history;
  for (const ParamObject& entry : params.GetArray("hs")) {
    // Keeps the first MAX_HISTORY entries and skips the rest, as ShowHistory needs a child of the
    // strip for each one.
    if (history.size() < MAX_HISTORY) history.push_back(entry.GetInt("t"));
  }
  // These are kept and not drawn, and a room that has yet to throw has none.
  std::array<int, 3> dice = resultDice;
  // The loop does not run at all while bets are open. Otherwise a missing die counts as 1 and a
  // stray value is pulled into range, so 0 becomes 1 and 9 becomes 6.
  for (size_t i = 0; i < dice.size() && !betting; ++i) {
    dice[i] = std::clamp(params.GetIntOr(kDiceKeys[i], 1), 1, kHighestFace);
  }

  hideResult();
  mGameState = betting ? StateTaiXiu::MATCH_PLAYING : StateTaiXiu::FINISH_MATCH;
  if (betting) {
    // The same number of seconds means two things: here the time left for betting, in the other
    // branch the wait for the next session.
    _timeRemain = seconds;
  } else {
    resultDice = dice;
    // One of the two runs down while the other keeps the full length, which StepWaitingBar divides
    // by.
    _timeRemainToStart = _timeRemainToStartConst = seconds;
    StopCountdown();
    m_View.betBoard.SetActive(false);
  }
  _moneyExpectedBet = 0;
  ShowSession(session, totals, ownTai, ownXiu);
  Config.__MONEY__ = money;
  listHistory = std::move(history);
  ShowHistory();
}

void MiniTaiXiuController::OnUpdateMatch(const ParamObject& params) const { ShowTotals(Totals::Read(params)); }

void MiniTaiXiuController::OnNewMatch(const ParamObject& params) {
  const int64_t session = params.GetLong("im");
  _timeRemain = static_cast<float>(params.GetInt("t"));
  hideResult();
  RemoveTweenAlPhaTaiXiu();
  mGameState = StateTaiXiu::MATCH_PLAYING;
  // The empty braces give zero totals, so the last session's players and money are gone before the
  // first update comes.
  ShowSession(session, {}, 0, 0);
}

void MiniTaiXiuController::OnBet(const ParamObject& params) {
  // A refused bet only shows the server's reason; the stake, the balance and the chosen side stay
  // as they were.
  if (!params.GetBool("is")) return Say(params.GetString("r"));
  const int64_t ownBet = params.GetLong("tmb");
  const int side = params.GetInt("t");
  ShowServerBalance(params.GetLong("mr"));
  // The amount is the whole stake on that side, so it replaces the text and is not added to it.
  // The check keeps an unknown side from reaching SideView.
  if (side == kTai || side == kXiu) SideView(side).ownBet->SetText(Dotted(ownBet));
  // Remembers the side for the rest of the session; ChooseSide uses it to refuse the other one.
  _sessionType = side;
}

void MiniTaiXiuController::OnResultMatch(const ParamObject& params) {
  const Totals totals = Totals::Read(params);
  std::array<int, 3> dice{};
  for (size_t i = 0; i < dice.size(); ++i) dice[i] = params.GetIntIn(kDiceKeys[i], 1, kHighestFace);

  // Set before bowlAction is started, so the sequence cannot begin with the dice of the session
  // before.
  resultDice = dice;
  hideResult();
  // Takes the chips away, as a sum still being put together can no longer be bet.
  m_View.betBoard.SetActive(false);
  ShowTotals(totals);
  Keep(bowlAction());
  // With time left on the clock, StepCountdown would go on and call hideResult as soon as a result
  // was showing.
  StopCountdown();
}

void MiniTaiXiuController::OnFinishMatch(const ParamObject& params) {
  const int64_t won = params.GetLong("mw");
  const int64_t returned = params.GetLong("mr");
  // The stake and its side matter only when money comes back, so without a refund they are not
  // read from the message.
  const int64_t ownBet = returned > 0 ? params.GetLong("tmb") : 0;
  const int side = returned > 0 ? params.GetInt("bt") : kNoSide;
  const int64_t lost = params.GetLong("ml");
  const int64_t money = params.GetLong("m");

  mGameState = StateTaiXiu::FINISH_MATCH;
  moneyWin = won;
  moneyLose = lost;
  ShowServerBalance(money);
  if (returned > 0) {
    Say(fmt::format("Trả lại {} từ cửa {}", Dotted(returned), side == kTai ? "Tài" : "Xỉu"));
    // A stake of 500000 with 200000 returned leaves 300000 on the side's label.
    if (ownBet > returned) SideView(side).ownBet->SetText(Dotted(ownBet - returned));
  }
  StopCountdown();
}

void MiniTaiXiuController::OnLog(const ParamObject& params) const {
  std::vector<TaiXiuLogRow> rows;
  for (const ParamObject& entry : params.GetArray("log_taixiu")) {
    // Entries past the first 200 are skipped, which bounds the number of rows built below.
    if (rows.size() < kMostLogRows) rows.push_back(ReadLogRow(entry));
  }
  // The old rows go only after the new ones have been read, and the board fades in last, with its
  // rows already in place.
  m_View.logGrid.DestroyChildren();
  for (const TaiXiuLogRow& row : rows) AddTaiXiuLogRow(m_View.logGrid, row);
  FadeBoard(m_View.logBoard, true);
}

void MiniTaiXiuController::CloseButtonOnClick() {
  PlayClick();
  // While the animation flag is set, the button clicks but leaves the panel open.
  if (!isRunAnimi) Destroy(true);
}

void MiniTaiXiuController::ChooseSide(int side) {
  PlayClick();
  // Compares with the opposite side, so betting again on the same side is allowed, and kNoSide
  // lets either through.
  if (_sessionType == (side == kTai ? kXiu : kTai)) return Say("Không được đặt cả 2 cửa trong cùng 1 phiên chơi!");
  if (mGameState != StateTaiXiu::MATCH_PLAYING) return Say(kWaitForNextSession);
  _chooseBetTai = side == kTai;
  _moneyExpectedBet = 0;
  // Both captions are reset first, because the other side may still show a sum from an earlier
  // choice. ShowExpectedBet then writes a zero on the chosen side.
  ResetSideButtons();
  ShowExpectedBet();
  m_View.betBoard.SetActive(true);
}

// A chip adds its amount and leaves the board open: two taps on a chip of 10000 make 20000. Any
// other button ends the choice, and only "ok" with a sum above zero sends it; the rest just
// cancel.
void MiniTaiXiuController::ButtonBetOnClick(const Node& go) {
  PlayClick();
  for (const TaiXiuChip& chip : kTaiXiuChips) {
    if (chip.name != go.Name()) continue;
    _moneyExpectedBet += chip.amount;
    return ShowExpectedBet();
  }
  if (go.Name() == "ok" && _moneyExpectedBet > 0) {
    Send("minigame_taixiu.minigame_taixiu_bet",
         ParamObject().PutLong("money", _moneyExpectedBet).PutInt("type", _chooseBetTai ? kTai : kXiu));
  }
  // Cleared whether or not a bet was sent. The player's stake and balance change only when OnBet
  // brings the answer.
  _moneyExpectedBet = 0;
  ResetSideButtons();
  m_View.betBoard.SetActive(false);
}

// Needs no panel, so it is static. The log board opens in OnLog, once there are rows to show.
void MiniTaiXiuController::BtLogTaiXiuOnClick() {
  PlayClick();
  SendMessage("lobby.get_log_taixiu");
}

void MiniTaiXiuController::BtRuleOnClick() const { FadeBoard(m_View.rulesBoard, true, true); }

void MiniTaiXiuController::ShowExpectedBet() const {
  SideView(_chooseBetTai ? kTai : kXiu).buttonText->SetText(Dotted(_moneyExpectedBet));
}

void MiniTaiXiuController::ResetSideButtons() const {
  m_View.tai.buttonText->SetText(kBetTaiText);
  m_View.xiu.buttonText->SetText(kBetXiuText);
}

void MiniTaiXiuController::ShowSession(int64_t session, const Totals& totals, int64_t ownTai, int64_t ownXiu) {
  // A session starts with neither side taken, which opens both to ChooseSide again.
  _sessionType = kNoSide;
  m_View.session->SetText(fmt::format("#{}", session));
  ShowTotals(totals);
  m_View.tai.ownBet->SetText(Dotted(ownTai));
  m_View.xiu.ownBet->SetText(Dotted(ownXiu));
  ResetSideButtons();
}

void MiniTaiXiuController::ShowTotals(const Totals& totals) const {
  m_View.tai.players->SetText(fmt::format("({})", totals.taiPlayers));
  m_View.xiu.players->SetText(fmt::format("({})", totals.xiuPlayers));
  m_View.tai.total->SetText(Dotted(totals.taiMoney));
  m_View.xiu.total->SetText(Dotted(totals.xiuMoney));
}

void MiniTaiXiuController::ShowHistory() const {
  // Entry i goes to child i of the strip, so the list must not be longer than the strip has
  // children.
  for (int i = 0; const int side : listHistory) {
    m_View.strip.Child(i++).SetActive(true).Get<Sprite>()->SetPicture(side == kTai ? FishingGameScriptable::iconTai
                                                                                   : FishingGameScriptable::iconXiu);
  }
  // Looks at the first child after the loop: if even that one is not active, there is no history
  // and the note shows.
  m_View.stripEmpty->SetEnabled(!m_View.strip.Child(0).Active());
}

void MiniTaiXiuController::StopCountdown() {
  // Zero is what makes StepCountdown return early, so this stops the clock as well as hiding it.
  _timeRemain = 0;
  m_View.countdown.Owner().SetActive(false);
}

void MiniTaiXiuController::StepCountdown(float delta) {
  if (_timeRemain <= 0) return;
  // A running clock means bets are open, so a result still on show is cleared away.
  if (isShowResult) hideResult();
  _timeRemain -= delta;
  // Leaves before the text is written, so the label is never given a negative time.
  if (_timeRemain <= 0) return StopCountdown();
  const int seconds = ToInt(_timeRemain);
  // 75 seconds read as 01:15.
  m_View.countdown->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
  m_View.countdown.Owner().SetActive(true);
}

void MiniTaiXiuController::StepWaitingBar(float delta) {
  // Both are checked, as the second is the divisor below; a wait of zero seconds leaves the bar
  // untouched.
  if (_timeRemainToStart <= 0 || _timeRemainToStartConst <= 0) return;
  _timeRemainToStart -= delta;
  // With 5 of 20 seconds left the bar is a quarter full. The last step can take the fraction below
  // zero, but the next line hides the bar in that same update.
  m_View.waitingBar->SetFill(_timeRemainToStart / _timeRemainToStartConst);
  m_View.waitingBar.Owner().SetActive(_timeRemainToStart > 0);
}

}  // namespace zv
