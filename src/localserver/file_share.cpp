#include "localserver/file_share.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "localserver/database.h"

namespace zv::server {
namespace {

// As SQLite makes a database file, before the umask.
constexpr mode_t kNewFileMode = 0644;

// Byte 0 of the folder, and of the file, where SQLite takes no lock: its own are a gigabyte in. The locks belong to
// this server's own openings of the folder and the file, so closing any other descriptor of the file leaves them be,
// and they meet neither SQLite's locks nor the certificate's flock on the folder.
struct flock FirstByte(short type) {
  return {.l_type = type, .l_whence = SEEK_SET, .l_start = 0, .l_len = 1};
}

// Whether another opening than `lock`'s holds a read lock on its first byte. Nobody can hold a write lock there: a
// folder cannot be opened for writing, and the file is only opened for reading.
bool HeldByAnother(int lock) {
  struct flock other = FirstByte(F_WRLCK);
  return fcntl(lock, F_OFD_GETLK, &other) == 0 && other.l_type != F_UNLCK;
}

// Opens `path` and takes a read lock on its first byte, or throws with `what` failed.
int OpenShared(const std::filesystem::path& path, int flags, std::string_view what) {
  const int lock = open(path.c_str(), flags | O_RDONLY | O_CLOEXEC, kNewFileMode);
  struct flock shared = FirstByte(F_RDLCK);
  if (lock < 0 || fcntl(lock, F_OFD_SETLK, &shared) != 0) {
    const int error = errno;
    if (lock >= 0) close(lock);
    throw DatabaseError(fmt::format("cannot lock the {} {}: {}", what, path.string(), std::strerror(error)));
  }
  return lock;
}

}  // namespace

FileShare::FileShare(const std::filesystem::path& file) : m_File(file) {
  // The file's real folder, so that a server that reaches it through a link to the folder meets the others there.
  const int made = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, kNewFileMode);
  if (made < 0) throw DatabaseError(fmt::format("cannot open {}: {}", file.string(), std::strerror(errno)));
  close(made);
  const std::filesystem::path folder = std::filesystem::canonical(file).parent_path();
  m_Folder = OpenShared(folder, O_DIRECTORY, "data folder");
  try {
    // Taken before looking, so that two servers of two folders starting at once both refuse rather than both start.
    m_Share = OpenShared(file, 0, "database");
  } catch (...) {
    close(m_Folder);
    throw;
  }
  struct stat seen {};
  fstat(m_Share, &seen);
  m_Device = seen.st_dev;
  m_Inode = seen.st_ino;
  m_Longest = seen.st_size;
  if (HeldByAnother(m_Share) && !Shared()) {
    close(m_Share);
    close(m_Folder);
    throw DatabaseError(fmt::format(
        "{} is in use by a server of another data folder, which reaches the same file by another name", file.string()));
  }
}

FileShare::~FileShare() {
  close(m_Share);
  close(m_Folder);
}

bool FileShare::Shared() const { return HeldByAnother(m_Folder); }

// With no vacuum, SQLite never makes a database file shorter, so a file that is shorter than it was has been cut by
// someone else, and pages that the log does not hold read as zeros.
std::string FileShare::Lost() {
  struct stat opened {};
  struct stat named {};
  if (fstat(m_Share, &opened) != 0) return "cannot be looked at";
  if (stat(m_File.c_str(), &named) != 0) return "was removed";
  if (named.st_dev != m_Device || named.st_ino != m_Inode) return "was replaced";
  if (opened.st_size < m_Longest) return "was cut short";
  m_Longest = std::max<int64_t>(m_Longest, opened.st_size);
  return {};
}

}  // namespace zv::server
