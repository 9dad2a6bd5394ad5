// The sprite registry: every picture that code picks by number or by meaning.
#pragma once

#include <string>
#include <utility>

#include "engine/draw/picture.h"

namespace zv {

// The baked pictures "<folder>/0", "<folder>/1" and so on. An index outside the list gives the first.
class PictureList {
 public:
  explicit PictureList(std::string folder) : m_Folder(std::move(folder)) {}

  Picture operator[](int index) const {
    const std::string name = m_Folder + "/" + std::to_string(index);
    return Picture::Exists(name) ? name : m_Folder + "/0";
  }

 private:
  std::string m_Folder;
};

struct FishingGameScriptable {
  // By game id; empty for a game without an icon.
  static Picture GetIcon(int gameId) {
    const std::string name = "game_icon/" + std::to_string(gameId);
    return Picture::Exists(name) ? Picture(name) : Picture();
  }
  Picture GetCardImg(int id) const { return cards[id]; }  // 52 is the back
  Picture GetIconEmailImg(int id) const { return iconEmail[id]; }
  Picture GetDiceTaiXiu(int dice) const { return diceTaixiu[dice]; }  // the value less one
  Picture GetItemImgSlotMachine(int id) const { return itemSlotmachine[id]; }
  Picture GetBackground(int id) const { return backgrounds[id]; }
  Picture GetEmoChatFish(int id) const { return emo_chat[id]; }
  Picture GetLuoiFish(int id) const { return luois[id]; }
  Picture GetGun(int id) const { return guns[id]; }

  PictureList cards{"cards"};
  PictureList iconEmail{"mail/icon"};
  PictureList diceTaixiu{"dice"};
  PictureList itemSlotmachine{"slot/symbol"};
  PictureList backgrounds{"fishing/background"};
  PictureList emo_chat{"fishing/emotion"};
  PictureList luois{"fishing/net"};
  PictureList guns{"fishing/gun"};

  // Names, which a sprite takes as pictures.
  static constexpr const char* iconTai = "taixiu/icon_tai";
  static constexpr const char* iconXiu = "taixiu/icon_xiu";
  static constexpr const char* btTaiXiuNan1 = "taixiu/squeeze_off";
  static constexpr const char* btTaiXiuNan2 = "taixiu/squeeze_on";
  static constexpr const char* pokerBtUnSelect = "poker/toggle_off";
  static constexpr const char* pokerBtSelect = "poker/toggle_on";
  static constexpr const char* poker_txt_fold = "table/badge_fold";
  static constexpr const char* poker_txt_call = "table/badge_call";
  static constexpr const char* poker_txt_check = "table/badge_check";
  static constexpr const char* poker_txt_raise = "table/badge_raise";
  static constexpr const char* poker_txt_allin = "table/badge_allin";
  static constexpr const char* poker_txt_bigblind = "table/badge_bigblind";
  static constexpr const char* poker_txt_smallblind = "table/badge_smallblind";
  static constexpr const char* poker_txt_ante = "table/badge_ante";
  static constexpr const char* xocDiaBlackElipTo = "xocdia/coin_black";
  static constexpr const char* xocDiaRedElipTo = "xocdia/coin_red";
};

}  // namespace zv
