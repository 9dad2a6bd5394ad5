// All five mini-games open over the lobby, and playing against the local server.

#include "core/config/config.h"
#include "engine/scene/stage.h"
#include "engine/widgets/touch_area.h"
#include "localserver/server.h"
#include "tools/bench/bench.h"

namespace zv {
namespace {

constexpr int64_t kDeepPockets = 100'000'000;
constexpr std::string_view kBonusChest = "SlotmachinePanel/0/7/4/1";

// The slot machine opens last, so that its bonus chests can be reached.
Driver AllFiveRunning() {
  Driver game = Driver::Local("minigames");
  if (!game.LocalServer().Accounts().ChangeBalance(Config.__USER_ID__, kDeepPockets)) throw DriverError("no account");
  for (const char* dice : {"taixiu", "baucua"}) game.Open(dice);
  for (const char* machine : {"minipoker", "eggslot", "slot"}) {
    game.Open(machine);
    game.Wait(0.5);
    game.Tap("auto_spin");
  }
  return game;
}

// Plays on, and returns the fewest of each that were alive at one time: what is never let go.
Stage::Census PlayFor(Driver& game, int minutes) {
  Stage::Census least = Stage::Current().Count();
  for (int second = 0; second < minutes * 60; ++second) {
    game.Wait(1);
    if (game.Find(kBonusChest).WorldAlpha() == 1) game.Tap(kBonusChest);
    const Stage::Census now = Stage::Current().Count();
    least = {std::min(least.nodes, now.nodes), std::min(least.tweens, now.tweens),
             std::min(least.sequences, now.sequences)};
  }
  return least;
}

// While the machines spin, the count depends on what they happen to be showing.
Stage::Census CountAtRest(Driver& game) {
  const auto switchAuto = [&] {
    for (const char* panel : {"MiniPokerPanel", "EasterEggPanel", "SlotmachinePanel"}) {
      game.Find(panel).Find("auto_spin").Get<Button>()->OnClick();
    }
  };
  switchAuto();
  const Stage::Census census = PlayFor(game, 3);
  switchAuto();
  return census;
}

const BenchScene kFiveGames("minigames", [](Bench& bench) {
  Driver game = AllFiveRunning();
  bench.Frames(game, 2 * kFramesPerSecond);  // pictures are decoded when first drawn
  const FrameCost cost = bench.Frames(game, 20 * kFramesPerSecond);
  bench.AtMost("logic_ms", cost.logicMs, 0.5);
  bench.Report("frame_ms", cost.wholeMs);
  bench.AtMost("frame_p99_ms", cost.wholeP99Ms, 16);
});

const BenchScene kAutoSpinHour("minigames_hour", [](Bench& bench) {
  Driver game = AllFiveRunning();
  PlayFor(game, 1);
  const Stage::Census early = CountAtRest(game);
  PlayFor(game, 58);
  game.Sent();
  PlayFor(game, 2);
  const Stage::Census late = CountAtRest(game);

  const std::vector<std::string> sent = game.SentNames();
  int stalled = 0;
  for (const char* bet : {"slotmachine.slotmachine_bet", "easteregg.easteregg_bet", "minipoker.minipoker_bet"}) {
    stalled += std::ranges::count(sent, bet) == 0 ? 1 : 0;
  }
  bench.AtMost("games_stalled", stalled, 0);
  bench.Report("nodes", late.nodes);
  bench.AtMost("node_growth", late.nodes - early.nodes, 0);
  bench.AtMost("tween_growth", late.tweens - early.tweens, 0);
  bench.AtMost("sequence_growth", late.sequences - early.sequences, 0);
});

}  // namespace
}  // namespace zv
