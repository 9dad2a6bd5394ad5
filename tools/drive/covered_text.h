// Finds the labels that a picture drawn after them hides from the player, in what the stage paints now.
//
// A label's ink is the pixels of its own texture that are at least half opaque and land on screen. A picture hides
// the ink under those of its pixels that are at least three quarters opaque, with its node's alpha; a pixel that
// several pictures hide is put down to the first of them, for the others lie on that one. A label counts as covered
// when one picture hides a tenth of its ink. Two kinds of picture never count: the label's own plate, that is a
// picture on the label's node or on one of its ancestors, and whatever lies above a board's dimming mask, for that
// hides on purpose all that was there before it. A mask is a dark, translucent plain fill over the whole screen; a
// picture or a light fill that reaches as far, a flash or an effect over a table, is only a picture.
#pragma once

#include <string>
#include <vector>

namespace zv {

class Renderer;

struct CoveredText {
  std::string text;     // as the player reads it
  std::string label;    // the path of its node, as the "tree" step gives it
  std::string cover;    // the same of the picture's node
  std::string within;   // the names of that node and its ancestors, from the panel down
  std::string picture;  // its name; empty for a plain fill
  float hidden = 0;     // how much of the label's ink it hides, 0..1
};

inline constexpr float kCoveredShare = 0.1F;

std::vector<CoveredText> FindCoveredText(Renderer& renderer);

}  // namespace zv
