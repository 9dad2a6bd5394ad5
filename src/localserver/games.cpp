#include "localserver/games.h"

#include "localserver/betting/bacay/bacay_room.h"
#include "localserver/betting/poker/poker_room.h"
#include "localserver/betting/xocdia/xoc_dia_room.h"
#include "localserver/fishing/fishing_room.h"
#include "localserver/lobby/lobby.h"
#include "localserver/minigames/baucua/bau_cua_room.h"
#include "localserver/minigames/jackpot_room.h"
#include "localserver/minigames/taixiu/tai_xiu_room.h"
#include "localserver/puzzle/puzzle_room.h"
#include "localserver/quiz/quiz_room.h"
#include "localserver/server.h"
#include "localserver/tables/shedding_games.h"

namespace zv::server {

// One line for each game's folder.
void InstallGames(Server& server) {
  // The lobby.
  InstallLobby(server);

  // The quiz.
  server.Add<QuizRoom>();

  // The picture puzzle.
  server.Add<puzzle::PuzzleRoom>();

  // The shedding tables.
  InstallSheddingTables(server);

  // The betting tables.
  server.Add<BaCayRoom>();
  server.Add<PokerRoom>();
  server.Add<XocDiaRoom>();

  // The mini-games.
  InstallJackpotGames(server);
  server.Add<TaiXiuRoom>();
  server.Add<BauCuaRoom>();

  // Fishing.
  InstallFishing(server);
}

}  // namespace zv::server
