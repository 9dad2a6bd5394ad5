// A disk that can be filled up and emptied again. Every database opened while one lives is written through it, and
// while it is full each write to a file fails as it would on a full file system: SQLite says "database or disk is
// full", mostly when a transaction commits. A file can be made one that may be read and not written, as SQLite finds
// a file whose permissions deny writing. And SQLite's waits for a lock are counted and not slept, so that a test can
// tell how long a server would have stood still.
#pragma once

#include <sqlite3.h>

#include <chrono>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace zv::server {

class FailingDisk {
 public:
  FailingDisk() : m_Real(sqlite3_vfs_find(nullptr)) {
    if (!m_Real) throw std::runtime_error("SQLite has no file system");
    m_Vfs = *m_Real;
    m_Vfs.zName = "zevaro-failing-disk";
    m_Vfs.xOpen = &Open;
    m_Vfs.xSleep = &Sleep;
    s_Disk = this;
    sqlite3_vfs_register(&m_Vfs, 1);
  }
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;
  // After the databases opened through it have been closed.
  ~FailingDisk() {
    sqlite3_vfs_unregister(&m_Vfs);
    sqlite3_vfs_register(m_Real, 1);
    s_Disk = nullptr;
  }

  void Fill() { m_Full = true; }
  void MakeRoom() { m_Full = false; }
  // From the next opening on, as SQLite names the file.
  void DenyWrites(const std::string& file) { m_ReadOnly.insert(file); }
  std::chrono::microseconds Slept() const { return m_Slept; }

 private:
  // A file is the real one's, with its methods copied but for writing.
  static int Open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    sqlite3_vfs* real = s_Disk->m_Real;
    // As the real one does when it may not open the file for writing.
    if (name && s_Disk->m_ReadOnly.contains(name)) {
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int status = real->xOpen(real, name, file, flags, outFlags);
    if (status == SQLITE_OK && file->pMethods) {
      const auto [known, added] = s_Disk->m_Originals.try_emplace(file->pMethods, *file->pMethods);
      if (added) known->second.xWrite = &Write;
      file->pMethods = &known->second;
    }
    return status;
  }

  static int Write(sqlite3_file* file, const void* data, int bytes, sqlite3_int64 offset) {
    if (s_Disk->m_Full) return SQLITE_FULL;
    for (const auto& [original, copy] : s_Disk->m_Originals) {
      if (&copy == file->pMethods) return original->xWrite(file, data, bytes, offset);
    }
    return SQLITE_IOERR_WRITE;
  }

  static int Sleep(sqlite3_vfs* /*vfs*/, int microseconds) {
    s_Disk->m_Slept += std::chrono::microseconds(microseconds);
    return microseconds;
  }

  static inline FailingDisk* s_Disk = nullptr;
  sqlite3_vfs* m_Real;
  sqlite3_vfs m_Vfs{};
  std::map<const sqlite3_io_methods*, sqlite3_io_methods> m_Originals;
  bool m_Full = false;
  std::set<std::string> m_ReadOnly;
  std::chrono::microseconds m_Slept{};
};

}  // namespace zv::server
