/*
 * Gives PhysicsFS a read-only stream over bytes that the caller keeps. Each stream has a position
 * of its own and borrows the bytes without copying them.
 */
#include "platform/pack/memory_mount.h"

#include <physfs.h>

namespace zv {
namespace {

struct Stream {
  PHYSFS_Io io;
  std::string_view bytes;
  size_t position = 0;
};

Stream& Of(PHYSFS_Io* io) { return *static_cast<Stream*>(io->opaque); }

PHYSFS_sint64 Read(PHYSFS_Io* io, void* buffer, PHYSFS_uint64 size) {
  // The copy stops at the end: of 10 bytes, 5 asked for at position 8 give 2. It would throw for a
  // position past the end, which Seek refuses.
  const size_t count = Of(io).bytes.copy(static_cast<char*>(buffer), size, Of(io).position);
  Of(io).position += count;
  return static_cast<PHYSFS_sint64>(count);
}

int Seek(PHYSFS_Io* io, PHYSFS_uint64 position) {
  if (position > Of(io).bytes.size()) return false;
  Of(io).position = position;
  return true;
}

// The stream is freed by its own `destroy`.
PHYSFS_Io* Open(std::string_view bytes) {
  auto* stream = new Stream{.bytes = bytes};
  // A duplicate shares the bytes but starts at 0, so reading it does not move the first stream.
  stream->io = {
      .opaque = stream,
      .read = Read,
      .seek = Seek,
      .tell = [](PHYSFS_Io* io) { return static_cast<PHYSFS_sint64>(Of(io).position); },
      .length = [](PHYSFS_Io* io) { return static_cast<PHYSFS_sint64>(Of(io).bytes.size()); },
      .duplicate = [](PHYSFS_Io* io) { return Open(Of(io).bytes); },
      .destroy = [](PHYSFS_Io* io) { delete &Of(io); },
  };
  return &stream->io;
}

}  // namespace

bool MountMemory(std::string_view archive, const std::string& name) {
  PHYSFS_Io* io = Open(archive);
  if (PHYSFS_mountIo(io, name.c_str(), name.c_str(), /*appendToPath=*/1)) return true;
  // After a failed mount the stream still belongs to the caller; after a successful one PhysicsFS
  // destroys it.
  io->destroy(io);
  return false;
}

}  // namespace zv
