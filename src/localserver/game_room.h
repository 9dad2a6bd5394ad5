// A room that players join by name and send commands to; each game derives its own.
#pragma once

#include <cstddef>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "localserver/clock.h"
#include "localserver/session.h"

namespace zv::server {

// The longest chat line that a game passes on to its other players.
inline constexpr size_t kLongestChatBytes = 800;

// What a room has to tell its players of a change that is not stored yet. It goes out once the change has been
// committed, to those who are still in the room, and never if the change is undone.
class Outbox {
 public:
  void Add(int userId, std::string reply, ParamObject params);
  void Deliver(const GameRoom& room);

 private:
  struct Letter {
    int userId;
    std::string reply;
    ParamObject params;
  };
  std::vector<Letter> m_Letters;
};

class GameRoom {
 public:
  GameRoom(Server& server, std::string name);
  virtual ~GameRoom() = default;

  const std::string& Name() const { return m_Name; }
  // In the order they joined. A copy, so members may be removed while it is walked.
  std::vector<Session*> Members() const { return m_Members; }
  bool IsEmpty() const { return m_Members.empty(); }
  bool Contains(const Session& player) const;
  Session* FindMember(int userId) const;

  void Broadcast(std::string_view reply, const ParamObject& params = {}, const Session* except = nullptr);
  // For a leave command or a kick: OnLeave runs, and the client is told nothing. Does nothing for a non-member.
  void Remove(Session& player);
  // Says on standard error, under the room's name, why something could not be done.
  void Report(const std::exception& error) const;

 protected:
  // Takes a command by its full name, such as "game.fight". A later handler replaces an earlier one.
  void On(std::string command, Handler handler, RefusalForm refusal = {});
  template <typename Derived>
  void On(std::string command, void (Derived::*handler)(Session&, const ParamObject&), RefusalForm refusal = {}) {
    On(
        std::move(command),
        [this, handler](Session& player, const ParamObject& params) {
          (static_cast<Derived*>(this)->*handler)(player, params);
        },
        std::move(refusal));
  }

  // A text here turns the player away.
  virtual std::optional<std::string> Refusal(const Session& /*player*/) { return std::nullopt; }
  // The player is a member and has been told so. Joining a room again does not call it again.
  virtual void OnJoin(Session& /*player*/) {}
  // The player is no longer a member: moved on, removed, disconnected, or the server is stopping.
  virtual void OnLeave(Session& /*player*/) {}

  Server& m_Server;
  TimerGroup m_Timers;

 private:
  friend class Session;

  void Add(Session& player);

  std::string m_Name;
  std::vector<Session*> m_Members;
  std::map<std::string, Command, std::less<>> m_Commands;
};

}  // namespace zv::server
