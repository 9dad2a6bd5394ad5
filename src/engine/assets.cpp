/*
 * Finds the asset folder from the program's own location, once, and builds asset paths under it.
 */
#include "engine/assets.h"

#include <SDL.h>

#include <filesystem>
#include <memory>

namespace zv {

// A program in /game/bin/ gets /game/assets; without a base path the result is relative to the
// working directory.
const std::string& AssetsDir() {
  static const std::string dir = [] {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    return (std::filesystem::path(base ? base.get() : "./") / "../assets").lexically_normal().string();
  }();
  return dir;
}

std::string AssetPath(std::string_view relative) { return AssetsDir() + "/" + std::string(relative); }

}  // namespace zv
