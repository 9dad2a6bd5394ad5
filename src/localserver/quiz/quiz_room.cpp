/*
 * Binds the quiz commands to the game they concern: solo commands go to the player's own SoloGame,
 * arena commands to the one shared Arena. Both draw on the same question bank and records. Joining
 * either side first gives up the player's place in both, so nobody plays the two at once through a
 * join.
 */
#include "localserver/quiz/quiz_room.h"

#include "localserver/server.h"

namespace zv::server {

// m_Questions and m_Records are declared before the arena and the solo games, so they exist when
// these are built and outlive the references that the solo games hold.
QuizRoom::QuizRoom(Server& server)
    : GameRoom(server, "mivo_0"),
      m_Questions(server.Options().assetsDir),
      m_Records(server.Db()),
      m_Arena(server, m_Questions, m_Records) {
  TakeSoloCommands();
  TakeArenaCommands();
  On("mivo.mivo_leave_room", [this](Session& player, const ParamObject&) {
    Remove(player);
    player.Send("mivo_leave_room");
  });
}

void QuizRoom::TakeSoloCommands() {
  On("mivo.mivo_join_solo", [this](Session& player, const ParamObject&) {
    OnLeave(player);
    SoloOf(player).Join();
  });
  On(
      "mivo.mivo_play_solo",
      [this](Session& player, const ParamObject& params) { SoloOf(player).Play(params.GetInt("bet_money_solo")); },
      QuizRefusal("mivo_play_solo"));
  On(
      "mivo.mivo_user_answer_solo",
      [this](Session& player, const ParamObject& params) { SoloOf(player).Answer(params.GetInt("selected")); },
      QuizRefusal("mivo_user_answer_solo"));
  On(
      "mivo.mivo_solo_help",
      [this](Session& player, const ParamObject& params) { SoloOf(player).Help(params.GetString("id")); },
      QuizRefusal("mivo_solo_help"));
  On(
      "mivo.mivo_stop_solo", [this](Session& player, const ParamObject&) { SoloOf(player).Stop(); },
      QuizRefusal("mivo_stop_solo"));
}

void QuizRoom::TakeArenaCommands() {
  On("mivo.mivo_join_arena", [this](Session& player, const ParamObject&) {
    OnLeave(player);
    m_Arena.Join(player);
  });
  On(
      "mivo.mivo_play_arena", [this](Session& player, const ParamObject&) { m_Arena.Play(player); },
      QuizRefusal("mivo_play_arena"));
  On("mivo.mivo_user_answer_arena",
     [this](Session& player, const ParamObject& params) { m_Arena.Answer(player, params.GetInt("selected")); });
  On(
      "mivo.mivo_arena_help",
      [this](Session& player, const ParamObject& params) { m_Arena.Help(player, params.GetString("id")); },
      QuizRefusal("mivo_arena_help"));
  On("mivo.mivo_chat_arena", [this](Session& player, const ParamObject& params) { m_Arena.Chat(player, params); });
}

void QuizRoom::OnLeave(Session& player) {
  // Dropping the game drops any match in progress; the next solo command starts from a new game.
  m_SoloGames.erase(player.UserId());
  m_Arena.Leave(player);
}

SoloGame& QuizRoom::SoloOf(Session& player) {
  // try_emplace builds a game only if this user id has none, so a stop or an answer without one
  // meets a game with no match, which refuses it. The map's nodes never move, which matters
  // because a game's timer callbacks capture its address.
  return m_SoloGames.try_emplace(player.UserId(), m_Server, player, m_Questions, m_Records).first->second;
}

}  // namespace zv::server
