// The typed key/value object in which every command and reply travels.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zv {

class ParamObject;
using ParamArray = std::vector<ParamObject>;

// A needed key is missing, has the wrong type, or holds a value out of range. The text names the key and never
// its value, so it is safe to log.
class ParamError : public std::runtime_error {
 public:
  ParamError(std::string_view key, std::string_view problem);
};

// Throws ParamError for `key` unless `holds`: for the checks that the getters cannot make themselves.
void Require(bool holds, std::string_view key, std::string_view problem = "is out of range");

// Keeps the order of its keys and the exact type of each value. A numeric getter accepts any numeric type whose
// value fits, an empty array reads as any array, and everything else throws ParamError.
class ParamObject {
 public:
  struct Entry;

  ParamObject();
  ParamObject(const ParamObject&);
  ParamObject(ParamObject&&) noexcept;
  ParamObject& operator=(const ParamObject&);
  ParamObject& operator=(ParamObject&&) noexcept;
  ~ParamObject();

  // Putting a key again replaces its value in place.
  ParamObject& PutString(std::string_view key, std::string_view value);
  ParamObject& PutBool(std::string_view key, bool value);
  ParamObject& PutInt(std::string_view key, int value);
  ParamObject& PutLong(std::string_view key, int64_t value);
  ParamObject& PutFloat(std::string_view key, float value);
  ParamObject& PutIntArray(std::string_view key, std::vector<int> values);
  ParamObject& PutLongArray(std::string_view key, std::vector<int64_t> values);
  ParamObject& PutFloatArray(std::string_view key, std::vector<float> values);
  ParamObject& PutStringArray(std::string_view key, std::vector<std::string> values);
  ParamObject& PutObject(std::string_view key, ParamObject value);
  ParamObject& PutArray(std::string_view key, ParamArray values);
  void Remove(std::string_view key);

  bool Has(std::string_view key) const;
  const std::string& GetString(std::string_view key) const;
  bool GetBool(std::string_view key) const;
  int GetInt(std::string_view key) const;
  int64_t GetLong(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  std::vector<int> GetIntArray(std::string_view key) const;
  std::vector<int64_t> GetLongArray(std::string_view key) const;
  std::vector<float> GetFloatArray(std::string_view key) const;
  std::vector<std::string> GetStringArray(std::string_view key) const;
  const ParamObject& GetObject(std::string_view key) const;
  const ParamArray& GetArray(std::string_view key) const;

  // For seats, cards and indexes: every value must lie in min..max, both included.
  int GetIntIn(std::string_view key, int min, int max) const;
  std::vector<int> GetIntArrayIn(std::string_view key, int min, int max) const;

  // For keys that may be absent. A key that is there must still have the right type.
  std::string GetStringOr(std::string_view key, std::string_view absent) const;
  bool GetBoolOr(std::string_view key, bool absent) const;
  int GetIntOr(std::string_view key, int absent) const;
  int64_t GetLongOr(std::string_view key, int64_t absent) const;
  float GetFloatOr(std::string_view key, float absent) const;

  const std::vector<Entry>& Entries() const { return m_Entries; }
  std::vector<Entry>& Entries() { return m_Entries; }

  bool operator==(const ParamObject& other) const;

 private:
  std::vector<Entry> m_Entries;
};

using ParamValue = std::variant<std::string, bool, int, int64_t, float, std::vector<int>, std::vector<int64_t>,
                                std::vector<float>, std::vector<std::string>, ParamObject, ParamArray>;

struct ParamObject::Entry {
  std::string key;
  ParamValue value;
};

// "string", "bool", "int", "long", "float", "int[]", "long[]", "float[]", "string[]", "object" or "object[]".
std::string_view TypeName(const ParamValue& value);

}  // namespace zv
