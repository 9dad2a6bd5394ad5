// The base of every mini-game's controller: how its panel opens, talks to its room and closes.
#pragma once

#include <string_view>
#include <utility>

#include "core/net/connector.h"
#include "core/scene/scene_main.h"
#include "games/minigames/shell/balance.h"
#include "platform/net/game_client.h"
#include "wire/param_object.h"

namespace zv {

// Fades the panel and destroys it half a second later, whatever has been opened by then.
void RemoveClosedPanel(const Node& panel);

// A game adds Init(room), Update(delta), UpdateResponse, Destroy and, unless it is the egg slot, SetDepthPanel.
template <class Controller, MiniGame Game>
class MiniGameController : public CreateInstance<Controller> {
 public:
  static constexpr MiniGame kGame = Game;

 protected:
  // Replaces the panel from the game's template. What an earlier opening still had running ends.
  const Node& OpenPanel(const Room& room) {
    StopKept();
    m_Room = room;
    m_Closed = false;
    return this->ReplacePanel(FactsOf(Game).panel);
  }

  // The frame's scan. It stops short at another game's balance, so that balances land in the order they were sent.
  void TakeReply() {
    bool waits = false;
    Connector::Instance().m_Response.Scan([&](std::string_view cmd, const ParamObject& params) {
      waits = waits || BringsBalanceToAnother(cmd, Game);
      return !waits && static_cast<Controller*>(this)->UpdateResponse(cmd, params);
    });
  }

  // To the game's room. A closed panel lingers, and must not place a bet whose answer nobody would take.
  void Send(std::string_view cmd, const ParamObject& params = {}) const {
    if (!m_Closed) SendMessage(cmd, params, m_Room);
  }

  // Sends the leave command if the flag is set, clears the flag and removes the panel after a moment.
  void ClosePanel() {
    if (std::exchange(OpenFlag(Game), false)) Send(FactsOf(Game).leaveCommand);
    if (!std::exchange(m_Closed, true)) RemoveClosedPanel(this->m_GameObject);
  }
  bool IsClosed() const { return m_Closed; }

  // Runs a sequence that StopKept ends. It ends with the panel too, so it may rely on the panel being there.
  void Keep(Sequence sequence) { m_Kept.Add(this->m_GameObject.Start(std::move(sequence))); }
  void StopKept() { m_Kept.StopAll(); }

 private:
  Room m_Room;
  bool m_Closed = false;
  SequenceList m_Kept;
};

}  // namespace zv
