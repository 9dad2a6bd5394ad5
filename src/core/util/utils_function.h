// Pictures by address, with a cache, and a few small conversions.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/scene/create_instance.h"
#include "engine/draw/picture.h"

namespace zv {

// A file as a web form carries it.
struct FormField {
  std::string name;
  std::string fileName;
  std::string bytes;
};

class UtilsFunction : public CreateInstance<UtilsFunction> {
 public:
  // The server says "no picture" with short stand-ins as well as with the empty text.
  static bool IsLongEnoughForUrl(std::string_view url) { return url.size() > 5; }

  // Puts the picture on the sprite of `g` once it has arrived, unless `g` has been asked for another since. If the
  // download fails, the sprite keeps what it shows.
  static void LoadSpriteImageFromUrl(std::string_view avatar_url, const Node& g);

  // 2d7h33m20s, from the largest unit that is not zero; empty for 0 or less.
  static std::string GetTimeBySecond(int time);
  // mm:ss; empty for 0 or less.
  static std::string FormatClock(int t);
  // The node's alpha if it carries a sprite or a label, else 0.
  static float GetAlphaByTranfrom(const Node& trf);
  static std::string getMd5Hash(std::string_view input);
  // The screen as a PNG, once this frame has ended.
  static Sequence TakeScreenshot(std::function<void(const FormField&)> done);

 private:
  class Wanted;

  Sequence LoadImage(std::string url, Handle<Wanted> wanted);

  std::map<std::string, Picture> AVATAR_CACHE;
};

}  // namespace zv
