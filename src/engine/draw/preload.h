// Decoding ahead, for the few pictures that stand between the start of the program and its first frame.
#pragma once

#include <string_view>

namespace zv {

// Decodes a baked picture on another thread; its first drawing takes the result.
void PreloadPicture(std::string_view name);

}  // namespace zv
