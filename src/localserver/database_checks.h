// What the server makes sure of before it writes to a database file: that the file is its own and whole.
#pragma once

#include <filesystem>
#include <string_view>

struct sqlite3;

namespace zv::server {

// Marks the server's files, "ZVSV". A file made before the mark has none, and gets it once it is found to be ours.
inline constexpr int kApplicationId = 0x5A56'5356;

// Throws DatabaseError, with a line that names the cause, unless the file open on `connection` is the server's own,
// whole and writable. Ours are files with the mark, and files without it whose tables are all among those that
// `schema` makes: an older file of ours, or a new one. It only reads, so a file that is refused is left as it was.
void CheckOwnDatabase(sqlite3* connection, const std::filesystem::path& file, std::string_view schema);

}  // namespace zv::server
