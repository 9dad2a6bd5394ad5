// A zip's table of contents. It holds the checksums, which PhysicsFS neither checks nor tells.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct ZipEntry {
  std::string path;
  uint32_t size = 0;
  uint32_t crc = 0;
};

// The files without the folders, or nothing if the table is damaged.
std::optional<std::vector<ZipEntry>> ReadZipDirectory(std::string_view zip);

}  // namespace zv
