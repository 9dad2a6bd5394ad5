// What all six tables do alike: seats, host, start countdown, turn timer, chat, invitations, statistics and money.
//
// A game states only its differences:
//
//   class PokerController : public TableController<PokerController> {
//    public:
//     PokerController() : TableController({.kind = TableKind::kPoker, .slots = kSlots}) {}
//     // Its own replies first; one that it lists replaces the common handling.
//     bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams) override;
//
//    private:
//     void InitPositionConfig() override;  // fills GamePart() and makes its cards under m_View.cardLayer
//     void ResetMatch() override;
//   };
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "core/scene/create_instance.h"
#include "engine/widgets/slider.h"
#include "games/tables/framework/player_controller.h"
#include "games/tables/framework/table_records.h"
#include "games/tables/framework/table_view.h"
#include "platform/net/game_client.h"
#include "wire/param_object.h"

namespace zv {

inline constexpr int kNoSeat = -1;
inline constexpr int kFirstCardDepth = 13;
// Of seats, and of whatever belongs to them, when the view turns.
inline constexpr float kSeatMoveSeconds = 0.2F;

struct TableTraits {
  TableKind kind = TableKind::kShedding;
  // Where each display slot is, and so how many seats there are. Slot 0 is the player's own.
  std::span<const Vec2> slots;
  const char* felt = "table/felt_green";  // or teal, blue, red
  float startSeconds = 15;
  std::string_view ownAvatarKey = "avatar_img";  // in "player_info"
  // Whether "update_host" sounds when someone sits down, and when the player is sent to the lobby.
  bool announcesComings = true;
  // Whether the own seat shows the whole balance, which a Tài Xỉu result then changes, rather than a buy-in.
  bool seatShowsBalance = true;
};

class CardTable {
 public:
  explicit CardTable(const TableTraits& traits) : m_Traits(traits) {}
  virtual ~CardTable() = default;

  // One reply, the turn timer, the start countdown, and then OnFrame.
  void Update(float delta);
  // The common replies. Call it only while the panel exists.
  virtual bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams);
  void Destroy();

 protected:
  // Takes a fresh "GamePlayPanel": the anchors, InitPositionConfig, the common buttons, and "game.get_table_info".
  void SetUp(const Node& panel, const Room& room);

  // What a game may fill in. Those that are given a reply run before anything has changed, so they may throw.

  // Builds the game's own parts, binds them and resets its fields. The anchors are there.
  virtual void InitPositionConfig() = 0;
  // For "new_match" and "reset_match".
  virtual void ResetMatch() = 0;
  virtual void OnFrame(float /*delta*/) {}
  // To restore a running match: read "match_info" if "is_playing", call this, and then show what was read.
  virtual void OnTableInfo(const ParamObject& params);
  // Adds to "game.player_seat", given the accepted "choose_seat".
  virtual void CompleteSeatRequest(ParamObject& /*request*/, const ParamObject& /*choice*/) const {}
  // What the own seat shows, given the accepted "player_seat".
  virtual int64_t ReadSeatMoney(const ParamObject& seated) const { return seated.GetLong("total_money"); }
  virtual void OnPlayerCreated(PlayerController& /*player*/) {}
  // The player has sat down, and the view has begun to turn.
  virtual void OnSeated() {}
  // A widget has been taken off that seat by "player_leave".
  virtual void OnSeatEmptied(int /*seat*/) {}
  // The player is losing the own seat; `mMySeat` still names it.
  virtual void OnStandingUp() {}
  // The player has lost the seat and stays to watch.
  virtual void OnWatching() {}
  // Moves anchors and widgets to their slots. A game extends it with whatever else belongs to a seat.
  virtual void ResetSeat();
  virtual Vec2 SeatWidgetPosition(int seat) const { return SlotPosition(seat); }
  // ResetMatch, and then the countdown or the host's start button.
  virtual void OnNewMatch();

  // What a game works with.

