// Preferences kept as one JSON object in a file.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/prefs/preferences.h"

namespace zv {

// A damaged file is renamed to "<file>.damaged" (then ".damaged-2" and so on) and the store starts empty.
// Bytes that are not UTF-8 are stored as U+FFFD.
std::unique_ptr<Preferences> OpenPreferences(const std::filesystem::path& file);

}  // namespace zv
