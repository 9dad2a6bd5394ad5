// Turns a message into its Protocol Buffers bytes and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wire/message.h"

namespace zv::wire {

// How many objects may lie one inside another, the outermost included.
inline constexpr int kMaxNesting = 16;

std::string Serialize(const Message& message);

// Nothing if the bytes are no known message, hold an entry without a value, or nest too deep. Every text of the result
// is valid UTF-8.
std::optional<Message> Parse(std::string_view bytes);

}  // namespace zv::wire
