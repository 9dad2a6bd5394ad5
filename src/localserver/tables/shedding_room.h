// A table of a shedding game: the deal, turns and rounds. How a match opens and ends is each game's.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "localserver/tables/combinations.h"
#include "localserver/tables/table_room.h"

namespace zv::server {

class SheddingRoom : public TableRoom {
 protected:
  static constexpr int kSeats = 4;
  static constexpr int kTurnMilliseconds = 20'000;

  struct Hand {
    shedding::Cards cards;
    bool active = false;   // still takes turns
    bool skipped = false;  // in this round
    int rank = 0;
    int64_t moneyChange = 0;
    shedding::Cards finedTwos;
  };

  SheddingRoom(Server& server, std::string name, int gameId, shedding::Family family, int handSize);

  // The cards have been dealt and nobody has been told: the game sends the deal and gives the first turn.
  virtual void OpenMatch(int leader) = 0;
  // After each accepted play. True if the game has ended the match.
  virtual bool EndsAfterPlay(int seat) = 0;

  // Everyone gets `deal` with the own cards added, which for a watcher are none.
  void SendDeal(ParamObject deal);
  // Waits for that seat's move. The clients have been told by the caller.
  void AwaitMove(int seat);
  bool HasPlayedNothing(int seat) const { return std::ssize(m_Hands[seat].cards) == m_HandSize; }

  void Pay(int from, int to, int64_t fees);
  // Each of the others pays for the cards that it holds, or `wholeHandFees` if it has played none.
  void PayForCardsLeft(int winner, int wholeHandFees);
  void PayForTwosLeft(int winner);
  // Sends the reply with "game_result" added, the greatest gain first, and ends the match.
  void Finish(std::string_view reply, int winner, ParamObject params = {});

  std::array<Hand, kSeats> m_Hands;

 private:
  void StartMatch() final;
  ParamObject MatchInfo() const final;
  void OnAway(int seat) final;

  void OnFight(Session& player, const ParamObject& params);
  void OnSkip(Session& player, const ParamObject& params);
  bool IsTurnOf(const Session& player) const { return m_Turn != kNoSeat && SeatOf(player) == m_Turn; }
  std::optional<shedding::Combination> Judge(const shedding::Cards& cards) const;
  void MoveUnasked();
  void Play(const shedding::Combination& set);
  void Skip();
  int EndTurn();
  void PassTurnOn(int from);
  void GiveTurn(int seat);
  int NextSeat(int from) const;

  const shedding::Family m_Family;
  const int m_HandSize;
  int m_Turn = kNoSeat;
  int m_LastPlayer = kNoSeat;
  int m_LastWinnerId = 0;
  std::optional<shedding::Combination> m_Table;
  TimerId m_TurnTimer;
};

}  // namespace zv::server
