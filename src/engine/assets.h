// Where the baked pictures, fonts and sounds are.
#pragma once

#include <string>
#include <string_view>

namespace zv {

// The folder "assets" beside the folder of the running program.
const std::string& AssetsDir();
std::string AssetPath(std::string_view relative);

}  // namespace zv
