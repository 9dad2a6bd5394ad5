// The server's numbers for its games.
#pragma once

#include <string_view>

namespace zv {

// The numbers are sparse (1 and 13 to 15 are absent), so they cannot index a dense array. They
// also pick the "game_icon/<id>" pictures in GetIcon. A new game needs a row in GetGameName too,
// or its name comes out empty.
struct GameID {
  static constexpr int __PHOM__ = 0;
  static constexpr int __TLDL__ = 2;
  static constexpr int __BA_CAY__ = 3;
  static constexpr int __POKER__ = 4;
  static constexpr int __XI_TO__ = 5;
  static constexpr int __LIENG__ = 6;
  static constexpr int __SAM__ = 7;
  static constexpr int __MAU_BINH__ = 8;
  static constexpr int __BAN_CA__ = 9;
  static constexpr int __TLMN__ = 10;
  static constexpr int __XOC_DIA__ = 11;
  static constexpr int __TAI_XIU__ = 12;
  static constexpr int __SLOT_MACHINE__ = 16;
  static constexpr int __MINI_POKER__ = 19;
  static constexpr int __BAU_CUA__ = 23;
  static constexpr int __MIVO__ = 25;

  // Empty for any other id.
  static std::string_view GetGameName(int gameID);
};

}  // namespace zv
