// The local server's rules and state. It knows no socket, thread or real clock: Host gives it those, and tests do not.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "localserver/accounts.h"
#include "localserver/bots.h"
#include "localserver/clock.h"
#include "localserver/database.h"
#include "localserver/files.h"
#include "localserver/game_room.h"
#include "localserver/held_stakes.h"
#include "localserver/random.h"
#include "localserver/server_options.h"
#include "localserver/session.h"

namespace zv::server {

inline constexpr std::string_view kLobbyRoom = "The Lobby";

class Server {
 public:
  using Listener = std::function<void(Session& player)>;

  // Installs every game of games.cpp.
  explicit Server(ServerOptions options = {});
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;
  // Every player leaves first, so that games can settle.
  ~Server();

  // Running it.

  // Moves the clock, firing timers, and then handles what the clients have sent.
  void Advance(double seconds);
  // A new connection.
  std::shared_ptr<MemoryLink> Dial();
  std::optional<File> Fetch(std::string_view path) const { return m_Files.Fetch(path); }

  // Installing a game. This is on the way to the client's first picture: read no file and run no query here.

  // Makes a T(server, args...) that lives as long as the server. A GameRoom can then be joined by its name.
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    auto made = std::make_shared<T>(*this, std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<GameRoom, T>) OpenRoom(*made);
    m_Installed.push_back(made);
    return *made;
  }
  // Takes a command sent to the zone, by its full name, such as "lobby.user_info".
  void On(std::string command, Handler handler, RefusalForm refusal = {}) {
    m_Commands[std::move(command)] = {std::move(handler), std::move(refusal)};
  }
  void OnLogin(Listener listener) { m_LoginListeners.push_back(std::move(listener)); }
  // A player is about to join a room without asking to stay in the last: the client is changing screens.
  void OnMove(Listener listener) { m_MoveListeners.push_back(std::move(listener)); }
  void OnLogout(Listener listener) { m_LogoutListeners.push_back(std::move(listener)); }

  // What games work with.

  const ServerOptions& Options() const { return m_Options; }
  Clock& Time() { return m_Clock; }
  Random& Rng() { return m_Random; }
  Database& Db() { return m_Database; }
  AccountStore& Accounts() { return m_Accounts; }
  // Where a room takes a stake that it keeps across time, and settles it.
  HeldStakes& Stakes() { return m_Stakes; }
  FileService& Files() { return m_Files; }
  const std::vector<Bot>& Bots() const { return m_Bots; }
  // Where a client finds <assets>/art/served/<name>.png.
  std::string PictureUrl(std::string_view name) const { return m_Files.PictureUrl(name); }

  GameRoom* FindRoom(std::string_view name) const;
  // These three see only the sessions that are signed in.
  std::vector<Session*> Sessions() const;
  Session* FindSession(int userId) const;
  void Broadcast(std::string_view reply, const ParamObject& params = {}) const;

 private:
  friend class Session;

  void OpenRoom(GameRoom& room);
  static void Notify(const std::vector<Listener>& listeners, Session& player);

  ServerOptions m_Options;
  Clock m_Clock;
  Random m_Random;
  Database m_Database;
  AccountStore m_Accounts;
  HeldStakes m_Stakes;
  FileService m_Files;
  std::vector<Bot> m_Bots;
  std::vector<std::shared_ptr<void>> m_Installed;
  std::map<std::string, GameRoom*, std::less<>> m_Rooms;
  std::map<std::string, Command, std::less<>> m_Commands;
  std::vector<Listener> m_LoginListeners;
  std::vector<Listener> m_MoveListeners;
  std::vector<Listener> m_LogoutListeners;
  std::vector<std::unique_ptr<Session>> m_Sessions;
};

}  // namespace zv::server
