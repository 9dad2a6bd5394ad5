// What all six tables do alike on the server: seats, bots, the host, chat, invitations, statistics and settlement.
//
// The table runs in rounds. While someone is in the room and enough seats are taken it sends "new_match", waits for the
// host's "game.ready" or the countdown, marks every seated player as `playing` and calls StartMatch. The game then
// plays on `m_Timers` until it calls EndMatch. A player who stands up or goes away during a match keeps the seat to its
// end, so a game must be able to go on without them. A table that nobody is in runs no timers once its match is over.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "localserver/game_room.h"

namespace zv::server {

inline constexpr int kNoSeat = -1;

struct TableRules {
  int gameId = 0;
  int seatCount = 4;
  int fee = 1000;
  // To sit down, and to stay for the next match.
  int64_t leastMoney = 0;
  // Where the table's own bots sit. Others come when they are invited.
  std::vector<int> botSeats;
  int leastPlayers = 2;
  // From "new_match" to the start, unless the host is quicker.
  double startSeconds = 15;
};

struct Seat {
  bool IsTaken() const { return userId != 0; }

  int userId = 0;
  bool isBot = false;
  std::string userName;
  std::string nick;
  std::string avatarUrl;
  int64_t botMoney = 0;
  bool playing = false;  // takes part in the running match
  bool leaving = false;  // gives up the seat when the match ends
  bool away = false;     // has left the room, and is leaving too
};

class TableRoom : public GameRoom {
 public:
  TableRoom(Server& server, std::string name, TableRules rules);

 protected:
  // The "reason" of "player_leave".
  enum class LeaveReason { kGone = 1, kStoodUp = 3, kOutOfMoney = 4 };

  // What a game fills in.

  virtual void StartMatch() = 0;
  // "match_info", asked for only between StartMatch and EndMatch.
  virtual ParamObject MatchInfo() const = 0;
  // What the seat's widget shows, and what is held against `leastMoney` between matches.
  virtual int64_t TableMoney(int seat) const { return Balance(seat); }
  // Adds to an accepted "choose_seat".
  virtual void DescribeChoice(const Session& /*player*/, ParamObject& /*reply*/) const {}
  // The seat has been taken and nobody has been told yet. `request` is "game.player_seat", and empty for a bot; `reply`
  // is the "player_seat" to come. It must not throw.
  virtual void OnSitting(int /*seat*/, const ParamObject& /*request*/, ParamObject& /*reply*/) {}
  // Everyone has been told of the new player.
  virtual void OnSeated(int /*seat*/) {}
  // The seat is about to be given up.
  virtual void OnUnseating(int /*seat*/) {}
  // Whether standing up must wait for the end of the match.
  virtual bool IsBoundToMatch(int seat) const { return m_Seats[seat].playing; }
  // A player who is bound to the match has left the room.
  virtual void OnAway(int /*seat*/) {}
  // The last member has left during a match. The server may be stopping, in which case no timer fires again: give back
  // any stakes that have been taken from accounts, or play the match out now.
  virtual void OnDeserted() {}
  // Asked when seats change between matches, and when the host's seat empties. By default a person is preferred to a
  // bot, and the present host to anyone else.
  virtual int ChooseHost() const;

  // What a game works with.

  // After `pauseSeconds` those who are leaving or out of money lose their seats, and the next match is announced.
  void EndMatch(double pauseSeconds);
  bool IsPlaying() const { return m_Phase == Phase::kPlaying; }
  bool IsCountingDown() const { return m_Phase == Phase::kCountingDown; }
  // Tells everyone with "update_host", if that is a change.
  void SetHost(int seat);

  int SeatCount() const { return m_Rules.seatCount; }
  int SeatOf(const Session& player) const;  // or kNoSeat
  std::vector<int> TakenSeats() const;
  std::vector<int> PlayingSeats() const;
  // Null for a free seat, a bot, or a player who is away.
  Session* SessionAt(int seat) const;
  // 0..51, shuffled.
  std::vector<int> ShuffledDeck();

