/*
 * Holds settings in a map of strings and integers, read from a JSON file at the start and written
 * back whole when one changes. A file that cannot be understood is renamed before anything is
 * written in its place. A failed write leaves the values in memory, and the next Set or Remove
 * tries again.
 */
#include "platform/prefs/file_preferences.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>
#include <utility>
#include <variant>

#include "platform/files/atomic_file.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

bool IsInt(const Json& value) {
  // Must come before the signed test, which accepts unsigned numbers too: 18446744073709551615
  // read as int64_t would become -1 and seem to fit.
  if (value.is_number_unsigned()) return std::in_range<int>(value.get<uint64_t>());
  return value.is_number_integer() && std::in_range<int>(value.get<int64_t>());
}

std::optional<Values> Parse(const std::string& text) {
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  Values values;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (IsInt(value)) {
      values[key] = value.get<int>();
    } else {
      // One value of another kind rejects the whole file. Skipping it would lose it at the next
      // Save.
      return std::nullopt;
    }
  }
  return values;
}

std::string Print(const Values& values) {
  Json json = Json::object();
  for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  // Bytes that are not valid UTF-8 are written as the replacement character; by default dump would
  // throw on them.
  return json.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
}

bool SetAside(const fs::path& file) {
  std::error_code error;
  std::string aside = file.string() + ".damaged";
  // Takes the first free name, so earlier copies are kept: .damaged, then .damaged-2, then
  // .damaged-3.
  for (int copy = 2; fs::exists(aside, error); ++copy) aside = fmt::format("{}.damaged-{}", file.string(), copy);
  // Sets or clears `error` anew, so the message and the result depend on the rename alone.
  fs::rename(file, aside, error);
  fmt::print(stderr, "{} is damaged and {}; starting on defaults\n", file.string(),
             error ? "is left alone" : "was moved to " + aside);
  return !error;
}

class FilePreferences final : public Preferences {
 public:
  explicit FilePreferences(fs::path file) : m_file(std::move(file)) {
    std::error_code error;
    if (!fs::exists(m_file, error)) return;
    if (auto values = Parse(ReadFile(m_file).value_or(""))) {
      m_values = std::move(*values);
    } else {
      // If the damaged file could not be moved, saving stays off for this run so as not to
      // overwrite it; changes then live in memory only.
      m_mayWrite = SetAside(m_file);
    }
  }

  bool Has(std::string_view key) const override { return m_values.contains(key); }

  std::string GetString(std::string_view key, std::string_view absent) const override {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(absent);
  }

  int GetInt(std::string_view key, int absent) const override {
    const auto* value = Find<int>(key);
    return value ? *value : absent;
  }

  void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
  void SetInt(std::string_view key, int value) override { Set(key, value); }

  void Remove(std::string_view key) override {
    // Removing an absent key still saves if the last write failed.
    if (m_values.erase(std::string(key)) > 0 || m_unsaved) Save();
  }

 private:
  template <typename T>
  const T* Find(std::string_view key) const {
    const auto entry = m_values.find(key);
    // Null also when the value is of the other type, so GetInt on a string gives `absent` although
    // Has answers true.
    return entry == m_values.end() ? nullptr : std::get_if<T>(&entry->second);
  }

  void Set(std::string_view key, Value value) {
    const auto entry = m_values.find(key);
    // Setting the same value again costs no write, unless an earlier one is still owed. The type
    // counts too: 1 and "1" differ.
    if (entry != m_values.end() && entry->second == value && !m_unsaved) return;
    m_values.insert_or_assign(std::string(key), std::move(value));
    Save();
  }

  // Settings are written inside a frame, which must not wait for the disk.
  void Save() {
    if (!m_mayWrite) return;
    const bool saved = WriteFileAtomically(m_file, Print(m_values), DiskFlush::kLater);
    // Reports only the first of several failures in a row; a write that succeeds lets the next
    // failure be reported again.
    if (!saved && !m_unsaved) fmt::print(stderr, "Cannot write {}; settings are not being kept\n", m_file.string());
    m_unsaved = !saved;
  }

  fs::path m_file;
  Values m_values;
  bool m_mayWrite = true;
  bool m_unsaved = false;
};

}  // namespace

std::unique_ptr<Preferences> OpenPreferences(const fs::path& file) { return std::make_unique<FilePreferences>(file); }

}  // namespace zv
