/*
 * Turns the replies that tables share into plain structs, so that the rest of the code need not
 * handle raw parameters. Each reader builds its result in a local or returned value, and a bad
 * field throws before the caller has received anything. Seats and card ids are range-checked here
 * because callers use them as indices. ReadCards and ReadSeatEntries also limit the length of what
 * they accept.
 */
#include "games/tables/framework/table_records.h"

namespace zv {
namespace {

constexpr size_t kMostSeatEntries = 32;
// Unlike the limit on seat entries, which refuses the reply, this one cuts the list short.
constexpr size_t kMostInvites = 200;
constexpr int kMillisPerSecond = 1000;

}  // namespace

// `seatCount` sets the highest seat accepted, and `ownAvatarKey` names the field of player_info
// that holds the player's own avatar.
TableInfo ReadTableInfo(const ParamObject& params, int seatCount, std::string_view ownAvatarKey) {
  const ParamObject& own = params.GetObject("player_info");
  TableInfo info{.isPlaying = params.GetBool("is_playing"),
                 .fee = params.GetInt("table_fee"),
                 .ownAvatar = own.GetString(ownAvatarKey),
                 .ownMoney = own.GetLong("money"),
                 .hostId = params.GetInt("host_id")};
  for (const ParamObject& player : ReadSeatEntries(params, "list_players")) {
    // userName is filled from "user_id", which is text here; in ReadUserStatistic the field of
    // that name is a number. A missing state becomes 0.
    info.players.push_back({.seat = player.GetIntIn("seat", 0, seatCount - 1),
                            .nick = player.GetString("nick"),
                            .avatar = player.GetString("avatar"),
                            .money = player.GetLong("money"),
                            .userName = player.GetString("user_id"),
                            .state = player.GetIntOr("state", 0)});
  }
  return info;
}

// A newcomer's fields have other keys than those in list_players, and no state is read, so it
// stays 0.
SeatPlayer ReadNewPlayer(const ParamObject& params, int seatCount) {
  return {.seat = params.GetIntIn("player_seat", 0, seatCount - 1),
          .nick = params.GetString("name"),
          .avatar = params.GetString("player_avatar"),
          .money = params.GetLong("player_money"),
          .userName = params.GetString("user_id")};
}

UserStatistic ReadUserStatistic(const ParamObject& params) {
  UserStatistic user{.money = params.GetLong("money"),
                     .userId = params.GetInt("user_id"),
                     .nick = params.GetString("nick_name"),
                     .userName = params.GetString("user_name"),
                     .avatar = params.GetString("avatar")};
  // The list is kept whole; FillStatisticsBoard decides how much of it fits.
  for (const ParamObject& game : params.GetArray("statistic")) {
    user.games.push_back({.gameId = game.GetInt("game_id"),
                          .level = game.GetInt("level"),
                          .levelPercent = game.GetInt("level_percent"),
                          .win = game.GetInt("win"),
                          .lose = game.GetInt("lose"),
                          .draw = game.GetInt("draw")});
  }
  return user;
}

std::vector<InviteRow> ReadInviteRows(const ParamObject& params) {
  std::vector<InviteRow> rows;
  for (const ParamObject& row : params.GetArray("list_invite")) {
    // Checked before the row is read, so a bad entry past the limit does not throw.
    if (rows.size() == kMostInvites) break;
    // Filled by position, in the order money, userName, nick. The last two are both strings, so
    // the compiler would not notice a swap.
    rows.push_back({row.GetLong("money"), row.GetString("name"), row.GetString("user_nick")});
  }
  return rows;
}

float ReadMillisAsSeconds(const ParamObject& params, std::string_view key) {
  // The cast comes before the division and keeps the fraction: 3500 gives 3.5.
  return static_cast<float>(params.GetInt(key)) / kMillisPerSecond;
}

float ReadWholeSeconds(const ParamObject& params, std::string_view key) {
  // Integer division drops the fraction: 3999 gives 3.
  const int whole = params.GetInt(key) / kMillisPerSecond;
  return static_cast<float>(whole);
}

Cards ReadCards(const ParamObject& params, std::string_view key) {
  // The ids are bounded by the deck, as they index arrays of kDeckSize cards.
  Cards cards = params.GetIntArrayIn(key, 0, kDeckSize - 1);
  Require(cards.size() <= kDeckSize, key, "is too long");
  return cards;
}

// The result refers to the array inside `params` and is good only as long as that object lives.
const ParamArray& ReadSeatEntries(const ParamObject& params, std::string_view key) {
  const ParamArray& entries = params.GetArray(key);
  Require(entries.size() <= kMostSeatEntries, key, "is too long");
  return entries;
}

}  // namespace zv
