// With ZEVARO_REPLY_LOG set to a file, every reply that a driven client gets is appended to it as a JSON line.
// scripts/refresh-fuzz-replies makes the fuzzer's samples from such a log.
#pragma once

#include <string>

#include "wire/param_object.h"

namespace zv {

// The game state, and at a table the game's id too: the tables give one name to different replies.
std::string CurrentPlace();

void LogReply(const std::string& name, const ParamObject& params);

}  // namespace zv
