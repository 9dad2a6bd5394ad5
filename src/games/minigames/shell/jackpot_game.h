// The base of the three games in which the player bets alone for a jackpot: the two slots and mini Poker.
#pragma once

#include <string>
#include <utility>

#include "core/ui/toast.h"
#include "games/minigames/shell/mini_game_controller.h"
#include "platform/net/game_client.h"
#include "wire/param_object.h"

namespace zv {

// It leaves its game to say what a bet's answer means: OnBetAccepted(params), and OnBetRefused() for any other answer.
template <class Controller, MiniGame Game>
class JackpotGame : public MiniGameController<Controller, Game> {
  using Base = MiniGameController<Controller, Game>;

 protected:
  // The game's commands are "<extension>.<extension>_<verb>".
  explicit JackpotGame(std::string extension) : m_Extension(std::move(extension)) {}

  // Replaces the panel and asks for the bet table.
  const Node& OpenTable(const Room& room) {
    m_Win = {};
    m_BetUnanswered = false;
    const Node& panel = Base::OpenPanel(room);
    Base::Send(Command("get_table_info"));
    return panel;
  }

  void PlaceBet(const ParamObject& bet) {
    m_BetUnanswered = !Base::IsClosed();
    Base::Send(Command("bet"), bet);
  }

  // An answer that cannot be read counts as a refusal, or the game would wait for ever.
  void OnBet(const ParamObject& params) {
    auto& game = static_cast<Controller&>(*this);
    m_BetUnanswered = false;
    try {
      if (params.GetInt("can_bet") == 1) return game.OnBetAccepted(params);
      ShowToast(params.GetString("message"));
    } catch (const ParamError&) {
      game.OnBetRefused();
      throw;
    }
    game.OnBetRefused();
  }

  void CloseTable(bool updateMoney) {
    Base::ClosePanel();
    if (updateMoney) m_Win.Release();
    if (std::exchange(m_BetUnanswered, false)) SettleUnansweredBet(Game, m_Extension + "_bet");
  }

  HeldWin m_Win;

 private:
  std::string Command(const std::string& verb) const { return m_Extension + "." + m_Extension + "_" + verb; }

  std::string m_Extension;
  bool m_BetUnanswered = false;
};

}  // namespace zv
