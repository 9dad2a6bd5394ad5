// A server's share of its database file: what tells it whether another server has the file open, and whether the file
// is still the one it opened.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace zv::server {

// Each server holds a read lock on the file's folder and one on the file itself, for as long as its connection to the
// file lives: so it must be made before the connection and go after it. Servers of one folder share the file safely.
// A server that reaches the file through another link, from another folder, would keep a log of its own beside it and
// spoil both, and would take the first server's stakes for a dead one's: it finds the file's share taken and nobody in
// its folder, and refuses.
class FileShare {
 public:
  // Makes the file if it is missing, as SQLite would. Throws DatabaseError, with a line for the user, if the share
  // cannot be had.
  explicit FileShare(const std::filesystem::path& file);
  FileShare(const FileShare&) = delete;
  FileShare& operator=(const FileShare&) = delete;
  ~FileShare();

  // Whether another server holds the folder.
  bool Shared() const;
  // Empty while the file is still where it was and no shorter than it has been; otherwise what became of it.
  std::string Lost();

 private:
  std::filesystem::path m_File;
  int m_Folder = -1;
  int m_Share = -1;
  dev_t m_Device = 0;
  ino_t m_Inode = 0;
  int64_t m_Longest = 0;
};

}  // namespace zv::server
