// The textures in use: pictures at the size the window needs, and rasterised labels. Unused ones are let go.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/draw/picture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace zv {

struct Image;

struct Texture {
  struct Free {
    void operator()(SDL_Texture* texture) const;
  };

  std::unique_ptr<SDL_Texture, Free> sdl;
  glm::ivec2 pixels{0, 0};
  bool opaque = false;
  Rect solid;                          // a part that hides what is behind it, 0..1 with y up
  std::shared_ptr<const Image> image;  // only while the cache keeps pixels
  double lastUsed = 0;
};

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : m_Renderer(renderer) {}

  // `zoom` is the widget's size over the picture's, and `scale` what its node and ancestors add to that.
  const Texture& ForPicture(const Picture::Source& picture, float zoom, float scale, bool round);

  // Textures that their owner makes itself, under an id of its own.
  const Texture* Find(uint64_t id);
  const Texture& Store(uint64_t id, const Image& image);

  // `now` is in seconds. A change of `pixelsPerUnit` empties the cache.
  void BeginFrame(double now, float pixelsPerUnit);
  void EndFrame();
  void Clear() { m_Textures.clear(); }
  // From now on each texture keeps a copy of its pixels, for tools that look at what was drawn.
  void KeepPixels() {
    if (!std::exchange(m_KeepPixels, true)) Clear();
  }

  int Count() const { return static_cast<int>(m_Textures.size()); }
  // How many textures of the second kind have been made so far.
  int64_t Rasterisations() const { return m_Rasterisations; }

 private:
  struct Key {
    uint64_t id = 0;
    bool round = false;
    int level = 0;  // the size is the natural one times √2 to this power

    auto operator<=>(const Key&) const = default;
  };

  const Texture& Upload(const Key& key, const Image& image);

  SDL_Renderer* m_Renderer;
  std::map<Key, Texture> m_Textures;
  double m_Now = 0;
  float m_PixelsPerUnit = 0;
  int64_t m_Rasterisations = 0;
  bool m_KeepPixels = false;
};

}  // namespace zv
