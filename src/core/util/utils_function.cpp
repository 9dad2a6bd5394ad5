/*
 * Puts pictures from the network on sprites, and makes small texts and hashes. A picture request
 * first notes its address on the node, then a sequence fetches the picture unless it is cached,
 * stores it and compares addresses again before showing it.
 */
#include "core/util/utils_function.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "core/config/config.h"
#include "core/scene/scene_main.h"
#include "core/scene/slots.h"
#include "core/util/download.h"
#include "engine/widgets/sprite.h"

namespace zv {

// Remembers which address a sprite was last asked to show, so that a slow download cannot overwrite a later one.
class UtilsFunction::Wanted : public Component {
 public:
  std::string url;
};

void UtilsFunction::LoadSpriteImageFromUrl(std::string_view avatar_url, const Node& g) {
  if (!IsLongEnoughForUrl(avatar_url) || !g.Get<Sprite>()) return;
  const Handle<Wanted> wanted = g.Get<Wanted>() ? g.Get<Wanted>() : g.Add<Wanted>();
  wanted->url = avatar_url;
  // The sequence takes its own copy of the address, because the caller's text and the note on the
  // node may both change while it waits.
  SceneMain::Instance().StartInnerCoroutine(Instance().LoadImage(wanted->url, wanted));
}

Sequence UtilsFunction::LoadImage(std::string url, Handle<Wanted> wanted) {
  if (!AVATAR_CACHE.contains(url)) {
    if (!Platform::Current().device->IsOnline()) co_return;
    const auto download = StartDownload({.url = url});
    co_await Finished(download);
    // The node may go while the download runs, so the handle is tested before anything follows it.
    if (!wanted) co_return;
    const Picture picture = Picture::FromBytes(url, download->Body());
    if (!picture) co_return Config.Log("Download failed", true);
    // The picture is kept even if the sprite wants another by now. When two downloads of one
    // address overlap, the first picture stays.
    AVATAR_CACHE.try_emplace(url, picture);
  }
  if (wanted->url == url) wanted.Owner().Get<Sprite>()->SetPicture(AVATAR_CACHE.at(url));
}

std::string UtilsFunction::GetTimeBySecond(int time) {
  constexpr std::pair<int, char> kUnits[] = {{86400, 'd'}, {3600, 'h'}, {60, 'm'}, {1, 's'}};
  std::string text;
  int rest = time;
  for (const auto& [seconds, letter] : kUnits) {
    // Compares the whole time, not the rest, so zeros after the first unit stay: 3605 gives
    // 1h0m5s.
    if (time >= seconds) text += std::to_string(rest / seconds) + letter;
    rest %= seconds;
  }
  return text;
}

// Minutes run on past 59: 3725 gives 62:05.
std::string UtilsFunction::FormatClock(int t) { return t > 0 ? fmt::format("{:02}:{:02}", t / 60, t % 60) : ""; }

float UtilsFunction::GetAlphaByTranfrom(const Node& trf) {
  return trf.Get<Sprite>() || trf.Get<Label>() ? trf.Alpha() : 0;
}

std::string UtilsFunction::getMd5Hash(std::string_view input) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  EVP_Digest(input.data(), input.size(), digest, &size, EVP_md5(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

Sequence UtilsFunction::TakeScreenshot(std::function<void(const FormField&)> done) {
  co_await NextFrame();
  // The field is a temporary, so `done` has to copy whatever it needs after it returns.
  done({"image", "Screenshot.png", EncodePng(Slots::Instance().captureScreen())});
}

}  // namespace zv
