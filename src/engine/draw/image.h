// Pixels in memory: decoding, shrinking and encoding.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace zv {

// Laid out as SDL's ARGB8888, which graphics drivers take without converting. Alpha is not premultiplied.
struct Pixel {
  uint8_t b = 0;
  uint8_t g = 0;
  uint8_t r = 0;
  uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

struct Image {
  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // rows from the top
};

// Both can shrink what they decode by a factor below 1, without ever holding a second copy at its full size.

// For bytes from outside: PNG or JPEG only, and a size that is checked before anything is decoded.
std::optional<Image> DecodeImage(std::string_view bytes, float shrink = 1);
// For our own files. Throws when the file cannot be read.
Image LoadImage(const std::string& path, float shrink = 1);

std::string EncodePng(const Image& image);

// Averages the pixels that each new one covers. A factor of 1 or more changes nothing.
Image Shrink(Image image, float factor);
// Clears everything outside the inscribed ellipse.
void CutRound(Image& image);

}  // namespace zv
