#include "localserver/lobby/lists.h"

#include <map>

#include "localserver/server.h"

namespace zv::server {
namespace {

constexpr int kTopCount = 20;
constexpr int kFishingGameId = 9;

// The bots' standing is fixed: each place has a little less of everything than the one above it.
ParamArray TopOfTheQuiz(const Server& server) {
  constexpr size_t kBotStride = 7;  // mixes the kinds of nick
  ParamArray top;
  for (int place = 0; place < kTopCount; ++place) {
    const Bot& bot = server.Bots()[(place * kBotStride) % server.Bots().size()];
    const int rank = kTopCount - place;
    top.push_back(ParamObject()
                      .PutString("user_name", "bot-" + std::to_string(bot.id))
                      .PutString("nick_name", bot.nick)
                      .PutString("avatar", bot.avatarUrl)
                      .PutInt("arena_win_1", rank * rank / 8)
                      .PutInt("arena_win_2", rank + rank % 3 * 2)
                      .PutInt("arena_win_3", rank / 2 + rank % 4 * 3)
                      .PutInt("level", rank * 3 / 2 + 1)
                      .PutLong("score", int64_t{rank} * rank * 50));
  }
  return top;
}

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

// Each game has one table here.
ParamObject TablesOf(const Server& server, int gameId) {
  static const std::map<int, std::string_view> rooms{{2, "tldl_0"},
                                                     {3, "bacay_0"},
                                                     {4, "poker_0"},
                                                     {7, "sam_0"},
                                                     {10, "tlmn_0"},
                                                     {11, "xocdia_0"},
                                                     {kFishingGameId, "banca_0"}};
  ParamArray tables;
  const auto name = rooms.find(gameId);
  if (const GameRoom* room = name == rooms.end() ? nullptr : server.FindRoom(name->second)) {
    const auto players = static_cast<int>(room->Members().size());
    tables.push_back(ParamObject().PutString("room", room->Name()).PutInt("players", players));
  }
  return ParamObject().PutInt("game_id", gameId).PutArray("tables", std::move(tables));
}

}  // namespace

void InstallLists(Server& server) {
  server.On("lobby.top_mivo", [&server](Session& player, const ParamObject& /*params*/) {
    player.Send("top_mivo", ParamObject().PutArray("top", TopOfTheQuiz(server)));
  });
  server.On("lobby.top_rich", [&server](Session& player, const ParamObject& /*params*/) {
    player.Send("top_rich", ParamObject().PutArray("top", Richest(server)));
  });
  server.On("lobby.get_full_list_table", [&server](Session& player, const ParamObject& params) {
    player.Send("get_full_list_table", TablesOf(server, params.GetInt("game_id")));
  });
  server.On("lobby.get_list_table_ban_ca", [&server](Session& player, const ParamObject& /*params*/) {
    player.Send("get_list_table_ban_ca", TablesOf(server, kFishingGameId));
  });
}

}  // namespace zv::server
