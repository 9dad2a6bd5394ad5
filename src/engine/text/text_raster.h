// Paints laid-out text into an image at its real pixel size.
#pragma once

#include "engine/draw/image.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"

namespace zv {

// The text's box lies in the middle of the image, which has a margin for outlines and tall marks.
Image RasteriseText(const TextLayout& layout, const TextStyle& style, float pixelsPerUnit);

}  // namespace zv
