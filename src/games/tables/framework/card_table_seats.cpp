// Sitting down, standing up, and who is the host.

#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/scene/scene_main.h"
#include "core/ui/toast.h"
#include "games/tables/framework/card_table.h"

namespace zv {
namespace {

// The "reason" of a refused "player_seat" that comes with a text.
constexpr int kRefusedWithText = 1;
// The "reason"s of "player_leave" that keep the player in the room.
constexpr int kStoodUp = 3;
constexpr int kOutOfMoney = 4;

}  // namespace

// Free seats are skipped, so an index into the result is not a seat number.
std::vector<PlayerController*> CardTable::Players() const {
  std::vector<PlayerController*> players;
  for (const Handle<PlayerController>& player : mPlayerController) {
    if (player) players.push_back(player.Get());
  }
  return players;
}

PlayerController* CardTable::FindPlayer(std::string_view userName) const {
  for (PlayerController* player : Players()) {
    if (player->mUserName == userName) return player;
  }
  return nullptr;
}

// `record.seat` must be a real seat, since it is used as an index without a check. The widget is
// placed by the current `mCalculateSeat`, so a caller that turns the view sets that first.
void CardTable::CreatePlayer(const SeatPlayer& record) {
  const int seat = record.seat;
  // A seat can be reported again while occupied. Without this the old widget would stay on the
  // panel with no handle left to it.
  if (PlayerController* earlier = PlayerAt(seat)) earlier->Destroy();
  mPlayerController[seat] = AddSeat(m_View.root, "seat_" + std::to_string(seat), SlotPosition(seat));
  PlayerController& player = *mPlayerController[seat];
  player.LoadAvatar(record.avatar);
  player.SetUserName(record.userName);
  player.SetNickName(record.nick);
  player.SetMoney(record.money);
  player.SetState(record.state);
  // Any game id but the quiz's sends emotions as table chat.
  if (seat == mMySeat) player.Emotions()->SetRoomChat(mRoom, GameID::__BA_CAY__);
  // The anchor is hidden while someone sits there; OnPlayerLeave brings it back.
  mPositionTrf.Child(seat).SetActive(false);
  OnPlayerCreated(player);
}

// For a number that is no seat, PlayerAt gives null, which equals no listed player, so every host
// mark goes out.
void CardTable::UpdateHostID(int hostId) {
  mHostID = hostId;
  for (const PlayerController* player : Players()) player->SetVisibleHost(player == PlayerAt(hostId));
}

// Turns the table so that `mCalculateSeat` lies at slot 0. With five seats and the player on seat
// 3, seat 3 goes to slot 0, seat 4 to slot 1 and seat 0 to slot 2. The anchors move too, so a free
// seat is tapped where it is seen.
void CardTable::ResetSeat() {
  for (int seat = 0; seat < SeatCount(); ++seat) {
    SceneMain::MoveToPos(mPositionTrf.Child(seat), SlotPosition(seat), kSeatMoveSeconds);
    SceneMain::MoveToPos(mPlayerController[seat].Owner(), SeatWidgetPosition(seat), kSeatMoveSeconds);
  }
}

// The seat is claimed before the server answers, so IsSeated already holds while the request is
// pending and a second tap asks for the invite list. A refusal in OnChooseSeat or OnPlayerSeat
// gives the claim up again.
void CardTable::BtSeatOnClick(const Node& anchor) {
  PlayClick();
  if (IsSeated()) return Send("game.get_list_invite");
  mMySeat = anchor.SiblingIndex();
  Send("game.choose_seat", ParamObject().PutInt("seat", mMySeat));
}

// A seated player only asks to stand up here; the seat is lost when "player_leave" arrives. A
// watcher leaves for the lobby without waiting for a reply.
void CardTable::BtBackOnClick() const {
  PlayClick();
  if (IsSeated()) return Send("game.stand_up");
  Send("game.leave_room");
  SceneMain::Instance().GotoLobby(kFromTable, false);
}

void CardTable::BtStartOnClick() const {
  PlayClick();
  // Checked at the tap, because UpdateHostID does not hide the button when the host changes.
  if (IsHost()) Send("game.ready", ParamObject().PutInt("seat", mMySeat));
}

// First of two steps: an accepted choice is answered with "game.player_seat", to which the game
// may add fields of its own. The player is on the seat only after OnPlayerSeat.
void CardTable::OnChooseSeat(const ParamObject& params) {
  if (params.GetInt("can_seat") != 1) {
    const std::string refusal = params.GetStringOr("des", "");
    mMySeat = kNoSeat;
    return ShowToast(refusal);
  }
  ParamObject request;
  CompleteSeatRequest(request.PutInt("seat", mMySeat), params);
  Send("game.player_seat", request);
}

void CardTable::OnPlayerSeat(const ParamObject& params) {
  if (params.GetInt("can_seat") != 1) {
    const std::string refusal = params.GetIntOr("reason", 0) == kRefusedWithText ? params.GetStringOr("des", "") : "";
    mMySeat = kNoSeat;
    return ShowToast(refusal);
  }
  // Everything is read before the first change, so a bad reply cannot leave the player half
  // seated.
  const int seat = ReadSeat(params);
  const int64_t balance = params.GetLong("total_money");
  const int64_t shown = ReadSeatMoney(params);
  const int hostId = params.GetInt("host_id");

  PlaySound("startgame");
  // Both are set before CreatePlayer: `mCalculateSeat` puts the new widget straight at slot 0, and
  // `mMySeat` makes it the one whose emotions are tied to the room. ResetSeat then turns the
  // others.
  mMySeat = mCalculateSeat = seat;
  Config.__MONEY__ = balance;
  CreatePlayer({seat, Config.__NICK_NAME__, Config.__AVATAR_LINK__, shown, Config.__USER_NAME__});
  UpdateHostID(hostId);
  ResetSeat();
  OnSeated();
}

void CardTable::OnNewPlayer(const ParamObject& params) {
  const SeatPlayer player = ReadNewPlayer(params, SeatCount());
  const int hostId = params.GetInt("host_id");
  if (m_Traits.announcesComings) PlaySound("update_host");
  UpdateHostID(hostId);
  CreatePlayer(player);
}

void CardTable::OnPlayerLeave(const ParamObject& params) {
  const int seat = ReadSeat(params);
  // The reason is read only for the own seat. For anyone else the value is a filler that
  // LoseOwnSeat never receives.
  const int reason = seat == mMySeat ? params.GetInt("reason") : kStoodUp;
  if (PlayerController* player = PlayerAt(seat)) {
    player->Destroy();
    mPositionTrf.Child(seat).SetActive(true);
    OnSeatEmptied(seat);
  }
  if (seat == mMySeat) LoseOwnSeat(reason);
  // Nobody is left to play against, so the countdown ends, whoever it was that left.
  if (Players().size() <= 1) mTimeToStart = 0;
}

// OnStandingUp runs before `mMySeat` is cleared, so a game can still find its own seat there.
// Reasons 3 and 4 keep the player watching and any other leads to the lobby. `mCalculateSeat` is
// left alone, so a watcher keeps the same view of the table.
void CardTable::LoseOwnSeat(int reason) {
  HideStartButton();
  HideAllButton();
  OnStandingUp();
  mMySeat = kNoSeat;
  if (reason == kOutOfMoney) ShowToast("Bạn không đủ tiền để tiếp tục chơi!");
  if (reason == kStoodUp || reason == kOutOfMoney) return OnWatching();
  if (m_Traits.announcesComings) PlaySound("update_host");
  SceneMain::Instance().GotoLobby(kFromTable, false);
}

void CardTable::OnUpdateHost(const ParamObject& params) {
  const int hostId = params.GetInt("host_id");
  PlaySound("update_host");
  UpdateHostID(hostId);
}

}  // namespace zv
