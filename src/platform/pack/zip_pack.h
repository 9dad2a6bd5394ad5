// A zip in memory, read as an asset pack. Nothing of it is ever extracted to the disk.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/pack/asset_pack.h"

namespace zv {

inline constexpr size_t kMaxPackBytes = size_t{64} << 20;
inline constexpr size_t kMaxPackEntryBytes = size_t{16} << 20;
inline constexpr size_t kMaxUnpackedBytes = size_t{256} << 20;

// Nothing unless every entry is a plain file inside the pack, within the limits, and matches its checksum.
std::shared_ptr<AssetPack> OpenZipPack(std::string zip);

}  // namespace zv
