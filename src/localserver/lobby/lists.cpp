/*
 * Answers four lobby commands with lists that are built afresh for each request and stored
 * nowhere. The quiz ranking mixes the best stored records with bots whose scores are worked out on
 * the spot, then sorts and cuts the mixture; the list of the richest comes straight from the
 * accounts. The two table commands share one lookup and differ only in where the game id comes
 * from. Only the quiz handler holds something between calls: its own QuizRecords.
 */
#include "localserver/lobby/lists.h"

#include <algorithm>

#include "localserver/quiz/quiz_records.h"
#include "localserver/server.h"
#include "localserver/table_games.h"

namespace zv::server {
namespace {

// Both the limit for real players and the number of bots, so the quiz list is full even when
// nobody has played.
constexpr int kTopCount = 20;

ParamObject QuizRow(std::string_view userName, std::string_view nick, std::string_view avatarUrl,
                    const QuizRecord& record) {
  return ParamObject()
      .PutString("user_name", userName)
      .PutString("nick_name", nick)
      .PutString("avatar", avatarUrl)
      .PutInt("arena_win_1", record.arenaPlaces[0])
      .PutInt("arena_win_2", record.arenaPlaces[1])
      .PutInt("arena_win_3", record.arenaPlaces[2])
      .PutInt("level", record.Level())
      .PutLong("score", record.totalExp);
}

// Players climb by experience among bots whose standing is fixed: each has a little less than the one above it.
ParamArray TopOfTheQuiz(Server& server, QuizRecords& records) {
  // With 100 bots, places 0, 1 and 2 would take bots 0, 7 and 14, and place 15 would wrap round to
  // bot 5. The list of bots must not be empty, as its size is the divisor.
  constexpr size_t kBotStride = 7;  // mixes the kinds of nick
  ParamArray top;
  for (const QuizRecord& record : records.Best(kTopCount)) {
    const Account account = server.Accounts().Get(record.userId);
    top.push_back(QuizRow(account.userName, account.DisplayName(), server.PictureUrl(account.avatar), record));
  }
  for (int place = 0; place < kTopCount; ++place) {
    const Bot& bot = server.Bots()[(place * kBotStride) % server.Bots().size()];
    const int rank = kTopCount - place;
    // The first bot has rank 20: 50, 24 and 10 arena places and 20,000 experience. The second has
    // 18,050, and the last 50, so a player with 19,000 comes between the first two.
    top.push_back(QuizRow("bot-" + std::to_string(bot.id), bot.nick, bot.avatarUrl,
                          {.arenaPlaces = {rank * rank / 8, rank + rank % 3 * 2, rank / 2 + rank % 4 * 3},
                           .totalExp = rank * rank * 50}));
  }
  // Players were added before the bots, and a stable sort keeps that order between equals, so a
  // player who ties with a bot stands above it.
  std::ranges::stable_sort(top, std::greater(), [](const ParamObject& row) { return row.GetLong("score"); });
  // This can only cut, since the bots alone make up kTopCount rows; it never pads the list with
  // empty ones.
  top.resize(kTopCount);
  return top;
}

// No bots fill this list, so it is shorter than kTopCount while there are few accounts.
ParamArray Richest(Server& server) {
  ParamArray top;
  for (const Account& account : server.Accounts().Richest(kTopCount)) {
    top.push_back(ParamObject()
                      .PutString("nick_name", account.DisplayName())
                      .PutString("avatar", server.PictureUrl(account.avatar))
                      .PutLong("money", account.money));
  }
  return top;
}

// An unknown game id, or a game whose room is not found, gives an empty list under the same id.
// Otherwise the list has one entry, for the game's one room.
ParamObject TablesOf(const Server& server, int gameId) {
  ParamArray tables;
  const auto game = std::ranges::find(kTableGames, gameId, &TableGame::gameId);
  if (const GameRoom* room = game == kTableGames.end() ? nullptr : server.FindRoom(game->room)) {
    const auto players = static_cast<int>(room->Members().size());
    tables.push_back(ParamObject().PutString("room", room->Name()).PutInt("players", players));
  }
  return ParamObject().PutInt("game_id", gameId).PutArray("tables", std::move(tables));
}

}  // namespace

void InstallLists(Server& server) {
  // The records are made once and live in the handler; it is mutable because TopOfTheQuiz takes
  // them by non-const reference.
  server.On("lobby.top_mivo",
            [&server, records = QuizRecords(server.Db())](Session& player, const ParamObject&) mutable {
              player.Send("top_mivo", ParamObject().PutArray("top", TopOfTheQuiz(server, records)));
            });
  server.On("lobby.top_rich", [&server](Session& player, const ParamObject& /*params*/) {
    player.Send("top_rich", ParamObject().PutArray("top", Richest(server)));
  });
  server.On("lobby.get_full_list_table", [&server](Session& player, const ParamObject& params) {
    player.Send("get_full_list_table", TablesOf(server, params.GetInt("game_id")));
  });
  server.On("lobby.get_list_table_ban_ca", [&server](Session& player, const ParamObject& /*params*/) {
    player.Send("get_list_table_ban_ca", TablesOf(server, kFishing.gameId));
  });
}

}  // namespace zv::server
