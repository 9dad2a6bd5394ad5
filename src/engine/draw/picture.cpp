/*
 * Looks pictures up in a catalogue read once from the art index, and decodes their pixels on
 * demand. A Picture shares an immutable Source; Decode takes pixels from the downloaded bytes,
 * from a preload that is still waiting, or from the file, in that order.
 */
#include "engine/draw/picture.h"

#include <SDL_image.h>

#include <atomic>
#include <fstream>
#include <future>
#include <map>
#include <stdexcept>

#include "engine/assets.h"
#include "engine/draw/image.h"
#include "engine/draw/preload.h"

namespace zv {
namespace {

using Catalogue = std::map<std::string, std::shared_ptr<const Picture::Source>, std::less<>>;

// The bake writes one line a picture: name, size, slice, bleed and density.
Catalogue ReadCatalogue() {
  const std::string path = AssetPath("art/index.txt");
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  Catalogue catalogue;
  for (Picture::Source s; file >> s.name >> s.size.x >> s.size.y >> s.slice.x >> s.slice.y >> s.bleed >> s.density;) {
    s.id = UniqueId();
    // A name listed twice keeps its last line.
    catalogue[s.name] = std::make_shared<Picture::Source>(s);
  }
  return catalogue;
}

const Catalogue& Baked() {
  // Initialised under the language's own lock, so a preloading thread and the main one can both
  // ask first.
  static const Catalogue catalogue = ReadCatalogue();
  return catalogue;
}

std::string FileOf(std::string_view name) { return AssetPath("art/" + std::string(name) + ".png"); }

struct Decoded {
  Image image;
  float shrink = 1;
};

std::map<std::string, std::future<Decoded>>& Preloaded() {
  static std::map<std::string, std::future<Decoded>> images;
  return images;
}

}  // namespace

void PreloadPicture(std::string_view name, float pixelsPerUnit) {
  IMG_Init(IMG_INIT_PNG);  // It counts its users, and not safely across threads.
  // The task never touches the map, which has no lock, so preloading and decoding have to happen
  // on one thread.
  Preloaded()[std::string(name)] = std::async(std::launch::async, [name = std::string(name), pixelsPerUnit] {
    // A density of 4 in a window of 2 pixels a unit gives 0.5; a picture is never enlarged.
    const float shrink = std::min(pixelsPerUnit / Picture(name).GetSource().density, 1.0F);
    return Decoded{LoadImage(FileOf(name), shrink), shrink};
  });
}

uint64_t UniqueId() {
  static std::atomic<uint64_t> last = 0;
  // The first number is 1, so it never equals a Source's default id of 0.
  return ++last;
}

Picture::Picture(std::string_view name) {
  const auto found = Baked().find(name);
  if (found == Baked().end()) throw std::runtime_error("there is no picture \"" + std::string(name) + "\"");
  m_Source = found->second;
}

bool Picture::Exists(std::string_view name) { return Baked().contains(name); }

Picture Picture::FromBytes(std::string name, std::string bytes) {
  Picture picture;
  // Decoded here only to check the bytes and learn the size. The pixels are dropped and the bytes
  // kept for Decode.
  if (const std::optional<Image> image = DecodeImage(bytes)) {
    picture.m_Source = std::make_shared<Source>(Source{.id = UniqueId(),
                                                       .name = std::move(name),
                                                       .size = Vec2(image->width, image->height),
                                                       .bytes = std::move(bytes)});
  }
  return picture;
}

const std::string& Picture::Name() const {
  // Static, so that an empty picture can return a reference that outlives the call.
  static const std::string kNoName;
  return m_Source ? m_Source->name : kNoName;
}

Vec2 Picture::Size() const { return m_Source ? m_Source->size : Vec2{0, 0}; }

Image Picture::Source::Decode(float shrink) const {
  if (!bytes.empty()) return DecodeImage(bytes, shrink).value();
  // A picture shown larger than it was preloaded is decoded again.
  if (auto preloaded = Preloaded().extract(name)) {
    // Waits for the thread if it is still busy, and throws here whatever it threw.
    Decoded decoded = preloaded.mapped().get();
    const float wanted = std::min(shrink, 1.0F);
    // The factor is relative to what was already shrunk: wanting 0.25 from a preload at 0.5 halves
    // it.
    if (wanted <= decoded.shrink) return Shrink(std::move(decoded.image), wanted / decoded.shrink);
  }
  return LoadImage(FileOf(name), shrink);
}

}  // namespace zv
