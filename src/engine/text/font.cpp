/*
 * Measures letters and renders runs of them with SDL_ttf. Each weight is loaded on first use and
 * kept as two fonts: one without hinting at a large fixed size, for advances that scale to any
 * size, and one with light hinting that is resized to what is being drawn. LetterAdvance and
 * RenderRun share these faces through FaceOf, along with the cached advances and the last size
 * set.
 */
#include "engine/text/font.h"

#include <SDL_ttf.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/assets.h"
#include "engine/text/unicode.h"

namespace zv {
namespace {

constexpr int kMeasuringSize = 1024;
// Point sizes are whole numbers; at this resolution a point is an eighth of a pixel.
constexpr int kPointsPerPixel = 8;
// A point is 1/72 of an inch, so 9 dots per inch make it 9/72, or an eighth, of a pixel.
constexpr unsigned kDpi = 72 / kPointsPerPixel;

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontPtr Open(Weight weight, int hinting) {
  // Indexed by the value of Weight, so the order here must match that enum.
  constexpr const char* kFiles[] = {"Regular", "Medium", "Bold", "Black"};
  if (!TTF_WasInit()) TTF_Init();
  const std::string path = AssetPath("fonts/Roboto-" + std::string(kFiles[static_cast<int>(weight)]) + ".ttf");
  FontPtr font(TTF_OpenFont(path.c_str(), kMeasuringSize), TTF_CloseFont);
  if (!font) throw std::runtime_error("cannot read the font " + path);
  TTF_SetFontHinting(font.get(), hinting);
  return font;
}

struct Face {
  explicit Face(Weight weight)
      : measuring(Open(weight, TTF_HINTING_NONE)), drawing(Open(weight, TTF_HINTING_LIGHT_SUBPIXEL)) {}

  // Kept apart from `drawing`, whose changes of size would alter the advances.
  FontPtr measuring;
  FontPtr drawing;
  // The size last set on `drawing`, in eighths of a pixel; 0 before the first run.
  int points = 0;
  std::unordered_map<char32_t, float> advances;
};

Face& FaceOf(Weight weight) {
  static std::array<std::optional<Face>, 4> faces;
  std::optional<Face>& face = faces[static_cast<int>(weight)];
  // If opening throws, the slot stays empty and the next call tries again.
  if (!face) face.emplace(weight);
  return *face;
}

// Stacked marks on capitals rise above the ascent, and the rendered surface grows to hold them.
int Baseline(TTF_Font* font, std::u32string_view letters) {
  constexpr char32_t kFirstAccented = 0xC0;
  int baseline = TTF_FontAscent(font);
  for (const char32_t letter : letters) {
    int top = 0;
    // The top is measured upwards from the baseline. If the lookup fails it stays 0 and the ascent
    // stands.
    if (letter >= kFirstAccented) TTF_GlyphMetrics32(font, letter, nullptr, nullptr, nullptr, &top, nullptr);
    baseline = std::max(baseline, top);
  }
  return baseline;
}

}  // namespace

float LetterAdvance(Weight weight, char32_t letter) {
  Face& face = FaceOf(weight);
  const auto [entry, isNew] = face.advances.try_emplace(letter);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(face.measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
    // Scaled to a size of 1: an advance of 512 at the measuring size is stored as 0.5.
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

bool HasGlyph(char32_t letter) { return TTF_GlyphIsProvided32(FaceOf(Weight::kMedium).measuring.get(), letter) != 0; }

Coverage RenderRun(std::u32string_view letters, Weight weight, bool italic, float pixelSize) {
  Face& face = FaceOf(weight);
  TTF_Font* font = face.drawing.get();
  // Never under one pixel. A size of 20.3 pixels becomes 162 points, which is 20.25 pixels.
  const int points = std::max(kPointsPerPixel, static_cast<int>(pixelSize * kPointsPerPixel));
  // Resizing discards the glyphs SDL_ttf has cached, so it is done only when the size differs.
  if (std::exchange(face.points, points) != points) TTF_SetFontSizeDPI(font, points, kDpi, kDpi);
  TTF_SetFontStyle(font, italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);

  // Shaded white on black, a pixel's palette index is its coverage.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderUTF8_Shaded(font, FromLetters(letters).c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
  // An empty result has no width, so it neither paints nor moves the pen.
  if (!surface) return {};
  Coverage coverage{surface->w, surface->h, Baseline(font, letters)};
  for (ptrdiff_t y = 0; y < surface->h; ++y) {
    // Rows may be padded: with a width of 5 and a pitch of 8, row 2 is read from byte 16 but
    // stored from 10.
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    coverage.alpha.insert(coverage.alpha.end(), row, row + surface->w);
  }
  return coverage;
}

}  // namespace zv
