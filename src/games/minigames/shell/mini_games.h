// The five overlay games as the shell knows them, and the slots through which it starts and orders them.
#pragma once

#include <array>
#include <string_view>

#include "core/config/config.h"
#include "core/scene/slots.h"
#include "platform/net/game_client.h"

namespace zv {

enum class MiniGame { kSlotMachine, kTaiXiu, kMiniPoker, kBauCua, kEasterEgg };

struct MiniGameFacts {
  MiniGame game;
  std::string_view panel;
  std::string_view board;
  // The reply that names the game's room; its request is the same with "lobby." in front. Empty: the room is fixed.
  std::string_view opener;
  std::string_view leaveCommand;
  bool ConfigRecord::*flag;
};

inline constexpr std::array<MiniGameFacts, 5> kMiniGameFacts{{
    {MiniGame::kSlotMachine, "SlotmachinePanel", "slotmachine", "play_slotmachine",
     "slotmachine.slotmachine_leave_room", &ConfigRecord::__TURN_ON_SLOTMACHINE__},
    {MiniGame::kTaiXiu, "TaiXiuPanel", "taixiu", "", "minigame_taixiu.minigame_taixiu_leave_room",
     &ConfigRecord::__TURN_ON_TAI_XIU__},
    {MiniGame::kMiniPoker, "MiniPokerPanel", "minipoker", "play_minipoker", "minipoker.minipoker_leave_room",
     &ConfigRecord::__TURN_ON_MINI_POKER__},
    {MiniGame::kBauCua, "BauCuaPanel", "baucua", "play_baucua", "baucua.baucua_leave_room",
     &ConfigRecord::__TURN_ON_MINI_BAU_CUA__},
    {MiniGame::kEasterEgg, "EasterEggPanel", "easteregg", "play_easteregg", "easteregg.easteregg_leave_room",
     &ConfigRecord::__TURN_ON_MINI_EASTER_EGG__},
}};

constexpr const MiniGameFacts& FactsOf(MiniGame game) { return kMiniGameFacts[static_cast<size_t>(game)]; }

// True from the room's join until the game is closed. It is the only record of which games are open.
inline bool& OpenFlag(MiniGame game) { return Config.*FactsOf(game).flag; }

// app/ fills these.
class MiniGameHooks : public CreateInstance<MiniGameHooks> {
 public:
  struct Hooks {
    Slot<const Room&> Init;
    Slot<int> SetDepthPanel;
  };

  static Hooks& Of(MiniGame game) { return Instance().m_Hooks[static_cast<size_t>(game)]; }

 private:
  std::array<Hooks, kMiniGameFacts.size()> m_Hooks;
};

}  // namespace zv
