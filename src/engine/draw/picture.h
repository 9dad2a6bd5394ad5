// A picture that a sprite can show: a baked one by name, or one decoded from downloaded bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace zv {

struct Image;

// Cheap to copy. Its pixels are decoded only when it is first drawn.
class Picture {
 public:
  Picture() = default;
  // A baked picture, such as "ui/coin". A name that was not baked throws, naming it.
  Picture(std::string_view name);
  Picture(const char* name) : Picture(std::string_view(name)) {}
  Picture(const std::string& name) : Picture(std::string_view(name)) {}

  static bool Exists(std::string_view name);
  // An empty picture when the bytes are no acceptable image.
  static Picture FromBytes(std::string name, std::string bytes);

  explicit operator bool() const { return m_Source != nullptr; }
  bool operator==(const Picture&) const = default;

  const std::string& Name() const;
  // Its natural size in units, without the bleed.
  Vec2 Size() const;

  struct Source {
    uint64_t id = 0;
    std::string name;
    Vec2 size{0, 0};
    // The borders that do not stretch. With y at 0 the picture scales with its height and stretches only sideways.
    Vec2 slice{0, 0};
    // A margin for shadows and glows, drawn outside the size.
    float bleed = 0;
    // Pixels a unit.
    float density = 1;
    std::string bytes;  // of a downloaded picture

    Image Decode(float shrink) const;
  };
  const Source& GetSource() const { return *m_Source; }

 private:
  std::shared_ptr<const Source> m_Source;
};

// A number that no other picture, label or change has had.
uint64_t UniqueId();

}  // namespace zv
