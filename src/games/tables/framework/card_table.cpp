// A table's life: set-up, the frame, its clocks and the common replies.

#include "games/tables/framework/card_table.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/net/connector.h"
#include "core/net/reply_table.h"
#include "core/scene/scene_main.h"
#include "core/ui/toast.h"
#include "core/util/format_money.h"

namespace zv {
namespace {

// Must be above zero: StepTurnTimer divides by the turn length and does nothing at all while it is
// 0 or less.
constexpr float kDefaultTurnSeconds = 15;
constexpr std::string_view kTaiXiuResult = "minigame_taixiu_finish_match";

void OnNotLeaveRoom(const ParamObject& params) { ShowToast(params.GetString("message")); }

// A reply without "permit" counts as permitted and shows nothing; only a "permit" other than 1
// brings up the text.
void OnRequestLeave(const ParamObject& params) {
  if (params.GetIntOr("permit", 1) != 1) ShowToast("Bạn đã đăng ký rời bàn sau khi hết ván!");
}

}  // namespace

// The order matters. The view comes first, then the slots, then the anchors built from them, and
// only then InitPositionConfig, which may rely on all three. The table's data is requested after
// that, so its reply finds the game's parts in place.
void CardTable::SetUp(const Node& panel, const Room& room) {
  SceneMain::Instance().m_GameState = GameState::__GAME_PLAY__;
  // Sequences started for an earlier panel run on the main scene, so they are stopped here before
  // `m_View` is replaced.
  ResetAllCoroutine();
  m_View = ViewOf(panel);
  m_View.felt->SetPicture(m_Traits.felt);
  mRoom = Config.__ROOM_CONTROL_DEAL_CARD__ = room;
  mMySeat = kNoSeat;
  mCalculateSeat = 0;
  mCtrlDepthCard = kFirstCardDepth;
  mTimeWait = kDefaultTurnSeconds;
  // Zero, not a negative number: StepStartCountdown then runs once more and hides the countdown.
  mTimeToStart = 0;
  mChatCountMessage = 0;

  mUserPos.assign(m_Traits.slots.begin(), m_Traits.slots.end());
  // One empty handle for each slot, so a seat number that passes IsSeat is a valid index into both
  // vectors.
  mPlayerController.assign(mUserPos.size(), {});
  mPositionTrf = m_View.AnchorGroup(m_Traits.kind);
  AddSeatAnchors(mPositionTrf, mUserPos);
  // BtSeatOnClick takes the seat from the anchor's sibling index, so the children of
  // `mPositionTrf` must stay in seat order.
  for (const Node& anchor : mPositionTrf.Children()) {
    anchor.Get<Button>()->SetOnClick([this](const Node& tapped) { BtSeatOnClick(tapped); });
  }
  GamePart().SetActive(true);
  InitPositionConfig();
  Send("game.get_table_info");

  m_View.back->SetOnClick([this] { BtBackOnClick(); });
  m_View.start->SetOnClick([this] { BtStartOnClick(); });
  m_View.openChat->SetOnClick([this] { BtChatOnClick(); });
  m_View.closeChat->SetOnClick([this] { BtCloseChatOnClick(); });
  m_View.mChatInputExtension->SetRoomChat(mRoom);
}

void CardTable::Destroy() {
  ResetAllCoroutine();
  m_View.root.Destroy();
}

void CardTable::Update(float delta) {
  if (!m_View.root) return;
  ScanReplies(*this);
  if (!m_View.root) return;  // the reply may have led to the lobby
  StepTurnTimer(delta);
  StepStartCountdown(delta);
  OnFrame(delta);
}

// The table of replies is built on the first call and shared by every table object, which works
// because it holds member pointers and takes the object at Dispatch.
bool CardTable::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  static const ReplyTable<CardTable> replies{
      {"table_info", &CardTable::OnTableInfo},
      {"get_table_info", &CardTable::OnTableInfo},
      {"choose_seat", &CardTable::OnChooseSeat},
      {"player_seat", &CardTable::OnPlayerSeat},
      {"new_player", &CardTable::OnNewPlayer},
      {"player_leave", &CardTable::OnPlayerLeave},
      {"ready", &CardTable::HideStartButton},
      {"update_host", &CardTable::OnUpdateHost},
      {"new_match", &CardTable::OnNewMatch},
      {"reset_match", &CardTable::OnResetMatch},
      {"not_leave_room", OnNotLeaveRoom},
      {"request_leave", OnRequestLeave},
      {"update_money", &CardTable::OnUpdateMoney},
      {"update_state", kDropReply},
      {"new_level", kDropReply},
      {"get_user_statistic", &CardTable::OnUserStatistic},
      {"chat", &CardTable::OnChat},
      {"get_list_invite", &CardTable::OnInviteList},
      {kTaiXiuResult, &CardTable::OnTaiXiuResult},
  };
  // An open Tài Xỉu overlay is stepped after the table and takes its result itself.
  if (Config.__TURN_ON_TAI_XIU__ && extCmd == kTaiXiuResult) return false;
  return replies.Dispatch(*this, extCmd, extParams);
}

