// The arena with full stands while a question is being typed.

#include <fmt/core.h>

#include "tools/bench/bench.h"

namespace zv {
namespace {

constexpr int kSeats = 41;
constexpr int kFrames = 300;

// Every fifth name is too long for its seat, and slides.
ParamObject Rival(int id) {
  return ParamObject()
      .PutString("avatar", "")
      .PutString("nick_name", fmt::format("{} {}", id % 5 == 0 ? "Người chơi lâu năm" : "Bạn", id))
      .PutString("user_name", fmt::format("rival{}", id))
      .PutLong("money", 1'250'000 + id)
      .PutInt("id", id)
      .PutInt("player_state", 2)
      .PutInt("ranking_current", id + 1)
      .PutInt("ranking_old", kSeats - id)
      .PutInt("total_question", 3)
      .PutFloat("total_time", 9.5F);
}

const BenchScene kArena("quiz_arena", [](Bench& bench) {
  Driver game = Driver::Scripted("arena");
  ParamArray rivals;
  for (int id = 0; id < kSeats; ++id) game.Reply("mivo_new_player_arena", rivals.emplace_back(Rival(id)));
  // Long enough to go on typing through every measured frame.
  std::string text;
  for (int i = 0; i < 10; ++i) text += "Con sông nào chảy qua Huế? ";
  ParamObject question = ParamObject().PutString("question", text).PutInt("number_question", 4);
  for (const char* answer : {"a", "b", "c", "d"}) question.PutString(answer, "Sông Hương");
  game.Reply("mivo_arena_show_question", question.PutFloat("delay_start", 0.5F)
                                             .PutFloat("time_answer", 20)
                                             .PutArray("help_array", {})
                                             .PutArray("list_player_ranking", rivals));
  bench.Frames(game, 30);
  const FrameCost cost = bench.Frames(game, kFrames);
  bench.AtMost("logic_ms", cost.logicMs, 0.5);
  bench.Report("frame_ms", cost.wholeMs);
  bench.AtMost("frame_p99_ms", cost.wholeP99Ms, 16);
});

}  // namespace
}  // namespace zv
