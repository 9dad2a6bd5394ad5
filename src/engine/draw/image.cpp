/*
 * Turns PNG and JPEG data into ARGB pixels, shrinks them, rounds them off and writes PNG. Both
 * decoding functions end in ToImage, which owns the SDL surface and either converts it in one go
 * or feeds it row by row to ShrinkRows. Shrink uses the same averaging on an image already in
 * memory. Bytes from outside have their declared size read from the header before SDL_image sees
 * them.
 */
#include "engine/draw/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <glm/vec4.hpp>
#include <memory>
#include <stdexcept>

namespace zv {
namespace {

constexpr uint32_t kMaxOutsideSide = 2048;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Bytes past the end are skipped rather than read, so a cut-off field yields a smaller number.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  uint32_t value = 0;
  for (size_t i = at; i < at + count && i < bytes.size(); ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

// The longer side that a JPEG's frame header declares; 0 when there is none.
uint32_t JpegSide(std::string_view bytes) {
  // Starts after the two-byte start marker. A segment's length counts its own two bytes but not
  // the marker's, hence the extra 2: a length of 16 at offset 2 leads to offset 20. Even a length
  // of 0 moves on, so the loop ends.
  for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF'; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const uint32_t marker = BigEndian(bytes, at + 1, 1);
    // The frame header holds marker, length and one byte of precision, then the height at 5 and
    // the width at 7.
    if (marker >= 0xC0 && marker <= 0xC2) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    const bool carriesLength = marker == 0xC4 || (marker >= 0xDB && marker <= 0xFE);
    if (!carriesLength) break;
  }
  return 0;
}

// Calls `add(source, weight)` for each source pixel under target pixel `index`; the weights add up to 1.
template <class Add>
void ForCovered(int index, float ratio, int limit, Add add) {
  // With a ratio of 2.5, index 1 spans 2.5 to 5: source 2 weighs 0.2, and 3 and 4 weigh 0.4 each.
  // `limit` stops a rounding error from reaching past the last pixel.
  const float from = static_cast<float>(index) * ratio;
  const float to = from + ratio;
  for (int source = static_cast<int>(from); source < limit && static_cast<float>(source) < to; ++source) {
    const auto edge = static_cast<float>(source);
    add(source, (std::min(to, edge + 1) - std::max(from, edge)) / ratio);
  }
}

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::min(value + 0.5F, 255.0F)); }

// Colours are weighted by their alpha, so transparent pixels do not darken an edge.
template <class RowAt>
Image ShrinkRows(glm::ivec2 from, float factor, RowAt rowAt) {
  const glm::ivec2 to = glm::max(glm::ivec2(glm::round(Vec2(from) * factor)), 1);
  // Taken from the rounded size, not from `factor`, so that the target pixels together span
  // exactly the whole source.
  const Vec2 ratio = Vec2(from) / Vec2(to);
  Image result(to.x, to.y);
  std::vector<glm::vec4> row(from.x);
  for (int y = 0; y < to.y; ++y) {
    std::ranges::fill(row, glm::vec4(0));
    ForCovered(y, ratio.y, from.y, [&](int source, float weight) {
      // The row is used up before the next call, so `rowAt` may return the same buffer each time.
      const Pixel* pixel = rowAt(source);
      for (glm::vec4& sum : row) {
        if (pixel->a != 0) sum += glm::vec4(pixel->b, pixel->g, pixel->r, 1) * (weight * static_cast<float>(pixel->a));
        ++pixel;
      }
    });
    for (int x = 0; x < to.x; ++x) {
      glm::vec4 sum(0);
      ForCovered(x, ratio.x, from.x, [&](int source, float weight) { sum += row[source] * weight; });
      // Dividing by the summed alpha undoes the weighting. An opaque red pixel averaged with a
      // transparent one stays fully red at alpha 128. Where the sum is 0 the pixel keeps its
      // default, transparent black, and nothing is divided by zero.
      if (sum.w > 0)
        result.At(x, y) = {ToByte(sum.x / sum.w), ToByte(sum.y / sum.w), ToByte(sum.z / sum.w), ToByte(sum.w)};
    }
  }
  return result;
}

std::optional<Image> ToImage(SDL_Surface* loaded, float shrink) {
  Surface surface(loaded, SDL_FreeSurface);
  // SDL_ConvertPixels is told a format but no palette, so indexed pixels must be expanded while
  // the surface still has theirs.
  if (surface && SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  if (!surface) return std::nullopt;
  const auto convert = [&](int firstRow, Image& into) {
    const char* rows = static_cast<const char*>(surface->pixels) + ptrdiff_t{firstRow} * surface->pitch;
    SDL_ConvertPixels(into.width, into.height, surface->format->format, rows, surface->pitch, SDL_PIXELFORMAT_ARGB8888,
                      into.pixels.data(), into.width * 4);
    return into.pixels.data();
  };
  // When shrinking, this is a buffer of a single row that each conversion overwrites; otherwise it
  // is the result itself.
  Image image(surface->w, shrink < 1 ? 1 : surface->h);
  if (shrink < 1) return ShrinkRows({surface->w, surface->h}, shrink, [&](int y) { return convert(y, image); });
  convert(0, image);
  return image;
}

}  // namespace

std::optional<Image> DecodeImage(std::string_view bytes, float shrink) {
  const bool png = bytes.starts_with("\x89PNG\r\n\x1A\n") && bytes.size() > 24 && bytes.substr(12, 4) == "IHDR";
  const bool jpeg = bytes.starts_with("\xFF\xD8");
  const uint32_t side = png ? std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)) : jpeg ? JpegSide(bytes) : 0;
  // A side of 0 also stands for an unknown format or a JPEG without a frame header that could be
  // found.
  if (side == 0 || side > kMaxOutsideSide) return std::nullopt;

  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
  SDL_RWclose(stream);
  return ToImage(surface, shrink);
}

Image LoadImage(const std::string& path, float shrink) {
  std::optional<Image> image = ToImage(IMG_Load(path.c_str()), shrink);
  if (!image) throw std::runtime_error("cannot read the picture " + path + ": " + SDL_GetError());
  // Dereferencing gives an lvalue, so without the move all the pixels would be copied.
  return std::move(*image);
}

std::string EncodePng(const Image& image) {
  // The surface borrows the image's pixels, and saving only reads them, which is why the const can
  // be cast away.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()), image.width,
                                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888),
                        SDL_FreeSurface);
  // Room for the worst case: pixels that do not compress, and the file's own headers.
  std::string bytes(image.pixels.size() * 5 + 4096, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 0 keeps the stream open, because its position afterwards is the length of the file. A
  // failure gives an empty string.
  const bool saved = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
  bytes.resize(saved ? SDL_RWtell(stream) : 0);
  SDL_RWclose(stream);
  return bytes;
}

Image Shrink(Image image, float factor) {
  if (factor >= 1) return image;
  return ShrinkRows({image.width, image.height}, factor, [&](int y) { return &image.At(0, y); });
}

void CutRound(Image& image) {
  const Vec2 radii = Vec2(image.width, image.height) / 2.0F;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The distance to the edge in pixels, exact along x, so alpha fades over about one pixel. In
      // a 100 by 100 image, pixel (99, 50) gets 0.497, and alpha 255 becomes 127.
      const float inside = (1 - glm::length((Vec2(x, y) + 0.5F - radii) / radii)) * radii.x;
      image.At(x, y).a = ToByte(static_cast<float>(image.At(x, y).a) * Clamp01(inside));
    }
  }
}

}  // namespace zv
