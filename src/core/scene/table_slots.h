// Which card or betting table a game id stands for.
#pragma once

#include "core/config/game_id.h"
#include "core/scene/slots.h"

namespace zv {

// For any other id, slots that do nothing.
inline const GameSlots& TableSlots(int gameId) {
  static const GameSlots kNoTable;
  const Slots& slots = Slots::Instance();
  switch (gameId) {
    case GameID::__TLDL__:
      return slots.tldl;
    case GameID::__TLMN__:
      return slots.tlmn;
    case GameID::__SAM__:
      return slots.sam;
    case GameID::__BA_CAY__:
      return slots.baCay;
    case GameID::__POKER__:
      return slots.poker;
    case GameID::__XOC_DIA__:
      return slots.xocDia;
    default:
      return kNoTable;
  }
}

}  // namespace zv
