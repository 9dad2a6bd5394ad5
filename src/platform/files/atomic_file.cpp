/*
 * Reads and replaces whole files with POSIX calls. New contents go into a temporary sibling file,
 * which is flushed if asked, closed, and only then renamed over the target. That order matters:
 * the rename is the single step that makes the new contents visible.
 */
#include "platform/files/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace zv {
namespace {

constexpr size_t kReadChunk = size_t{16} << 10;

bool ReadAll(int file, std::string& contents) {
  std::array<char, kReadChunk> chunk;
  for (;;) {
    const ssize_t count = read(file, chunk.data(), chunk.size());
    if (count == 0) return true;
    // A signal can interrupt the call before any byte arrives; the loop then reads again.
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) contents.append(chunk.data(), static_cast<size_t>(count));
  }
}

bool WriteAll(int file, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t count = write(file, contents.data(), contents.size());
    if (count < 0 && errno != EINTR) return false;
    // write may take only part of the bytes, so the loop goes on with the rest.
    if (count > 0) contents.remove_prefix(static_cast<size_t>(count));
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  std::string contents;
  const bool whole = ReadAll(file, contents);
  close(file);
  if (!whole) return std::nullopt;
  return contents;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, DiskFlush flush) {
  std::error_code reportedByTheNextStep;
  std::filesystem::create_directories(path.parent_path(), reportedByTheNextStep);

  // The draft lies in the target's own folder because rename cannot cross file systems.
  std::string draft = path.string() + ".XXXXXX";
  const int file = mkostemp(draft.data(), O_CLOEXEC);
  if (file < 0) return false;
  const bool written = WriteAll(file, contents) && (flush == DiskFlush::kLater || fdatasync(file) == 0);
  // close runs even after a failed write, and its own result counts because it can report a late
  // write error.
  const bool closed = close(file) == 0;
  if (written && closed && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

}  // namespace zv
