// The engine and the core on their own.

#include <fmt/core.h>

#include "core/net/connector.h"
#include "core/ui/pieces.h"
#include "engine/motion/tween.h"
#include "engine/scene/stage.h"
#include "engine/window/window.h"
#include "tools/bench/bench.h"

namespace zv {
namespace {

constexpr int kFrames = 300;

const BenchScene kSprites("sprites", [](Bench& bench) {
  constexpr int kCount = 350;
  // Bench finds the stage through Stage::Current(), so it has to live until both measurements are
  // done.
  const Stage stage(1);
  for (int i = 0; i < kCount; ++i) {
    const Node coin = ui::Image(stage.Root(), "coin", Anywhere(), "ui/coin").Owner();
    TweenPosition(coin, Anywhere(), RandomFloat(1, 3)).PingPong();
    TweenRotation(coin, 360, RandomFloat(1, 3)).Loop();
  }
  const FrameCost cost = bench.Frames(kFrames);
  // Taken after the frames, with the coins wherever their tweens left them. With a floor of 2 ms,
  // a whole frame may take 3 ms.
  const double floor = bench.BareSdlMs(kFrames);
  bench.Report("frame_ms", cost.wholeMs);
  bench.Report("bare_sdl_ms", floor);
  bench.AtMost("ratio", cost.wholeMs / floor, 1.5);
});

const BenchScene kLabels("moving_labels", [](Bench& bench) {
  constexpr int kCount = 100;
  const Stage stage(1);
  for (int i = 0; i < kCount; ++i) {
    const Node label = ui::Text(stage.Root(), "label", Anywhere(), fmt::format("Người chơi {}", i), ui::kBody).Owner();
    TweenPosition(label, Anywhere(), 2).PingPong();
  }
  const FrameCost cost = bench.Frames(kFrames, [&] {
    // Sets each label to the text it has already, which must not cause it to be drawn into a
    // texture again. All children of the root have to be labels here.
    for (const Node& node : stage.Root().Children()) node.Get<Label>()->SetText(node.Get<Label>()->Text());
  });
  bench.Report("frame_ms", cost.wholeMs);
  // Each of the 100 different texts needs one rasterisation; the limit of 0 allows none beyond
  // those.
  bench.AtMost("rasterised_again",
               static_cast<double>(bench.GetWindow().GetRenderer().Textures().Rasterisations() - kCount), 0);
});

const BenchScene kStillScreen("still_screen", [](Bench& bench) {
  Driver game = Driver::Local("login");
  const FrameCost cost = bench.Frames(game, kFrames);
  bench.Report("frame_ms", cost.wholeMs);
  // Frames draws twice before it starts counting, so the first picture of the screen is not held
  // against it.
  bench.AtMost("frames_drawn", cost.drawn, 0);
});

// With every mini-game open over the lobby, the most scanners that there can be look at each reply.
const BenchScene kQueue("unclaimed_replies", [](Bench& bench) {
  constexpr int kCount = 10'000;
  Driver game = Driver::Scripted("lobby");
  for (const char* miniGame : {"taixiu", "minipoker", "slot", "baucua", "eggslot"}) game.Open(miniGame);
  // No scanner is meant to take these names, so the replies stay queued and are looked at again;
  // the queued figure shows how many remain.
  for (int i = 0; i < kCount; ++i) Connector::Instance().m_Response.Append(fmt::format("unclaimed_{}", i));
  bench.AtMost("logic_ms", bench.Frames(game, kFrames).logicMs, 1);
  bench.Report("queued", static_cast<double>(game.Queue().size()));
});

}  // namespace
}  // namespace zv
