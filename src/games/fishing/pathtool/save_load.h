// The path tool's files. Each is replaced whole or not at all.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "games/fishing/pathtool/fish_path.h"

namespace zv {

// A file cannot be read, understood or written. The text is for the tool's user.
struct PathFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SaveLoad {
 public:
  explicit SaveLoad(std::filesystem::path dataFolder) : m_DataFolder(std::move(dataFolder)) {}

  // The fish path file, Resources/Data/fish_path.txt.
  std::filesystem::path FishPathFile() const;
  void SaveFishPath(const FishPathTable& fishPath) const;
  // From the text, or from the file if that is empty. A missing or empty file is an empty table.
  FishPathTable LoadFishPath(std::string json = {}) const;

  // Text files below Resources; `path` is a folder such as "/Data/".
  void SaveJSONString(std::string_view path, std::string_view fileName, std::string_view json) const;
  std::string LoadJSON(std::string_view path, std::string_view fileName) const;
  void CheckPath(std::string_view path) const;

  // One text or one value in a binary file, as CBOR: plain data, from which nothing is ever constructed or run.
  static void SaveText(const std::string& path, const std::string& fileName, const std::string& text);
  // Empty if the file is missing or damaged.
  static std::string LoadText(const std::string& path, const std::string& fileName);
  static void SaveObj(const std::string& path, const std::string& fileName, const nlohmann::ordered_json& obj);
  // Null if the file is missing; a damaged one throws.
  static nlohmann::ordered_json LoadObj(const std::string& path, const std::string& fileName);

 private:
  std::filesystem::path Resource(std::string_view path, std::string_view fileName = {}) const;

  std::filesystem::path m_DataFolder;
};

}  // namespace zv
