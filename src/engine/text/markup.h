// Inline markup: "[RRGGBB]" or "[RRGGBBAA]" starts a colour and "[-]" ends it; "[b]", "[/b]", "[i]" and "[/i]" style.
// Any other bracket is ordinary text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace zv {

struct LetterStyle {
  std::optional<Color> color;
  bool bold = false;
  bool italic = false;

  bool operator==(const LetterStyle&) const = default;
};

struct StyledLetter {
  char32_t letter = 0;
  LetterStyle style;
};

std::vector<StyledLetter> ParseMarkup(std::u32string_view text);
std::string StripMarkup(std::string_view text);

}  // namespace zv
