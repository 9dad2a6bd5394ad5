// Keeps texts valid UTF-8, and measures them in characters rather than bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zv::wire {

// Replaces each byte that belongs to no valid character with "?", so the text never grows.
std::string RepairUtf8(std::string text);

size_t CountCharacters(std::string_view text);
std::string_view FirstCharacters(std::string_view text, size_t count);

}  // namespace zv::wire
