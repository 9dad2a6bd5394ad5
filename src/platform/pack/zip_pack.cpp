/*
 * Mounts a zip held in memory under a name of its own and reads entries through PhysicsFS.
 * OpenZipPack unpacks each listed file once to compare it with the zip's table, and hands out the
 * pack only if they agree.
 */
#include "platform/pack/zip_pack.h"

#include <physfs.h>
#include <zlib.h>

#include "platform/pack/memory_mount.h"
#include "platform/pack/zip_directory.h"

namespace zv {
namespace {

// PhysicsFS has one tree for the whole process: each open pack gets a folder in it, and the last one closes it.
int g_openPacks = 0;
// Never goes down, so a new pack cannot take the name of one still open.
int g_packsSoFar = 0;

class ZipPack final : public AssetPack {
 public:
  explicit ZipPack(std::string zip) : m_zip(std::move(zip)), m_name("pack" + std::to_string(++g_packsSoFar) + ".zip") {
    // Counted even if PhysicsFS fails to start, since the destructor counts down in any case.
    if (g_openPacks++ == 0) PHYSFS_init(nullptr);
    m_mounted = PHYSFS_isInit() && MountMemory(m_zip, m_name);
  }
  // A copy would unmount the same name a second time, and the mount points into this object's
  // m_zip.
  ZipPack(const ZipPack&) = delete;
  ZipPack& operator=(const ZipPack&) = delete;

  ~ZipPack() override {
    // Must come before m_zip is freed, as members are after this body. No file is open by now to
    // hold up the unmount, because Read closes its own.
    if (m_mounted) PHYSFS_unmount(m_name.c_str());
    if (--g_openPacks == 0) PHYSFS_deinit();
  }

  // PhysicsFS refuses ".." and symbolic links.
  std::optional<std::string> Read(std::string_view entryPath) const override {
    const std::string path = m_name + '/' + std::string(entryPath);
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(PHYSFS_openRead(path.c_str()), &PHYSFS_close);
    if (!file) return std::nullopt;
    const PHYSFS_sint64 size = PHYSFS_fileLength(file.get());
    // A negative length means that it is unknown. The limit is checked before memory is taken for
    // the contents.
    if (size < 0 || static_cast<size_t>(size) > kMaxPackEntryBytes) return std::nullopt;
    std::string contents(static_cast<size_t>(size), '\0');
    if (PHYSFS_readBytes(file.get(), contents.data(), contents.size()) != size) return std::nullopt;
    return contents;
  }

  bool IsSound() const {
    const auto entries = ReadZipDirectory(m_zip);
    if (!m_mounted || !entries) return false;
    size_t unpacked = 0;
    for (const ZipEntry& entry : *entries) {
      unpacked += entry.size;
      // The declared size is added before the entry is unpacked: sixteen entries of 16 MiB just
      // fit, and one more byte is refused unread.
      if (unpacked > kMaxUnpackedBytes || !Matches(entry)) return false;
    }
    return true;
  }

 private:
  bool Matches(const ZipEntry& entry) const {
    const std::optional<std::string> contents = Read(entry.path);
    // The sizes are compared first, so crc32 is not told to read past the contents.
    return contents && contents->size() == entry.size &&
           crc32(0, reinterpret_cast<const Bytef*>(contents->data()), entry.size) == entry.crc;
  }

  const std::string m_zip;
  const std::string m_name;
  bool m_mounted = false;
};

}  // namespace

std::shared_ptr<AssetPack> OpenZipPack(std::string zip) {
  auto pack = std::make_shared<ZipPack>(std::move(zip));
  return pack->IsSound() ? pack : nullptr;
}

}  // namespace zv
