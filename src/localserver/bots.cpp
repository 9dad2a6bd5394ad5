/*
 * Builds the fixed list of bots, one for each nickname, whose id, nickname and picture all follow
 * from its place in the list.
 */
#include "localserver/bots.h"

#include <array>

#include "localserver/accounts.h"
#include "localserver/files.h"

namespace zv::server {
namespace {

// The order matters: a name put in anywhere but at the end shifts the id and the picture index of
// each one after it.
constexpr std::array kNicks{
    "Minh Anh",   "Quốc Bảo",    "Thu Hà",      "Tuấn Kiệt",   "Ngọc Lan",  "Hải Đăng",   "Mai Chi",    "Đức Thịnh",
    "Bảo Ngọc",   "Văn Lâm",     "Thùy Linh",   "Gia Huy",     "Kim Oanh",  "Hoàng Nam",  "Diễm My",    "Thành Đạt",
    "Hồng Nhung", "Anh Khoa",    "Cẩm Tú",      "Trọng Nghĩa", "Yến Nhi",   "Phúc Lộc",   "Thanh Trúc", "Duy Mạnh",
    "Mèo Mướp",   "Ba Gà Chọi",  "Cô Tấm",      "Tèo Sài Gòn", "Bé Na",     "Chú Cuội",   "Sen Hồng",   "Hai Lúa",
    "Út Cưng",    "Tư Ếch",      "Nắng Hạ",     "Rồng Vàng",   "Mây Trắng", "Cá Rô Đồng", "Trà Đá",     "Sóc Nâu",
    "Hoa Sữa",    "Cà Phê Muối", "Gió Heo May", "Bảy Núi",     "Xoài Xanh", "Trâu Vàng",  "Cốm Non",    "Phở Tái"};

}  // namespace

std::vector<Bot> MakeBots(const FileService& files) {
  std::vector<Bot> bots;
  for (int index = 0; index < std::ssize(kNicks); ++index) {
    // Index 2, for example, gives the id 1'000'003 and "Thu Hà".
    bots.push_back({kFirstBotId + index, kNicks[index], files.PictureUrl(StockAvatar(index))});
  }
  return bots;
}

}  // namespace zv::server
