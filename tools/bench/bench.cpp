/*
 * Times the current Stage as the client steps and draws it, and the same sprites drawn by plain
 * SDL calls. A scene sets up a stage, calls Frames or BareSdlMs while it stands, and passes the
 * results to Report or AtMost. These gather text and a verdict, which Line joins into one JSON
 * object.
 */
#include "tools/bench/bench.h"

#include <SDL.h>
#include <fmt/core.h>

#include <numeric>

#include "engine/scene/stage.h"
#include "engine/widgets/sprite.h"
#include "engine/window/window.h"
#include "localserver/server.h"

namespace zv {
namespace {

constexpr double kFrame = 1.0 / kFramesPerSecond;

struct BareSprite {
  // Borrowed from the TextureCache, which has to outlive the drawing.
  SDL_Texture* texture;
  SDL_FRect area;
  double angle;
};

std::vector<BareSprite> SpritesOnStage(TextureCache& textures) {
  std::vector<Placed> placed;
  LayOut(Stage::Current().Root(), placed);
  std::vector<BareSprite> sprites;
  for (const Placed& item : placed) {
    const auto* sprite = dynamic_cast<const Sprite*>(item.widget);
    if (!sprite || !sprite->Draws() || item.VisibleBounds().Empty()) continue;
    const Picture::Source& picture = sprite->GetPicture().GetSource();
    const float scale = glm::length(item.world.y);
    const float zoom = sprite->Size().y / picture.size.y;
    const Vec2 size = (sprite->Size() + 2 * picture.bleed * zoom) * scale;
    // The stage has its origin in the middle and y pointing up, SDL a top left corner and y
    // pointing down. On a design of 1280 by 720, a sprite of 100 by 100 at the origin gets the
    // corner (590, 310).
    const Vec2 corner = item.world.Apply(sprite->Bounds().Centre()) * Vec2{1, -1} + (kDesignSize - size) / 2.0F;
    sprites.push_back({textures.ForPicture(picture, zoom, scale, false).sdl.get(),
                       {corner.x, corner.y, size.x, size.y},
                       -Degrees(std::atan2(item.world.x.y, item.world.x.x))});
  }
  return sprites;
}

}  // namespace

Vec2 Anywhere() { return {RandomFloat(-600, 600), RandomFloat(-320, 320)}; }

std::vector<const BenchScene*>& BenchScene::All() {
  // Made on first use, since scenes in other files register during static initialisation, in no
  // fixed order between files.
  static std::vector<const BenchScene*> scenes;
  return scenes;
}

Bench::Bench(const VirtualDisplay& display) : m_Display(display) {}

// Defined here because bench.h only declares Window, and destroying the unique_ptr needs the full
// type.
Bench::~Bench() = default;

Window& Bench::GetWindow() {
  if (!m_Window) m_Window = std::make_unique<Window>("zevaro-bench", kDesignSize);
  return *m_Window;
}

double Bench::MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

FrameCost Bench::Frames(int count, const std::function<void()>& before) {
  Renderer& renderer = GetWindow().GetRenderer();
  // What is on screen already is loaded first, as it would have been by the time that a player got here.
  renderer.DrawIfChanged();
  renderer.DrawIfChanged();

  FrameCost cost;
  std::vector<double> wholes;
  for (int frame = 0; frame < count; ++frame) {
    if (before) before();
    const double logic = MillisecondsOf([] { Stage::Current().Step(kFrame); });
    wholes.push_back(logic + MillisecondsOf([&] { cost.drawn += renderer.DrawIfChanged() ? 1 : 0; }));
    cost.logicMs += logic / count;
  }
  std::ranges::sort(wholes);
  cost.wholeMs = std::accumulate(wholes.begin(), wholes.end(), 0.0) / count;
  // Relies on the sort above and on a count of at least one. For 300 frames the index is 299 * 99
  // / 100 = 296.
  cost.wholeP99Ms = wholes[(wholes.size() - 1) * 99 / 100];
  return cost;
}

FrameCost Bench::Frames(Driver& game, int count, const std::function<void()>& before) {
  return Frames(count, [&] {
    if (before) before();
    if (!game.IsScripted()) game.LocalServer().Advance(kFrame);
  });
}

double Bench::BareSdlMs(int frames) {
  SDL_Renderer* sdl = GetWindow().Sdl();
  // Gathered before the clock starts, so that finding or loading textures is not timed.
  const std::vector<BareSprite> sprites = SpritesOnStage(GetWindow().GetRenderer().Textures());
  SDL_RenderSetClipRect(sdl, nullptr);
  const double total = MillisecondsOf([&] {
    for (int frame = 0; frame < frames; ++frame) {
      SDL_RenderClear(sdl);
      for (const BareSprite& s : sprites)
        SDL_RenderCopyExF(sdl, s.texture, nullptr, &s.area, s.angle, nullptr, SDL_FLIP_NONE);
      SDL_RenderPresent(sdl);
    }
  });
  // The window now holds the bare sprites, so the renderer must not take its own last frame to be
  // still showing.
  GetWindow().GetRenderer().Invalidate();
  return total / frames;
}

void Bench::Report(std::string_view figure, double value) {
  m_Figures += fmt::format(", \"{}\": {:.4g}", figure, value);
}

void Bench::AtMost(std::string_view figure, double value, double limit) {
  Report(figure, value);
  Report(fmt::format("{}_limit", figure), limit);
  // One miss is final for the scene. A value equal to the limit passes, and NaN fails.
  m_Met = m_Met && value <= limit;
}

std::string Bench::Line(std::string_view scene) const {
  return fmt::format(R"({{"scene": "{}"{}, "met": {}}})", scene, m_Figures, m_Met);
}

}  // namespace zv
