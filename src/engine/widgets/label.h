// Text on screen. Its size is the printed size of its text, and it is rasterised only when that changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"
#include "engine/widgets/widget.h"

namespace zv {

struct Texture;

class Label : public Widget {
 public:
  explicit Label(std::string_view text = {}, const TextStyle& style = {});

  // As given, markup included.
  const std::string& Text() const { return m_Text; }
  Label& SetText(std::string_view text);
  const TextStyle& Style() const { return m_Style; }
  Label& SetStyle(const TextStyle& style);
  Label& SetTextColor(Color color) { return SetStyle(m_Style.Colored(color)); }

  Vec2 PrintedSize() const { return Layout().size; }
  const TextLayout& Layout() const;

  // Shows only the first letters, each where it stands in the whole text. A new text shows whole again.
  void ShowOnly(int letters) { Change(m_Shown, letters); }
  // What the player can read: no markup, and nothing that ShowOnly holds back.
  std::string ReadableText() const;

  Vec2 Size() const override { return PrintedSize(); }
  bool Draws() const override { return !m_Text.empty(); }
  void Draw(Canvas& canvas) override;

 private:
  static constexpr int kAll = -1;

  void Invalidate();
  const Texture& Rasterised(Canvas& canvas);
  void DrawFirstLetters(Canvas& canvas, const Texture& texture, const Rect& whole) const;

  std::string m_Text;
  TextStyle m_Style;
  int m_Shown = kAll;
  mutable std::optional<TextLayout> m_Layout;

  uint64_t m_TextureId = UniqueId();
  float m_RasterScale = 0;  // 0 while the texture is out of date
  float m_LastScale = 0;
};

}  // namespace zv
