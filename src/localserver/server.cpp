/*
 * Owns the state that games share and moves it forward one step per Advance: clock, then each
 * session's input, then the sweep of ended sessions, then stakes. Games register rooms, commands
 * and listeners here, and sessions look them up as messages arrive.
 */
#include "localserver/server.h"

#include <stdexcept>

#include "localserver/games.h"
#include "localserver/guarded.h"

namespace zv::server {
namespace {

// An empty directory has to stay an empty path; appending the name would give a file in the
// working directory.
std::filesystem::path DatabaseFile(const std::filesystem::path& dataDir) {
  return dataDir.empty() ? dataDir : dataDir / "server.sqlite";
}

}  // namespace

// Members are built in the order the class declares them, and later ones read earlier ones, so
// moving a field can break this list.
Server::Server(ServerOptions options)
    : m_Options(std::move(options)),
      m_Clock(m_Options.startUnixMillis),
      m_Random(m_Options.seed),
      m_Database(DatabaseFile(m_Options.dataDir)),
      m_Accounts(m_Database),
      m_Stakes(m_Database, m_Accounts),
      m_Files(m_Options),
      m_Bots(MakeBots(m_Files)) {
  Add<GameRoom>(std::string(kLobbyRoom));
  InstallGames(*this);
}

Server::~Server() {
  for (const auto& session : m_Sessions) session->End();
  // Last in, first out: what was installed later may lean on what came before.
  while (!m_Installed.empty()) m_Installed.pop_back();
}

void Server::Advance(double seconds) {
  m_Clock.Advance(seconds);
  // A handler must not call Dial, which may reallocate the vector being walked.
  for (const auto& session : m_Sessions) session->Pump();
  // Sessions are only marked while the loop runs, since one client's login can end another's
  // session; erasing waits until nothing iterates.
  std::erase_if(m_Sessions, [](const auto& session) { return session->m_Ended; });
  m_Stakes.Retry();
}

std::shared_ptr<MemoryLink> Server::Dial() {
  auto link = std::make_shared<MemoryLink>();
  m_Sessions.push_back(std::make_unique<Session>(*this, link));
  return link;
}

GameRoom* Server::FindRoom(std::string_view name) const {
  const auto room = m_Rooms.find(name);
  return room == m_Rooms.end() ? nullptr : room->second;
}

// An ended session stays in m_Sessions until the next sweep, hence the second test. The pointers
// are good until that sweep.
std::vector<Session*> Server::Sessions() const {
  std::vector<Session*> sessions;
  for (const auto& session : m_Sessions) {
    if (session->IsSignedIn() && !session->m_Ended) sessions.push_back(session.get());
  }
  return sessions;
}

Session* Server::FindSession(int userId) const {
  for (Session* session : Sessions()) {
    if (session->UserId() == userId) return session;
  }
  return nullptr;
}

void Server::Broadcast(std::string_view reply, const ParamObject& params) const {
  for (Session* session : Sessions()) session->Send(reply, params);
}

void Server::OpenRoom(GameRoom& room) {
  if (!m_Rooms.emplace(room.Name(), &room).second) throw std::logic_error("two rooms are named " + room.Name());
}

void Server::Notify(const std::vector<Listener>& listeners, Session& player) {
  for (const Listener& listener : listeners) Guarded("listener", [&] { listener(player); });
}

}  // namespace zv::server
