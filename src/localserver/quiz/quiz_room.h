// The room "mivo_0", in which each player has either a solo quiz or a place in the arena's audience.
#pragma once

#include <map>

#include "localserver/game_room.h"
#include "localserver/quiz/arena.h"
#include "localserver/quiz/solo_game.h"

namespace zv::server {

class QuizRoom : public GameRoom {
 public:
  explicit QuizRoom(Server& server);

 private:
  void OnLeave(Session& player) override;
  void TakeSoloCommands();
  void TakeArenaCommands();
  // Made when first needed.
  SoloGame& SoloOf(Session& player);

  QuestionBank m_Questions;
  QuizRecords m_Records;
  Arena m_Arena;
  std::map<int, SoloGame> m_SoloGames;  // by user id
};

}  // namespace zv::server
