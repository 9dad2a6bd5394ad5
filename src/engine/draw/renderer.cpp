/*
 * Lays out the stage, compares the list with the one last drawn, and paints only when they differ
 * or the frame is stale. Draw sets m_Stale anew from the canvas's wish for another frame, so
 * callers that need to force a redraw set it after drawing. The offscreen variant wraps the same
 * renderer around a software surface.
 */
#include "engine/draw/renderer.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/draw/canvas.h"
#include "engine/scene/stage.h"
#include "engine/widgets/widget.h"

namespace zv {
namespace {

// Shadows and outlines reach this far outside a widget's bounds.
constexpr Vec2 kBleedAllowance{40, 40};

// Leaves out what cannot be seen, so that its changes cause no frame.
void LayOutVisible(std::vector<Placed>& placed) {
  LayOut(Stage::Current().Root(), placed);
  std::erase_if(placed, [](const Placed& item) {
    return !item.widget->Draws() ||
           item.world.Apply(item.widget->Bounds().Grown(kBleedAllowance)).Intersection(item.clip).Empty();
  });
}

}  // namespace

bool Renderer::DrawIfChanged() {
  LayOutVisible(m_Next);
  if (!m_Stale && m_Next == m_Drawn) return false;
  // The list just laid out becomes the drawn one, and the old one lends its memory to the next
  // layout.
  std::swap(m_Next, m_Drawn);
  Draw();
  SDL_RenderPresent(m_Renderer);
  return true;
}

Image Renderer::Capture() {
  LayOutVisible(m_Drawn);
  Draw();
  // The first pass may have asked for another frame, so one more is drawn before the pixels are
  // read.
  if (m_Stale) Draw();
  // This frame was never presented, so the next DrawIfChanged must draw even if the stage is
  // unchanged.
  m_Stale = true;
  const glm::ivec2 size = Stage::Current().PixelSize();
  Image image(size.x, size.y);
  SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * 4);
  for (Pixel& pixel : image.pixels) pixel.a = 255;
  return image;
}

Renderer::Trace Renderer::Follow() {
  m_Textures.KeepPixels();
  Trace trace;
  m_Strokes = &trace.strokes;
  LayOutVisible(m_Drawn);
  Draw();
  if (m_Stale) Draw();
  // The strokes belong to a local trace, so the pointer must not outlive this call.
  m_Strokes = nullptr;
  m_Stale = true;
  trace.items = m_Drawn;
  return trace;
}

void Renderer::Draw() {
  const Stage& stage = Stage::Current();
  // Comes before any painting, since a new pixel density empties the texture cache.
  m_Textures.BeginFrame(stage.UnscaledTime(), stage.PixelsPerUnit());
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
  SDL_RenderClear(m_Renderer);

  Canvas canvas(m_Renderer, m_Textures);
  // Each pass starts afresh, so after two passes a trace holds only the last one's strokes.
  if (m_Strokes) m_Strokes->clear();
  canvas.Record(m_Strokes);
  canvas.Paint(m_Drawn);
  m_Stale = canvas.WantsAnotherFrame();
  m_Textures.EndFrame();
}

OffscreenRenderer::OffscreenRenderer(glm::ivec2 pixels)
    : m_Surface(SDL_CreateRGBSurfaceWithFormat(0, pixels.x, pixels.y, 32, SDL_PIXELFORMAT_ARGB8888)),
      m_Sdl(SDL_CreateSoftwareRenderer(m_Surface)) {
  if (!m_Sdl) throw std::runtime_error(std::string("cannot draw off screen: ") + SDL_GetError());
  m_Renderer = std::make_unique<Renderer>(m_Sdl);
}

OffscreenRenderer::~OffscreenRenderer() {
  // The order matters: textures go before the SDL renderer that made them, and the surface goes
  // last because that renderer draws into it.
  m_Renderer.reset();
  SDL_DestroyRenderer(m_Sdl);
  SDL_FreeSurface(m_Surface);
}

}  // namespace zv