  int SeatCount() const { return static_cast<int>(mUserPos.size()); }
  bool IsSeat(int seat) const { return seat >= 0 && seat < SeatCount(); }
  bool IsSeated() const { return mMySeat != kNoSeat; }
  bool IsHost() const { return IsSeated() && mMySeat == mHostID; }
  int ReadSeat(const ParamObject& params, std::string_view key = "seat") const {
    return params.GetIntIn(key, 0, SeatCount() - 1);
  }
  // These two need a real seat.
  int SlotOf(int seat) const { return (seat - mCalculateSeat + SeatCount()) % SeatCount(); }
  Vec2 SlotPosition(int seat) const { return mUserPos[SlotOf(seat)]; }
  // Null for a free seat, and for any number that is no seat. Do not keep it beyond the call.
  PlayerController* PlayerAt(int seat) const { return IsSeat(seat) ? mPlayerController[seat].Get() : nullptr; }
  std::vector<PlayerController*> Players() const;
  PlayerController* FindPlayer(std::string_view userName) const;
  // The game's own child of 6. It is active and starts empty.
  Node GamePart() const { return m_View.GamePart(m_Traits.kind); }

  void Send(std::string_view command, const ParamObject& params = {}) const;
  // These run on the main scene until Destroy. Going back to the login removes the panel without one.
  void Start(Sequence sequence);
  void Delay(float seconds, std::function<void()> action);
  void ResetAllCoroutine() { m_ListCoroutine.StopAll(); }

  void CreatePlayer(const SeatPlayer& record);
  // Any number that is no seat means no host.
  void UpdateHostID(int hostId);
  // Runs the turn timer on that seat, out of `mTimeWait`. Without a time or a player there, every timer stops.
  void SetFightTurn(int seat, float seconds);
  void HideStartButton() const { m_View.start.Owner().SetActive(false); }
  // Skip, play and the cannot-beat marker.
  void HideAllButton() const;

  const TableTraits m_Traits;
  TableView m_View;
  Room mRoom;
  int mHostID = kNoSeat;
  std::vector<Vec2> mUserPos;                               // by display slot
  std::vector<Handle<PlayerController>> mPlayerController;  // by seat
  int mMySeat = kNoSeat;                                    // set as soon as a free seat is tapped
  int mCalculateSeat = 0;                                   // the seat at slot 0
  int mCtrlDepthCard = kFirstCardDepth;
  int mTableFee = 0;
  Node mPositionTrf;       // the anchors' parent
  float mTimeWait = 0;     // the length of a turn
  float mTimeToStart = 0;  // 0 ends the start countdown

 private:
  void StepTurnTimer(float delta);
  void StepStartCountdown(float delta);
  void OnResetMatch() { ResetMatch(); }

  // Seats and host (card_table_seats.cpp).
  void BtSeatOnClick(const Node& anchor);
  void BtBackOnClick() const;
  void BtStartOnClick() const;
  void OnChooseSeat(const ParamObject& params);
  void OnPlayerSeat(const ParamObject& params);
  void OnNewPlayer(const ParamObject& params);
  void OnPlayerLeave(const ParamObject& params);
  void LoseOwnSeat(int reason);
  void OnUpdateHost(const ParamObject& params);

  // Chat, boards and money (card_table_side.cpp).
  void BtChatOnClick();
  void BtCloseChatOnClick() const { m_View.chatBox.SetActive(false); }
  void InviteUser(const Node& button) const;
  void OnChat(const ParamObject& params);
  void OnInviteList(const ParamObject& params);
  void OnUserStatistic(const ParamObject& params) const;
  void OnUpdateMoney(const ParamObject& params) const;
  void OnTaiXiuResult(const ParamObject& params) const;

  Handle<Slider> mSliderTime;
  float mCountdownTime = 0;
  bool mHaflTime = false;
  int mChatCountMessage = 0;
  int mCountDownTimeSound = 0;
  SequenceList m_ListCoroutine;
};

// Makes a table the singleton that the main scene opens.
template <class Controller, class Table = CardTable>
class TableController : public CreateInstance<Controller>, public Table {
 public:
  using Table::Table;

  void Init(const Room& room) { this->SetUp(this->ReplacePanel("GamePlayPanel"), room); }
};

}  // namespace zv
