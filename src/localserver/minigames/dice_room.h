// A room whose players all bet on one throw of three dice, round after round, for as long as anyone is there.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "localserver/game_room.h"

namespace zv::server {

class DiceRoom : public GameRoom {
 public:
  // Each from 0 to 5.
  using Dice = std::array<int, 3>;

 protected:
  struct Timing {
    int betting;    // seconds
    double settle;  // from the throw to the settlement
    int pause;      // from the throw to the next round
  };
  struct Throw {
    int64_t round;
    Dice dice;
  };

  static constexpr std::string_view kBettingClosed = "Đã hết thời gian đặt cược!";
  static constexpr std::string_view kBadStake = "Mức cược không hợp lệ!";
  static constexpr std::string_view kNotEnoughMoney = "Bạn không đủ tiền để đặt cược!";

  DiceRoom(Server& server, std::string name, const Timing& timing);

  // Clears the stakes and announces the round.
  virtual void OpenBetting() = 0;
  // Once a second while betting is open.
  virtual void PlaceBotBets() = 0;
  virtual void AnnounceThrow() = 0;
  // Pays out what the stakes have won, and where a payout cannot be made gives the stakes back instead, within the
  // transaction that strikes off what the round still holds. What the players are told goes to the outbox, to be sent
  // once that is stored.
  virtual void Settle(Outbox& outbox) = 0;

  int64_t Round() const { return m_Round; }
  bool IsBetting() const { return m_Phase == Phase::kBetting; }
  // Of the betting, or of the pause.
  int SecondsLeft() const;
  // The last twenty, oldest first; never empty while the room has a member.
  const std::deque<Throw>& History() const { return m_History; }
  const Dice& LastDice() const { return m_History.back().dice; }
  // A client hears of its balance only while the game is open, so what is due to a player who has left is kept for
  // their return. False, with nothing paid, if the player's balance cannot take it.
  [[nodiscard]] bool PayOut(int userId, int64_t amount);
  // Gives the player back all that they have staked in this round, in place of a payout that cannot be made, and says
  // how much went back: nothing if even that cannot be credited, and it is then kept for the next start.
  int64_t ReturnStakes(int userId);
  // Takes a stake for this round. False, with nothing taken, if the amount is above the balance.
  [[nodiscard]] bool TakeStake(int userId, int64_t amount);

 private:
  enum class Phase { kAsleep, kBetting, kThrown, kSettled };

  void OnJoin(Session& player) override;
  void PayHeldWinnings(Session& player);
  void Wake();
  void StartRound();
  void ThrowDice();
  void FinishRound();
  void RecordThrow();
  void FallAsleep();

  Timing m_Timing;
  Phase m_Phase = Phase::kAsleep;
  int64_t m_Round = 0;
  TimerId m_PhaseEnd;
  std::deque<Throw> m_History;
};

}  // namespace zv::server
