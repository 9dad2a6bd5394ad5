// The card tables.

#include "core/scene/scene_main.h"
#include "engine/scene/stage.h"
#include "tools/bench/bench.h"

namespace zv {
namespace {

constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

// The three others take seats 1 to 3, and the second reply gives this client seat 0, which
// completes the four. Each Reply runs frames of its own, so the table has already been stepped
// when this returns.
void SeatFour(Driver& game) {
  ParamArray others;
  for (const int seat : {1, 2, 3}) {
    others.push_back(ParamObject()
                         .PutString("nick", "Người chơi " + std::to_string(seat))
                         .PutInt("seat", seat)
                         .PutLong("money", 1'250'000)
                         .PutString("user_id", "user" + std::to_string(seat))
                         .PutString("avatar", ""));
  }
  game.Reply("table_info", ParamObject()
                               .PutArray("list_players", others)
                               .PutBool("is_playing", false)
                               .PutInt("table_fee", 1000)
                               .PutObject("player_info", ParamObject().PutString("avatar_img", "").PutLong("money", 0))
                               .PutInt("host_id", 1));
  game.Reply("player_seat", R"({"can_seat": 1, "seat": 0, "total_money": 900000, "host_id": 1})");
}

const BenchScene kEntering("table_entering", [](Bench& bench) {
  Driver game = Driver::Scripted("tlmn");
  SeatFour(game);
  bench.Frames(game, 30);  // loads the pictures
  // Entering is timed a second time round: the first seating and its 30 frames have loaded the
  // pictures, so that loading stays out of the figure. The frames that SeatFour's replies run are
  // inside the timing, and one more frame is added below.
  const double building = Bench::MillisecondsOf([&] {
    SceneMain::Instance().GotoGamePlay({});
    SeatFour(game);
  });
  bench.AtMost("entering_ms", building + bench.Frames(game, 1).wholeMs, 3 * kFrameMs);
});

const BenchScene kDeal("table_deal", [](Bench& bench) {
  constexpr int kDealFrames = 85;
  Driver game = Driver::Scripted("tlmn");
  SeatFour(game);
  bench.Frames(game, 30);
  game.Reply("deal_card", R"({"cards": [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 1], "time_wait": 0, "fight_turn": 0})");
  const FrameCost deal = bench.Frames(game, kDealFrames);
  bench.Report("frame_ms", deal.wholeMs);
  bench.AtMost("logic_ms", deal.logicMs, 0.5);
  // These frames let the table settle after the deal and are not measured. The limit of 0 on the
  // next 120 then means that a single frame drawn at rest is too many.
  bench.Frames(game, 30);
  bench.AtMost("frames_drawn_at_rest", bench.Frames(game, 120).drawn, 0);
});

}  // namespace
}  // namespace zv
