// The records of the replies that all tables share, as plain values. Each reader throws ParamError on a bad one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "games/tables/framework/card.h"
#include "wire/param_object.h"

namespace zv {

struct SeatPlayer {
  int seat = 0;
  std::string nick;
  std::string avatar;
  int64_t money = 0;
  std::string userName;
  int state = 0;
};

struct TableInfo {
  std::vector<SeatPlayer> players;
  bool isPlaying = false;
  int fee = 0;
  std::string ownAvatar;
  int64_t ownMoney = 0;
  int hostId = -1;
};

struct GameStatistic {
  int gameId = 0;
  int level = 0;
  int levelPercent = 0;
  int win = 0;
  int lose = 0;
  int draw = 0;
};

struct UserStatistic {
  int64_t money = 0;
  int userId = 0;
  std::string nick;
  std::string userName;
  std::string avatar;
  std::vector<GameStatistic> games;
};

struct InviteRow {
  int64_t money = 0;
  std::string userName;
  std::string nick;
};

TableInfo ReadTableInfo(const ParamObject& params, int seatCount, std::string_view ownAvatarKey);
SeatPlayer ReadNewPlayer(const ParamObject& params, int seatCount);
UserStatistic ReadUserStatistic(const ParamObject& params);
// Of a very long list, only the beginning.
std::vector<InviteRow> ReadInviteRows(const ParamObject& params);

// A length, which travels in milliseconds, in seconds; some tables keep only the whole ones.
float ReadMillisAsSeconds(const ParamObject& params, std::string_view key);
float ReadWholeSeconds(const ParamObject& params, std::string_view key);

// Card faces, 0..51, and no more than a deck of them.
Cards ReadCards(const ParamObject& params, std::string_view key);
// An array with an entry or so for each seat; one that is far longer is refused.
const ParamArray& ReadSeatEntries(const ParamObject& params, std::string_view key);

}  // namespace zv
