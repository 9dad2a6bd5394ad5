/*
 * Keeps the room's member list and each player's own list of rooms in step, and calls the game's
 * hooks only after both have changed. Letters in an Outbox are addressed by user id and matched to
 * a member only on delivery.
 */
#include "localserver/game_room.h"

#include <algorithm>

#include "localserver/guarded.h"
#include "localserver/server.h"

namespace zv::server {

void Outbox::Add(int userId, std::string reply, ParamObject params) {
  m_Letters.push_back({userId, std::move(reply), std::move(params)});
}

void Outbox::Deliver(const GameRoom& room) {
  // The box is emptied before anything is sent, so a letter added meanwhile waits for the next
  // delivery and cannot disturb this loop.
  for (Letter& letter : std::exchange(m_Letters, {})) {
    if (Session* player = room.FindMember(letter.userId)) player->Send(letter.reply, std::move(letter.params));
  }
}

void GameRoom::Report(const std::exception& error) const {
  fmt::print(stderr, "server: {}: {}\n", m_Name, error.what());
}

GameRoom::GameRoom(Server& server, std::string name)
    : m_Server(server), m_Timers(server.Time()), m_Name(std::move(name)) {}

bool GameRoom::Contains(const Session& player) const {
  return std::ranges::find(m_Members, &player) != m_Members.end();
}

Session* GameRoom::FindMember(int userId) const {
  const auto member = std::ranges::find(m_Members, userId, &Session::UserId);
  return member == m_Members.end() ? nullptr : *member;
}

void GameRoom::Broadcast(std::string_view reply, const ParamObject& params, const Session* except) {
  for (Session* member : m_Members) {
    if (member != except) member->Send(reply, params);
  }
}

void GameRoom::On(std::string command, Handler handler, RefusalForm refusal) {
  m_Commands[std::move(command)] = {std::move(handler), std::move(refusal)};
}

void GameRoom::Add(Session& player) {
  // Even for a member, this becomes the room joined last.
  std::erase(player.m_Rooms, this);
  player.m_Rooms.push_back(this);
  if (Contains(player)) return;
  // Membership comes first, so that a broadcast from OnJoin reaches the newcomer too.
  m_Members.push_back(&player);
  Guarded(m_Name, [&] { OnJoin(player); });
}

void GameRoom::Remove(Session& player) {
  // The count makes a second removal harmless: OnLeave runs once for each stay, and by then a
  // broadcast no longer reaches the player.
  if (std::erase(m_Members, &player) == 0) return;
  std::erase(player.m_Rooms, this);
  Guarded(m_Name, [&] { OnLeave(player); });
}

}  // namespace zv::server
