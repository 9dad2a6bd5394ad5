// A room in which each player bets alone, and every stake feeds the jackpot of its bet level.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "localserver/game_room.h"

namespace zv::server {

class JackpotRoom : public GameRoom {
 public:
  struct Setup {
    std::string game;     // "slotmachine": the extension, and the stem of its commands and replies
    std::string logName;  // of the jackpot log's request and reply
    std::array<int, 3> bets;
    int seedBets;  // an empty jackpot starts again at this many bets
    bool pushesJackpots;
  };

 protected:
  struct Outcome {
    ParamObject reply;
    int win = 0;  // without the jackpot
    bool winsJackpot = false;
  };

  JackpotRoom(Server& server, Setup setup);

  // Adds "factor_arr".
  virtual void PutPayTable(ParamObject& tableInfo) const = 0;
  // How many times the bet this request stakes; 0 if it is not a valid one.
  virtual int CountBets(const ParamObject& request) const = 0;
  virtual Outcome Deal(int bet, int count) = 0;
  // Each game's reply tells of the jackpot, which is 0 when none was won, in a way of its own.
  virtual void PutWins(ParamObject& reply, int win, int jackpot) const = 0;

 private:
  void OnTableInfo(Session& player, const ParamObject& params);
  void OnBet(Session& player, const ParamObject& params);
  void RefuseBet(Session& player, std::string_view message) const;
  // Feeds the jackpot, and returns what the player takes from it.
  int SettleJackpot(const Session& player, int bet, int stake, bool won);
  int Jackpot(int bet) const;
  ParamObject Jackpots() const;
  void PushJackpots(Session& player) const;
  ParamObject JackpotLog() const;
  std::string Reply(std::string_view verb) const { return m_Setup.game + "_" + std::string(verb); }

  Setup m_Setup;
};

// The slot machine, the Easter-egg slot and mini Poker.
void InstallJackpotGames(Server& server);

}  // namespace zv::server
