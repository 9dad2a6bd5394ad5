/*
 * Draws a laid-out text into an image of its own. Each line is split into runs of equal style, the
 * font renders every run to coverage, and Paint colours that into the image from left to right.
 * Lines are aligned by the width actually rendered, which can differ from the layout's measure.
 * The outline comes last, since it is made from the alpha of the finished letters and goes beneath
 * them.
 */
#include "engine/text/text_raster.h"

#include "engine/text/font.h"

namespace zv {
namespace {

// Shares of the font size. Capitals stand in the middle of their line.
constexpr float kCapHeight = 0.71F;
constexpr float kMargin = 0.15F;

struct Run {
  Coverage coverage;
  std::optional<Color> color;
};

// Clamped first, so 1.2 gives 255 instead of wrapping round.
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(Clamp01(value) * 255)); }

int Round(float value) { return static_cast<int>(std::lround(value)); }

std::vector<Run> RenderLine(const TextLayout& layout, const TextLayout::Line& line, float pixelSize) {
  std::vector<Run> runs;
  for (int begin = line.begin, end = begin; begin < line.end; begin = end) {
    const LetterStyle& style = layout.letters[begin].style;
    std::u32string letters;
    // The first letter always matches its own style, so a run is never empty and the outer loop
    // advances.
    for (; end < line.end && layout.letters[end].style == style; ++end) letters.push_back(layout.letters[end].letter);
    runs.push_back({RenderRun(letters, layout.WeightAt(begin), style.italic, pixelSize), style.color});
  }
  return runs;
}

void Paint(Image& image, const Run& run, glm::ivec2 pen, const TextStyle& style, float pixelSize) {
  const Coverage& coverage = run.coverage;
  for (int row = 0; row < coverage.height; ++row) {
    // The pen stands on the baseline: at 40, with a baseline of 30, the first row lands on 10.
    const int y = pen.y - coverage.baseline + row;
    if (y < 0 || y >= image.height) continue;
    // Runs from 0 at the top of the capitals to 1 at the baseline. At 100 pixels a row 71 above
    // the baseline gets 0, and rows below it stay at 1.
    const float down = Clamp01(1 - static_cast<float>(pen.y - y) / (kCapHeight * pixelSize));
    // A colour from the markup replaces the gradient altogether.
    const Color color = run.color.value_or(Mix(style.color, style.lowerColor.value_or(style.color), down));
    Pixel ink{ToByte(color.b), ToByte(color.g), ToByte(color.r)};
    // Clips to the image on both sides; a pen at -3 starts with column 3.
    for (int column = std::max(0, -pen.x); column < std::min(coverage.width, image.width - pen.x); ++column) {
      // Where runs overlap the stronger alpha wins, so the faint edge of one does not wipe out its
      // neighbour.
      ink.a = static_cast<uint8_t>(static_cast<float>(coverage.alpha[row * coverage.width + column]) * color.a);
      // Clear pixels take the colour too, so that filtering adds no dark fringe.
      if (Pixel& pixel = image.At(pen.x + column, y); ink.a >= pixel.a) pixel = ink;
    }
  }
}

// Puts the letters, widened by `radius`, underneath themselves.
void AddOutline(Image& image, float radius, Color color) {
  // Copied, so that widening reads the letters alone and not its own results.
  std::vector<uint8_t> alpha(image.pixels.size());
  std::ranges::transform(image.pixels, alpha.begin(), &Pixel::a);
  std::vector<uint8_t> widened(alpha.size());
  const int reach = static_cast<int>(std::ceil(radius));
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // Full weight within the radius, then a soft edge one pixel wide: for a radius of 1.5, an
      // offset of (1, 0) gives 255, (2, 0) gives 128 and (2, 2) gives 0.
      const unsigned weight = ToByte(radius + 1 - glm::length(Vec2(dx, dy)));
      // The margin is wider than the reach, so a shift never carries ink into another row.
      const int shift = dy * image.width + dx;
      // These bounds keep both i and i + shift inside the image, whichever way the shift goes.
      const int end = static_cast<int>(alpha.size()) - std::max(0, shift);
      for (int i = std::max(0, -shift); weight > 0 && i < end; ++i) {
        // The added 1 lets full weight keep the alpha whole, as 200 * 256 >> 8 is 200. The maximum
        // joins the shifted copies without summing them.
        widened[i + shift] = std::max<uint8_t>(widened[i + shift], alpha[i] * (weight + 1) >> 8);
      }
    }
  }
  for (size_t i = 0; i < alpha.size(); ++i) {
    Pixel& pixel = image.pixels[i];
    const float ink = static_cast<float>(pixel.a) / 255;
    // The letter lies over the outline: ink of 0.5 on a full, opaque outline totals 1, and the
    // colours mix half and half.
    const float total = ink + static_cast<float>(widened[i]) / 255 * color.a * (1 - ink);
    // Avoids dividing by zero, and leaves clear pixels the colour Paint gave them.
    if (total <= 0) continue;
    const auto mix = [&](uint8_t over, float under) {
      return ToByte(std::lerp(under, static_cast<float>(over) / 255, ink / total));
    };
    pixel = {mix(pixel.b, color.b), mix(pixel.g, color.g), mix(pixel.r, color.r), ToByte(total)};
  }
}

}  // namespace

Image RasteriseText(const TextLayout& layout, const TextStyle& style, float pixelsPerUnit) {
  const float pixelSize = layout.fontSize * pixelsPerUnit;
  const float lineHeight = layout.LineHeight() * pixelsPerUnit;
  // Added on every side, for the outline and for ink that reaches beyond the layout's box.
  const int margin = Round(kMargin * pixelSize + style.outline * pixelsPerUnit) + 2;
  const glm::ivec2 box = glm::ceil(layout.size * pixelsPerUnit);
  Image image(box.x + 2 * margin, box.y + 2 * margin);

  float middle = static_cast<float>(margin) + lineHeight / 2;
  for (const TextLayout::Line& line : layout.lines) {
    const std::vector<Run> runs = RenderLine(layout, line, pixelSize);
    // What the runs leave of the box is shared out by the pivot: 100 pixels with 80 used and a
    // pivot of 0.5 start the pen 10 in. It can go below zero, and the margin then takes the
    // excess.
    int spare = box.x;
    for (const Run& run : runs) spare -= run.coverage.width;
    glm::ivec2 pen{margin + Round(static_cast<float>(spare) * style.pivot.x),
                   Round(middle + kCapHeight * pixelSize / 2)};
    for (const Run& run : runs) {
      Paint(image, run, pen, style, pixelSize);
      pen.x += run.coverage.width;
    }
    // Kept as a fraction and rounded only for the pen, so that errors do not add up over many
    // lines.
    middle += lineHeight;
  }
  if (style.outline > 0) AddOutline(image, style.outline * pixelsPerUnit, style.outlineColor);
  return image;
}

}  // namespace zv
