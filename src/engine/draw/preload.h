// Decoding ahead, for the few pictures that stand between the start of the program and its first frame.
#pragma once

#include <string_view>

namespace zv {

// Decodes a baked picture on another thread, at its natural size in a window of so many pixels a unit; its first
// drawing takes the result. The catalogue of pictures is read there too.
void PreloadPicture(std::string_view name, float pixelsPerUnit);

}  // namespace zv
