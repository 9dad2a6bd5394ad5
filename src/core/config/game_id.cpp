/*
 * Maps a game's number to its name by searching a small constant table.
 */
#include "core/config/game_id.h"

#include <utility>

namespace zv {

std::string_view GameID::GetGameName(int gameID) {
  constexpr std::pair<int, std::string_view> kNames[] = {
      {__PHOM__, "Phỏm"},
      {__TLDL__, "Tiến Lên ĐL"},
      {__BA_CAY__, "Ba Cây"},
      {__POKER__, "Poker"},
      {__XI_TO__, "Xì Tố"},
      {__LIENG__, "Liêng"},
      {__SAM__, "Sâm"},
      {__MAU_BINH__, "Mậu Binh"},
      {__BAN_CA__, "Bắn Cá"},
      {__TLMN__, "Tiến Lên MN"},
      {__XOC_DIA__, "Xóc Đĩa"},
      {__TAI_XIU__, "Tài Xỉu"},
      {__SLOT_MACHINE__, "Slotmachine"},
      {__MINI_POKER__, "Mini Poker"},
      {__BAU_CUA__, "Bầu Cua"},
      {__MIVO__, "MIVO"},
  };
  // A search, not an index, because the ids have gaps. The returned view points at a string
  // literal, so it stays valid after the call.
  for (const auto& [id, name] : kNames) {
    if (id == gameID) return name;
  }
  return "";
}

}  // namespace zv
