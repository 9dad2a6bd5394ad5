// A full Xóc Đĩa table with every chip of its ring in the air.

#include <fmt/core.h>

#include "core/net/connector.h"
#include "engine/scene/stage.h"
#include "games/betting/xocdia/xoc_dia_controller.h"
#include "tools/bench/bench.h"

namespace zv {
namespace {

constexpr int kSeats = std::size(kXocDiaSlots);
// A flight lasts twelve frames.
constexpr int kBetsAFrame = 9;

ParamObject FullTable() {
  ParamArray players;
  for (int seat = 0; seat < kSeats; ++seat) {
    const std::string name = fmt::format("Khách {}", seat);
    players.push_back(ParamObject()
                          .PutString("nick", name)
                          .PutInt("seat", seat)
                          .PutLong("money", 1'000'000)
                          .PutString("user_id", name)
                          .PutString("avatar", ""));
  }
  return ParamObject()
      .PutArray("list_players", std::move(players))
      .PutBool("is_playing", false)
      .PutInt("table_fee", 1000)
      .PutObject("player_info", ParamObject().PutString("avatar", "").PutLong("money", 0))
      .PutInt("host_id", 0);
}

ParamObject Bet(int number) {
  const XocDiaDoor& chosen = kXocDiaDoors[number % kXocDiaDoors.size()];
  ParamObject bet;
  bet.PutBool("is_success", true).PutInt("seat", number % kSeats).PutInt("type", chosen.type).PutInt("cua", chosen.cua);
  for (const XocDiaDoor& door : kXocDiaDoors) bet.PutLong(door.totalKey, number * 100);
  return bet.PutLong("money_remain", 1'000'000 - number * 100);
}

// The table takes one reply a frame, inside the timing; the bets that fill the ring are handed to it before each.
const BenchScene kChips("xocdia_chips", [](Bench& bench) {
  Driver game = Driver::Scripted("xocdia");
  game.Reply("table_info", FullTable());
  game.Reply("begin_bet", R"({"time":60000})");
  const int nodes = Stage::Current().Count().nodes;
  int bets = 0;
  const FrameCost cost = bench.Frames(game, 300, [&] {
    for (int i = 1; i < kBetsAFrame; ++i) XocDiaController::Instance().UpdateResponse("player_bet", Bet(++bets));
    Connector::Instance().m_Response.Append("player_bet", Bet(++bets));
  });
  bench.AtMost("logic_ms", cost.logicMs, 0.5);
  bench.Report("frame_ms", cost.wholeMs);
  bench.Report("tweens", Stage::Current().Count().tweens);
  bench.AtMost("nodes_created", Stage::Current().Count().nodes - nodes, 0);
});

}  // namespace
}  // namespace zv
