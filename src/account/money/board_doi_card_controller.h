// The gift-card board: gold for a phone top-up card.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/widgets/label.h"

namespace zv {

class BoardDoiCardController : public Component {
 public:
  // Chooses Viettel, 10K.
  void ShowFirst();
  // The labels stay as they are for a card that the server does not sell.
  void ShowInfoCardSelect() const;
  void ChonNhaMangOnClick() const;
  void ChonMenhGiaOnClick() const;
  void SelectNhaMangOnClick(const Node& item);
  void SelectMenhGiaOnClick(const Node& item);
  void OkMuaTheOnClick() const;

  static std::string_view GetCardStringIndex(int index);
  static int64_t GetCardValue(int index);

  Node bgChonNhaMang;
  Node bgChonMenhGia;
  Handle<Label> lbNhaMang;
  Handle<Label> lbMenhGia;
  Handle<Label> lbGiaMua;

 private:
  int CardId() const;

  int cardIndex = 2;
  int cardValueIndex = 1;
};

// Adds the closed board "gift_card_board".
Handle<BoardDoiCardController> AddGiftCardBoard(const Node& lobby);

}  // namespace zv
