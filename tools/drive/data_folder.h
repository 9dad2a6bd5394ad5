// The data folder of one run: the one given, or a fresh one that is removed at the end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace zv {

class DataFolder {
 public:
  explicit DataFolder(const std::filesystem::path& given = {}) : m_Path(given), m_Temporary(given.empty()) {
    std::string pattern = std::filesystem::temp_directory_path() / "zevaro-XXXXXX";
    if (m_Temporary) m_Path = mkdtemp(pattern.data()) ? pattern : throw std::runtime_error("cannot make a data folder");
    std::filesystem::create_directories(m_Path);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder() {
    std::error_code ignored;
    if (m_Temporary) std::filesystem::remove_all(m_Path, ignored);
  }

  const std::filesystem::path& Path() const { return m_Path; }

 private:
  std::filesystem::path m_Path;
  bool m_Temporary;
};

}  // namespace zv
