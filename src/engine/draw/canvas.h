// What a widget draws on. Rectangles are in the widget's own units; the canvas knows where that is on screen.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/draw/cover.h"
#include "engine/draw/layout.h"
#include "engine/draw/texture_cache.h"

namespace zv {

// One call's worth of what a frame paints, for tools that look at the picture. Pixels are the screen's, y down.
struct Stroke {
  int order = 0;  // of the item in the frame
  // From the unit square of `source`, y down, to the screen.
  Affine toPixels;
  // What was painted; none for a plain fill, or when the textures do not keep their pixels.
  std::shared_ptr<const Image> image;
  Rect source;      // of the image, in pixels from its top left
  float alpha = 1;  // multiplies the image's own
  Rect clip;
};

class Canvas {
 public:
  Canvas(SDL_Renderer* renderer, TextureCache& textures) : m_Renderer(renderer), m_Textures(textures) {}

  // Draws a frame's widgets, which run from back to front.
  void Paint(const std::vector<Placed>& items);

  TextureCache& Textures() const { return m_Textures; }
  float PixelsPerUnit() const { return m_PixelsPerUnit; }
  // How much the widget's node and ancestors enlarge it.
  float Scale() const { return std::max(std::abs(m_Scale.x), std::abs(m_Scale.y)) / m_PixelsPerUnit; }

  void Fill(const Rect& rect, Color color);
  // `part` is the piece of the texture, 0..1 with y up.
  void Draw(const Texture& texture, const Rect& rect, const Rect& part, Color tint);
  // A pie slice of the whole texture, clockwise from twelve o'clock; a negative `turns` goes the other way.
  void DrawPie(const Texture& texture, const Rect& rect, float turns, Color tint);

  // Notes each picture and fill that is painted from now on, pies apart.
  void Record(std::vector<Stroke>* strokes) { m_Strokes = strokes; }

  // Asks for one more frame even if nothing changes.
  void DrawAgain() { m_DrawAgain = true; }
  bool WantsAnotherFrame() const { return m_DrawAgain; }

 private:
  // The widget that the next calls draw.
  void Place(const Placed& placed);
  void ClipTo(const Rect& pixels) const;
  bool IsOffScreen(const Rect& rect) const;
  void NoteCover(const Texture& texture, const Rect& rect, const Rect& part);

  SDL_Renderer* m_Renderer;
  TextureCache& m_Textures;
  float m_PixelsPerUnit = 1;
  Affine m_ToPixels;
  Vec2 m_Scale{1, 1};  // pixels a local unit; negative when mirrored
  float m_Angle = 0;
  Color m_Tint;
  Rect m_Clip;  // in pixels
  Covers m_Covers;
  int m_Order = 0;           // of the widget in its frame
  bool m_Surveying = false;  // large sprites are asked to draw only to learn what they cover
  bool m_DrawAgain = false;
  std::vector<Stroke>* m_Strokes = nullptr;
};

}  // namespace zv