  // A person's balance may fall at any moment, since mini-games are played over the table.
  int64_t Balance(int seat) const;
  // Takes as much of the amount as the seat has, and returns what it took.
  int64_t Collect(int seat, int64_t amount);
  // False, with nothing credited, if a person's balance cannot take it.
  [[nodiscard]] bool Credit(int seat, int64_t amount);
  // Collect and Credit as one transaction. Nothing moves if the receiver's balance cannot take it, or if it cannot be
  // stored.
  int64_t Transfer(int from, int to, int64_t amount);
  // Runs `work` as one transaction that takes in the bots' money too: if it returns false or throws, nothing of it
  // stays done.
  bool AsOne(const std::function<bool()>& work);
  // As Collect, for money that the table holds until the match is settled: a person's is written down as it is taken,
  // so that a server that dies before the settlement gives it back.
  int64_t Stake(int seat, int64_t amount);
  // Credits the seat with part of what it has staked. False, with the stake still held, if a person's balance cannot
  // take it.
  [[nodiscard]] bool ReturnStake(int seat, int64_t amount);
  // In place of a settlement that cannot be credited: gives back what the seat has staked in the match, which is
  // `staked` for a bot and what is held for a person, and says how much went back. Nothing goes back to a person whose
  // balance cannot take it, and the stake is then kept for the next start.
  int64_t ReturnAllStakes(int seat, int64_t staked);
  // Strikes off what the match still holds, in the transaction that pays out what the stakes have won.
  void SettleStakes();
  // Pays a settlement out with AsOne, leaving out whoever cannot be paid. A try that fails must set apart at least one
  // more seat in `givenBack`, whose stakes are then to be given back, and the next try leaves it out. There are only
  // so many seats, and a try that leaves everyone out moves no money and cannot fail, so the tries come to an end; one
  // that fails and sets nobody apart would go on for ever, and throws instead.
  void PayOutGivingBack(const std::function<bool()>& payOut, const std::vector<bool>& givenBack);
  // For a match whose money could not be stored: nobody hears of a result, what people have staked goes back, now or
  // once writes succeed again, and after the pause the table moves on. The game gives its bots' stakes back itself.
  void AbandonMatch(double pauseSeconds);
  // Counts a win, a draw or a loss in a person's statistics. The money does not wait for it: while writes fail, the
  // result goes uncounted.
  void RecordResult(int seat, int64_t moneyChange);

  const TableRules m_Rules;
  std::vector<Seat> m_Seats;
  int m_Host = kNoSeat;

 private:
  enum class Phase { kIdle, kCountingDown, kPlaying, kResting };

  void OnLeave(Session& player) final;

  // Seats and rounds (table_room.cpp).
  void OnTableInfo(Session& player, const ParamObject& params);
  void OnChooseSeat(Session& player, const ParamObject& params);
  void OnPlayerSeat(Session& player, const ParamObject& params);
  void OnStandUp(Session& player, const ParamObject& params);
  void OnReady(Session& player, const ParamObject& params);
  std::optional<std::string> SeatRefusal(const Session& player, int seat) const;
  void Occupy(int seat, Seat occupant, const ParamObject& request);
  void Unseat(int seat, LeaveReason reason);
  void Reconsider();
  void BeginMatch();
  void TidyUp();

  // Bots, chat, invitations and statistics (table_company.cpp).
  void SeatBot(int seat, size_t botIndex);
  void FillBotSeats();
  std::vector<size_t> IdleBots() const;
  void OnChat(Session& player, const ParamObject& params);
  void OnInviteList(Session& player, const ParamObject& params);
  void OnInvite(Session& player, const ParamObject& params);
  void OnStatistic(Session& player, const ParamObject& params);

  Phase m_Phase = Phase::kIdle;
  int64_t m_Match = 0;  // counts the matches begun, and names their stakes
  // Apart from the game's, which it may cancel all at once.
  TimerGroup m_RoundTimers;
  TimerGroup m_InviteTimers;
};

}  // namespace zv::server
