// Whole files, read in one go and replaced so that no reader ever sees half of one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

enum class DiskFlush {
  kNow,    // waits for the disk
  kLater,  // safe from a crash of the process at once, from a power cut a moment later
};

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Makes missing folders. Only its owner may read the file. After a failure the old contents are still there.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         DiskFlush flush = DiskFlush::kNow);

}  // namespace zv