// The whole reply is parsed before anything changes, so a throwing read leaves the table as it
// was. The players are created before UpdateHostID, which can mark only widgets that exist.
void CardTable::OnTableInfo(const ParamObject& params) {
  const TableInfo info = ReadTableInfo(params, SeatCount(), m_Traits.ownAvatarKey);
  PlaySound("JoinRoom");
  for (const SeatPlayer& player : info.players) CreatePlayer(player);
  Config.__AVATAR_LINK__ = info.ownAvatar;
  Config.__MONEY__ = info.ownMoney;
  mTableFee = info.fee;
  UpdateHostID(info.hostId);
  m_View.tableName->SetText(fmt::format("Bàn {} - {}", Config.__TABLE_INDEX__, FormatMoney::formatShorter(info.fee)));
  m_View.gameName->SetText(GameID::GetGameName(Config.__GAME_ID__));
}

// The host gets the start button and everyone else, watchers included, gets the countdown. With no
// host, so a negative `mHostID`, neither appears.
void CardTable::OnNewMatch() {
  ResetMatch();
  if (IsHost()) {
    m_View.start.Owner().SetActive(true);
  } else if (mHostID >= 0) {
    mTimeToStart = m_Traits.startSeconds;
  }
}

// The number is rounded down: from 15, the first frame already shows 14, and the last second shows
// 0. The step that reaches zero hides the node and normally leaves a negative time, which ends the
// stepping.
void CardTable::StepStartCountdown(float delta) {
  if (mTimeToStart < 0) return;
  mTimeToStart -= delta;
  m_View.countdown.SetActive(mTimeToStart > 0);
  if (mTimeToStart <= 0) return;
  const int second = static_cast<int>(mTimeToStart);
  // The exchange remembers the last number shown, so the sound plays once for each new second and
  // not on each frame.
  if (std::exchange(mCountDownTimeSound, second) != second) PlaySound("CountDown");
  m_View.countdownNumber->SetText(std::to_string(second));
}

// All timers are hidden first, so at most one seat shows a timer. `seconds` may be shorter than
// `mTimeWait`, as when a turn is joined midway: 5 of 15 starts the slider at a third.
void CardTable::SetFightTurn(int seat, float seconds) {
  mCountdownTime = 0;
  for (const PlayerController* player : Players()) player->SetVisiblTimer(false);
  const PlayerController* player = PlayerAt(seat);
  if (!player || seconds <= 0) return;
  player->SetVisiblTimer(true);
  mCountdownTime = seconds;
  mHaflTime = true;
  mSliderTime = player->GetSlierTime();
}

void CardTable::StepTurnTimer(float delta) {
  if (mTimeWait <= 0 || !mSliderTime) return;
  if (mCountdownTime <= 0) {
    mCountdownTime = 0;
    mSliderTime.Owner().SetActive(false);
    return;
  }
  mCountdownTime -= delta;
  mSliderTime->SetValue(mCountdownTime / mTimeWait);
  // With a turn of 15 the window is between 7.5 and 5 seconds left. A turn taken up with 4 left
  // therefore makes no sound, and `mHaflTime` is spent only inside the window.
  const bool justPastHalf = mCountdownTime < mTimeWait / 2 && mCountdownTime > mTimeWait / 3;
  if (justPastHalf && std::exchange(mHaflTime, false)) PlaySound("half_time");
}

void CardTable::HideAllButton() const {
  for (const Node& node : {m_View.skip.Owner(), m_View.play.Owner(), m_View.cannotBeat}) node.SetActive(false);
}

void CardTable::Send(std::string_view command, const ParamObject& params) const { SendMessage(command, params, mRoom); }

// The main scene runs the sequence, so it does not end with the panel; the list is what lets
// ResetAllCoroutine stop it.
void CardTable::Start(Sequence sequence) {
  m_ListCoroutine.Add(SceneMain::Instance().StartInnerCoroutine(std::move(sequence)));
}

void CardTable::Delay(float seconds, std::function<void()> action) {
  // The root is captured by value, so the test concerns the panel that was open when the delay
  // began, even if `m_View` holds another by then.
  Start(SceneMain::DelayAction(seconds, [panel = m_View.root, action = std::move(action)] {
    if (panel) action();
  }));
}

}  // namespace zv
