/*
 * Lays out text on demand, rasterises it into a texture and draws that, whole or up to a number of
 * letters. A change of text or style goes through Invalidate, which drops the layout and marks the
 * texture stale; the next Layout or Draw makes them anew. ShowOnly needs neither, since the
 * letters are cut out of the same texture.
 */
#include "engine/widgets/label.h"

#include "engine/draw/canvas.h"
#include "engine/text/text_raster.h"
#include "engine/text/unicode.h"

namespace zv {
namespace {

// Outside these a scale is taken for a moment in an animation.
constexpr float kLeastRasterScale = 0.4F;
constexpr float kMostRasterScale = 2.5F;
constexpr float kMaxTextureSide = 7600;

}  // namespace

Label::Label(std::string_view text, const TextStyle& style) : m_Text(text), m_Style(style) { SetPivot(style.pivot); }

Label& Label::SetText(std::string_view text) {
  // Done even for the same text, so that setting it again ends a partial display.
  ShowOnly(kAll);
  if (text != m_Text) {
    m_Text = text;
    Invalidate();
  }
  return *this;
}

Label& Label::SetStyle(const TextStyle& style) {
  SetPivot(style.pivot);
  if (style != m_Style) {
    m_Style = style;
    Invalidate();
  }
  return *this;
}

void Label::Invalidate() {
  m_Layout.reset();
  m_RasterScale = 0;
  MarkChanged();
}

const TextLayout& Label::Layout() const {
  if (!m_Layout) m_Layout.emplace(m_Text, m_Style);
  return *m_Layout;
}

std::string Label::ReadableText() const {
  const std::string plain = m_Style.markup ? StripMarkup(m_Text) : m_Text;
  return FromLetters(ToLetters(plain).substr(0, m_Shown == kAll ? std::u32string::npos : m_Shown));
}

// While its scale is changing a label stretches the texture it has; once the scale rests, it gets a sharp one.
const Texture& Label::Rasterised(Canvas& canvas) {
  const Vec2 pixels = PrintedSize() * canvas.PixelsPerUnit();
  // Caps the longer side of the printed text: 3800 pixels at a scale of 2.5 are held to a scale of
  // 2.
  const float most = kMaxTextureSide / std::max(pixels.x, pixels.y);
  const float actual = canvas.Scale();
  const float scale = std::min(actual >= kLeastRasterScale && actual <= kMostRasterScale ? actual : 1, most);
  const bool rests = std::exchange(m_LastScale, scale) == scale;
  const bool sharp = std::abs(scale - m_RasterScale) < 1e-3F;

  const Texture* texture = m_RasterScale > 0 ? canvas.Textures().Find(m_TextureId) : nullptr;
  // When the scale goes from 1 to 1.2, the first draw at 1.2 stretches the old texture and asks
  // for another draw, and the second, finding the scale unchanged, rasterises.
  if (texture && (sharp || !rests)) {
    if (!sharp) canvas.DrawAgain();
    return *texture;
  }
  m_RasterScale = scale;
  return canvas.Textures().Store(m_TextureId, RasteriseText(Layout(), m_Style, scale * canvas.PixelsPerUnit()));
}

void Label::Draw(Canvas& canvas) {
  // Must come first: it may change m_RasterScale, by which the texture's size in units is worked
  // out below. The texture's margin makes `whole` larger than Bounds().
  const Texture& texture = Rasterised(canvas);
  const Rect whole = Rect::Around(Bounds().Centre(), Vec2(texture.pixels) / (m_RasterScale * canvas.PixelsPerUnit()));
  if (m_Shown == kAll || m_Shown >= static_cast<int>(Layout().letters.size())) {
    canvas.Draw(texture, whole, {{0, 0}, {1, 1}}, GetColor());
  } else {
    DrawFirstLetters(canvas, texture, whole);
  }
}

void Label::DrawFirstLetters(Canvas& canvas, const Texture& texture, const Rect& whole) const {
  const TextLayout& layout = Layout();
  const Rect box = Bounds();
  // The first strip starts at the image's top and finished lines run to its right edge, so marks
  // and outlines in the margin are kept.
  float top = whole.max.y;
  float bottom = box.max.y;
  for (const TextLayout::Line& line : layout.lines) {
    if (m_Shown <= line.begin) return;
    bottom -= layout.LineHeight();
    const float left = box.min.x + (layout.size.x - line.width) * m_Style.pivot.x;
    const float right = m_Shown < line.end ? left + layout.Width(line.begin, m_Shown) : whole.max.x;
    // Cut on the texture's own pixels, or the letters would shiver as the cut moves.
    const Vec2 pixels = texture.pixels;
    const auto toPart = [&](Vec2 point) { return glm::round((point - whole.min) / whole.Size() * pixels) / pixels; };
    const Rect part{toPart({whole.min.x, bottom}), toPart({right, top})};
    canvas.Draw(texture, {whole.min + part.min * whole.Size(), whole.min + part.max * whole.Size()}, part, GetColor());
    top = bottom;
  }
}

}  // namespace zv
