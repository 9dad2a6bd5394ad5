// The fishing table under load: a crowded sea, with bullets that bounce through it.

#include "core/effects/fish_object_pool.h"
#include "engine/scene/stage.h"
#include "games/fishing/bullet.h"
#include "games/fishing/fishing_controller.h"
#include "tools/bench/bench.h"

namespace zv {
namespace {

constexpr int kBullets = 50;
constexpr int kFrames = 200;
constexpr int kRuns = 5;

// The bullets are locked on a fish that is not there: they touch the others all the time, and never hit.
Driver CrowdedSea(int fishCount) {
  Driver game = Driver::Scripted("fishing");
  game.Reply("banca_get_table_info", R"({"power_gun_fish": [100], "bouncing_gun_fish": [9999, 9999, 9999, 9999, 9999],
    "speed_bullet_fish": 1200, "list_player": [{"avatar": "", "nick_name": "tester", "money": 1000, "seat": 0}],
    "seat": 0, "time_bullet": 0.2, "list_fish": [], "lock_target": 0, "forzen": 0, "time_forzen_remain": 0,
    "table_win": [], "bg_id": 0})");
  for (int id = 0; id < fishCount; ++id) {
    const std::vector<Vec2> points{Anywhere(), Anywhere(), Anywhere(), Anywhere(), Anywhere(), Anywhere()};
    FishingGameController::Instance().CreateFish({.id = id, .type = id % kFirstBoss, .points = points});
  }
  for (int i = 0; i < kBullets; ++i) {
    const Handle<Bullet> bullet = FishObjectPool::Instance().GetBulletById<Bullet>(i % kBulletTypes);
    bullet->SetFishIdLock(fishCount);
    bullet->Shot(Anywhere(), Direction(RandomFloat(0, 360)), kOthersBullet, i % kBulletTypes);
  }
  game.Wait(1);
  return game;
}

// Without drawing, and the best of a few runs: these times are short enough for one interruption to swamp them.
double LogicMs(int fishCount) {
  const Driver game = CrowdedSea(fishCount);
  const auto play = [] {
    for (int frame = 0; frame < kFrames; ++frame) Stage::Current().Step(1.0 / kFramesPerSecond);
  };
  double best = Bench::MillisecondsOf(play);
  for (int run = 1; run < kRuns; ++run) best = std::min(best, Bench::MillisecondsOf(play));
  return best / kFrames;
}

const BenchScene kCrowdedSea("fishing", [](Bench& bench) {
  Driver game = CrowdedSea(300);
  const int64_t before = Bench::Allocations();
  for (int step = 0; step < 50; ++step) Stage::Current().Step(kPhysicsStep);
  bench.AtMost("allocations", static_cast<double>(Bench::Allocations() - before), 0);

  // Every frame of every fish's stroke is loaded first.
  bench.Frames(game, kFramesPerSecond);
  const FrameCost cost = bench.Frames(game, kFrames);
  const double floor = bench.BareSdlMs(kFrames);
  bench.AtMost("logic_ms", cost.logicMs, 0.5);
  bench.Report("frame_ms", cost.wholeMs);
  bench.Report("bare_sdl_ms", floor);
  bench.AtMost("ratio", cost.wholeMs / floor, 2);
});

double FrameMs(Bench& bench, int fishCount) {
  Driver game = CrowdedSea(fishCount);
  bench.Frames(game, kFramesPerSecond);
  return bench.Frames(game, kFramesPerSecond).wholeMs;
}

const BenchScene kGrowth("fishing_growth", [](Bench& bench) {
  const double logic100 = LogicMs(100);
  const double logic1000 = LogicMs(1000);
  const double frame100 = FrameMs(bench, 100);
  const double frame1000 = FrameMs(bench, 1000);
  bench.Report("logic_100_ms", logic100);
  bench.Report("logic_1000_ms", logic1000);
  bench.Report("logic_growth", logic1000 / logic100);
  bench.Report("frame_100_ms", frame100);
  bench.Report("frame_1000_ms", frame1000);
  bench.AtMost("frame_growth", frame1000 / frame100, 10);
});

}  // namespace
}  // namespace zv
