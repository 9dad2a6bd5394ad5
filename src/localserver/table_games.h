// The games whose tables the lobby lists: the client's id for each, and the name of its one table.
#pragma once

#include <array>
#include <string_view>

namespace zv::server {

struct TableGame {
  int gameId;
  std::string_view room;
};

inline constexpr TableGame kDemLa{2, "tldl_0"};
inline constexpr TableGame kBaCay{3, "bacay_0"};
inline constexpr TableGame kPoker{4, "poker_0"};
inline constexpr TableGame kSam{7, "sam_0"};
inline constexpr TableGame kFishing{9, "banca_0"};
inline constexpr TableGame kMienNam{10, "tlmn_0"};
inline constexpr TableGame kXocDia{11, "xocdia_0"};
inline constexpr std::array kTableGames{kDemLa, kBaCay, kPoker, kSam, kFishing, kMienNam, kXocDia};

}  // namespace zv::server
