// Draws the stage, and knows when there is nothing new to draw.
#pragma once

#include <memory>
#include <vector>

#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/layout.h"
#include "engine/draw/texture_cache.h"

struct SDL_Surface;

namespace zv {

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer) : m_Renderer(renderer), m_Textures(renderer) {}

  // Draws and presents a frame unless it would be the same as the last one. Says whether it drew.
  bool DrawIfChanged();
  // The window's contents are lost, so the next frame must be drawn.
  void Invalidate() { m_Stale = true; }
  // The stage as it is now.
  Image Capture();

  struct Trace {
    std::vector<Placed> items;  // as they are painted; a stroke's `order` counts in here
    std::vector<Stroke> strokes;
  };
  // How the stage as it is now is painted, call by call. From the first trace on, textures keep their pixels.
  Trace Follow();

  TextureCache& Textures() { return m_Textures; }

 private:
  void Draw();

  SDL_Renderer* m_Renderer;
  TextureCache m_Textures;
  std::vector<Placed> m_Drawn;
  std::vector<Placed> m_Next;
  bool m_Stale = true;
  std::vector<Stroke>* m_Strokes = nullptr;
};

// A renderer that needs no display: slow, but good for screenshots.
class OffscreenRenderer {
 public:
  explicit OffscreenRenderer(glm::ivec2 pixels);
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;
  ~OffscreenRenderer();

  Renderer& Get() { return *m_Renderer; }

 private:
  SDL_Surface* m_Surface;
  SDL_Renderer* m_Sdl;
  std::unique_ptr<Renderer> m_Renderer;
};

}  // namespace zv
