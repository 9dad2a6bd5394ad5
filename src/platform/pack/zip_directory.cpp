/*
 * Finds the end record of a zip by searching backwards, then walks the table it points to, record
 * by record. Sizes and offsets are checked against the bytes at hand before they are used, and a
 * mismatch gives up the whole table.
 */
#include "platform/pack/zip_directory.h"

namespace zv {
namespace {

// A little-endian number at a fixed place in a record.
struct Field {
  size_t offset;
  size_t size;

  uint32_t In(std::string_view record) const {
    uint32_t value = 0;
    // Goes from the last byte to the first: 34 12 in hex gives 0x12, then 0x1234. The cast keeps
    // bytes above 0x7F from turning negative.
    for (size_t byte = size; byte-- > 0;) value = value << 8 | static_cast<uint8_t>(record[offset + byte]);
    return value;
  }
};

constexpr std::string_view kEndMark = "PK\5\6";
constexpr size_t kEndSize = 22;
constexpr Field kEntryCount{10, 2};
constexpr Field kTableOffset{16, 4};

constexpr std::string_view kEntryMark = "PK\1\2";
constexpr size_t kEntrySize = 46;
constexpr Field kCrc{16, 4};
constexpr Field kUnpackedSize{24, 4};
constexpr Field kPathSize{28, 2};
constexpr Field kExtraSize{30, 2};
constexpr Field kCommentSize{32, 2};

}  // namespace

std::optional<std::vector<ZipEntry>> ReadZipDirectory(std::string_view zip) {
  if (zip.size() < kEndSize) return std::nullopt;
  // Starts at the last place where a whole end record fits; it may lie earlier, as a comment can
  // follow it.
  const size_t endOffset = zip.rfind(kEndMark, zip.size() - kEndSize);
  if (endOffset == std::string_view::npos) return std::nullopt;
  const std::string_view end = zip.substr(endOffset);
  // Without this check the second substr below could throw.
  if (kTableOffset.In(end) > endOffset) return std::nullopt;

  std::string_view table = zip.substr(0, endOffset).substr(kTableOffset.In(end));
  std::vector<ZipEntry> entries;
  for (uint32_t left = kEntryCount.In(end); left > 0; --left) {
    if (table.size() < kEntrySize || !table.starts_with(kEntryMark)) return std::nullopt;
    // The three lengths have 2 bytes each, so the sum is at most 46 + 3 * 65535 and cannot
    // overflow.
    const size_t recordSize = kEntrySize + kPathSize.In(table) + kExtraSize.In(table) + kCommentSize.In(table);
    if (table.size() < recordSize) return std::nullopt;
    const std::string_view path = table.substr(kEntrySize, kPathSize.In(table));
    // Folders are left out of the result but do count towards the number of entries.
    if (!path.ends_with('/')) entries.push_back({std::string(path), kUnpackedSize.In(table), kCrc.In(table)});
    table.remove_prefix(recordSize);
  }
  if (table.starts_with(kEntryMark)) return std::nullopt;  // more entries than the count says
  return entries;
}

}  // namespace zv
