/*
 * Stores the fish path table as JSON text below Resources, and single values as CBOR at a path the
 * caller gives in full. Reading goes through Read and writing through Write, which turn failures
 * into PathFileError. Contents that cannot be parsed raise the same error and the file stays as it
 * is; LoadText alone answers such errors with an empty string.
 */
#include "games/fishing/pathtool/save_load.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/files/atomic_file.h"

namespace zv {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kFolder = "/Data/";
constexpr std::string_view kFileName = "fish_path.txt";

// A failure shows when the file is written.
void MakeFolder(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
}

// None for a missing file. One that is there and cannot be read must not pass for an empty one.
std::optional<std::string> Read(const std::filesystem::path& file) {
  std::error_code error;
  // If the check itself fails, the file is not taken for missing: the read below is tried and
  // decides.
  if (!std::filesystem::exists(file, error) && !error) return std::nullopt;
  std::optional<std::string> contents = ReadFile(file);
  if (!contents) throw PathFileError("Không đọc được tệp " + file.string());
  return contents;
}

void Write(const std::filesystem::path& file, std::string_view contents) {
  if (!WriteFileAtomically(file, contents)) throw PathFileError("Không ghi được tệp " + file.string());
}

[[noreturn]] void ThrowDamaged(const std::filesystem::path& file) {
  throw PathFileError("Tệp bị hỏng nên được giữ nguyên: " + file.string());
}

}  // namespace

std::filesystem::path SaveLoad::Resource(std::string_view path, std::string_view fileName) const {
  // The text begins with "Resources" and not with the slash of `path`, because appending an
  // absolute path would replace m_DataFolder.
  return m_DataFolder / fmt::format("Resources{}{}", path, fileName);
}

std::filesystem::path SaveLoad::FishPathFile() const { return Resource(kFolder, kFileName); }

void SaveLoad::SaveFishPath(const FishPathTable& fishPath) const {
  Json file = Json::object();
  for (const auto& [key, entry] : fishPath) file[key] = entry.GetJsonObject();
  // Invalid UTF-8, in a note for example, is written as the replacement character. The default
  // handler would throw and nothing would be saved.
  SaveJSONString(kFolder, kFileName, file.dump(-1, ' ', false, Json::error_handler_t::replace));
}

FishPathTable SaveLoad::LoadFishPath(std::string json) const {
  if (json.empty()) json = LoadJSON(kFolder, kFileName);
  FishPathTable table;
  // Blank text is no valid JSON, so it is caught here, before the parser would report the file as
  // damaged.
  if (json.find_first_not_of(" \t\r\n") == std::string::npos) return table;
  try {
    const Json file = Json::parse(json);
    // get_ref throws if the top value is not an object, so a file holding an array also counts as
    // damaged.
    for (const auto& [key, node] : file.get_ref<const Json::object_t&>()) {
      table.emplace_back(key, FishPath::FromJson(node));
    }
  } catch (const std::exception&) {
    ThrowDamaged(FishPathFile());
  }
  return table;
}

void SaveLoad::SaveJSONString(std::string_view path, std::string_view fileName, std::string_view json) const {
  CheckPath(path);
  Write(Resource(path, fileName), fmt::format("{}\n", json));
}

std::string SaveLoad::LoadJSON(std::string_view path, std::string_view fileName) const {
  return Read(Resource(path, fileName)).value_or("");
}

void SaveLoad::CheckPath(std::string_view path) const { MakeFolder(Resource(path)); }

void SaveLoad::SaveText(const std::string& path, const std::string& fileName, const std::string& text) {
  SaveObj(path, fileName, text);
}

std::string SaveLoad::LoadText(const std::string& path, const std::string& fileName) {
  try {
    const Json text = LoadObj(path, fileName);
    return text.is_string() ? text.get<std::string>() : "";
  } catch (const PathFileError&) {
    return "";
  }
}

void SaveLoad::SaveObj(const std::string& path, const std::string& fileName, const Json& obj) {
  std::string bytes;
  Json::to_cbor(obj, bytes);
  Write(path + fileName, bytes);
}

Json SaveLoad::LoadObj(const std::string& path, const std::string& fileName) {
  const std::optional<std::string> bytes = Read(path + fileName);
  if (!bytes) {
    // SaveObj makes no folder itself, so a first load prepares it for a later save.
    MakeFolder(path);
    return nullptr;
  }
  try {
    return Json::from_cbor(*bytes);
  } catch (const Json::exception&) {
    ThrowDamaged(path + fileName);
  }
}

}  // namespace zv
