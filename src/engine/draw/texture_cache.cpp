#include "engine/draw/texture_cache.h"

#include <SDL.h>

#include "engine/draw/cover.h"
#include "engine/draw/image.h"

namespace zv {
namespace {

// An unused texture is kept this long; or only briefly while more than a few screenfuls of pixels are held.
constexpr double kKeepSeconds = 30;
constexpr double kKeepSecondsWhenFull = 0.5;
constexpr float kFullScreenfuls = 7;

constexpr int kSmallestLevel = -10;
// A texture up to this many levels too large still filters well.
constexpr int kSpareLevels = 2;
// A picture that pops up from nothing is not worth a texture for every size on the way.
constexpr float kLeastScale = 0.25F;

// The smallest level that is not noticeably too small.
int LevelFor(float zoom) {
  constexpr float kSlack = 0.15F;
  return static_cast<int>(std::ceil(2 * std::log2(std::clamp(zoom, 1e-3F, 1e3F)) - kSlack));
}

}  // namespace

void Texture::Free::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

const Texture& TextureCache::ForPicture(const Picture::Source& picture, float zoom, float scale, bool round) {
  const int fullLevel = std::max(LevelFor(picture.density / m_PixelsPerUnit), kSmallestLevel);
  const auto levelAt = [&](float s) { return std::clamp(LevelFor(zoom * s), kSmallestLevel, fullLevel); };
  const auto usable = [&](int level) -> Texture* {
    const auto found = m_Textures.lower_bound({picture.id, round, level});
    if (found == m_Textures.end() || found->first > Key{picture.id, round, level + kSpareLevels}) return nullptr;
    found->second.lastUsed = m_Now;
    return &found->second;
  };

  int level = levelAt(std::max(scale, kLeastScale));
  if (const Texture* texture = usable(level)) return *texture;

  // One that has outgrown a smaller texture is probably on its way to its full size.
  const auto smaller = m_Textures.lower_bound({picture.id, round, kSmallestLevel});
  if (scale < 1 && smaller != m_Textures.end() && smaller->first < Key{picture.id, round, level}) {
    level = std::min(levelAt(1), level + kSpareLevels);
  }

  Image image = picture.Decode(std::exp2(static_cast<float>(level) / 2) * m_PixelsPerUnit / picture.density);
  if (round) CutRound(image);
  return Upload({picture.id, round, level}, image);
}

const Texture* TextureCache::Find(uint64_t id) {
  const auto found = m_Textures.find({id});
  if (found == m_Textures.end()) return nullptr;
  found->second.lastUsed = m_Now;
  return &found->second;
}

const Texture& TextureCache::Store(uint64_t id, const Image& image) {
  ++m_Rasterisations;
  return Upload({id}, image);
}

const Texture& TextureCache::Upload(const Key& key, const Image& image) {
  Texture& texture = m_Textures[key];
  texture.sdl.reset(
      SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
  texture.pixels = {image.width, image.height};
  texture.opaque = std::ranges::all_of(image.pixels, [](Pixel pixel) { return pixel.a == 255; });
  texture.solid = SolidPart(image);
  texture.image = m_KeepPixels ? std::make_shared<const Image>(image) : nullptr;
  texture.lastUsed = m_Now;
  SDL_UpdateTexture(texture.sdl.get(), nullptr, image.pixels.data(), image.width * 4);
  SDL_SetTextureScaleMode(texture.sdl.get(), SDL_ScaleModeLinear);
  return texture;
}

void TextureCache::BeginFrame(double now, float pixelsPerUnit) {
  if (pixelsPerUnit != m_PixelsPerUnit) Clear();
  m_Now = now;
  m_PixelsPerUnit = pixelsPerUnit;
}

void TextureCache::EndFrame() {
  float pixels = 0;
  for (const auto& [key, texture] : m_Textures) pixels += static_cast<float>(texture.pixels.x * texture.pixels.y);
  const float screenful = kDesignSize.x * kDesignSize.y * m_PixelsPerUnit * m_PixelsPerUnit;
  const double keep = pixels > kFullScreenfuls * screenful ? kKeepSecondsWhenFull : kKeepSeconds;
  std::erase_if(m_Textures, [&](const auto& entry) { return m_Now - entry.second.lastUsed > keep; });
}

}  // namespace zv
