/*
 * Stores typed values under keys in a plain vector and reads them back with checks. The public Put
 * methods share one helper that replaces or appends. The getters go through Need, which throws for
 * a missing key, and then one of three readers: ReadValue converts numbers, ReadArray converts
 * element by element, and ReadInPlace demands the exact type and returns a reference into the
 * object. Failed checks leave as ParamError, raised directly or by Require.
 */
#include "wire/param_object.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace zv {
namespace {

constexpr std::string_view kWrongType = "has the wrong type";

// C++ counts bool as arithmetic, so it is taken out here; otherwise GetInt would read true as 1.
template <typename T>
constexpr bool kIsNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

template <typename T>
constexpr bool kIsArray = false;
template <typename T>
constexpr bool kIsArray<std::vector<T>> = true;

// Searches from the front, so the first entry wins if Entries() was filled with the same key
// twice.
const ParamValue* Find(const ParamObject& object, std::string_view key) {
  for (const auto& entry : object.Entries()) {
    if (entry.key == key) return &entry.value;
  }
  return nullptr;
}

const ParamValue& Need(const ParamObject& object, std::string_view key) {
  const ParamValue* value = Find(object, key);
  if (!value) throw ParamError(key, "is missing");
  return *value;
}

// The new value may have another type than the old one. Each call scans the keys, so building an
// object of n keys this way takes quadratic time.
ParamObject& Put(ParamObject& object, std::string_view key, ParamValue value) {
  auto& entries = object.Entries();
  if (const auto entry = std::ranges::find(entries, key, &ParamObject::Entry::key); entry != entries.end()) {
    entry->value = std::move(value);
  } else {
    entries.push_back({std::string(key), std::move(value)});
  }
  return object;
}

template <typename To, typename From>
bool Fits(From number) {
  // Rounding is accepted: the int 16777217 reads as the float 16777216. Infinity and NaN are
  // refused.
  if constexpr (std::is_floating_point_v<To>) {
    return std::isfinite(static_cast<To>(number));
  } else if constexpr (std::is_floating_point_v<From>) {
    // The lowest value is a power of two and so is exact as a float, which the highest is not.
    constexpr auto kLowest = static_cast<From>(std::numeric_limits<To>::lowest());
    // For int, kLowest is -2147483648, so 2147483648 is refused; the highest int would round up to
    // that very number as a float and could not serve as the bound. 3.0 passes, 3.5 fails the
    // trunc test, and NaN fails the comparisons. Without these checks the cast in Convert could be
    // undefined.
    return number >= kLowest && number < -kLowest && std::trunc(number) == number;
  } else {
    return std::in_range<To>(number);
  }
}

template <typename To, typename From>
To Convert(const From& value, std::string_view key) {
  // Numbers come first even when both types are the same, so a NaN stored by PutFloat throws when
  // GetFloat reads it.
  if constexpr (kIsNumber<To> && kIsNumber<From>) {
    Require(Fits<To>(value), key);
    return static_cast<To>(value);
  } else if constexpr (std::is_same_v<To, From>) {
    return value;
  } else {
    throw ParamError(key, kWrongType);
  }
}

template <typename To>
To ReadValue(const ParamObject& object, std::string_view key) {
  return std::visit([key](const auto& value) { return Convert<To>(value, key); }, Need(object, key));
}

template <typename To>
std::vector<To> ReadArray(const ParamObject& object, std::string_view key) {
  std::vector<To> result;
  std::visit(
      [&]<typename From>(const From& values) {
        if constexpr (kIsArray<From>) {
          result.reserve(values.size());
          // One element that does not fit throws for the whole array. An empty array of any type,
          // object[] included, makes no turn here and so reads as empty.
          for (const auto& value : values) result.push_back(Convert<To>(value, key));
        } else {
          throw ParamError(key, kWrongType);
        }
      },
      Need(object, key));
  return result;
}

// The reference points into the object. It must not be used after that entry is replaced or
// removed, or after a new key is put, which may move the entries.
template <typename T>
const T& ReadInPlace(const ParamObject& object, std::string_view key) {
  const T* value = std::get_if<T>(&Need(object, key));
  if (!value) throw ParamError(key, kWrongType);
  return *value;
}

bool IsEmptyArray(const ParamValue& value) {
  return std::visit(
      []<typename T>(const T& held) {
        if constexpr (kIsArray<T>) return held.empty();
        return false;
      },
      value);
}

}  // namespace

ParamError::ParamError(std::string_view key, std::string_view problem)
    : std::runtime_error(fmt::format("\"{}\" {}", key, problem)) {}

void Require(bool holds, std::string_view key, std::string_view problem) {
  if (!holds) throw ParamError(key, problem);
}

// Defined here, where Entry is complete. The class can only declare Entry, because an Entry holds
// a ParamValue, which can itself hold a ParamObject.
ParamObject::ParamObject() = default;
ParamObject::ParamObject(const ParamObject&) = default;
ParamObject::ParamObject(ParamObject&&) noexcept = default;
ParamObject& ParamObject::operator=(const ParamObject&) = default;
ParamObject& ParamObject::operator=(ParamObject&&) noexcept = default;
ParamObject::~ParamObject() = default;

ParamObject& ParamObject::PutString(std::string_view key, std::string_view value) {
  return Put(*this, key, std::string(value));
}
// The parameter type picks the stored type: PutLong of 5 stays a long, though GetInt reads it as
// 5.
ParamObject& ParamObject::PutBool(std::string_view key, bool value) { return Put(*this, key, value); }
ParamObject& ParamObject::PutInt(std::string_view key, int value) { return Put(*this, key, value); }
ParamObject& ParamObject::PutLong(std::string_view key, int64_t value) { return Put(*this, key, value); }
ParamObject& ParamObject::PutFloat(std::string_view key, float value) { return Put(*this, key, value); }

ParamObject& ParamObject::PutIntArray(std::string_view key, std::vector<int> values) {
  return Put(*this, key, std::move(values));
}

ParamObject& ParamObject::PutLongArray(std::string_view key, std::vector<int64_t> values) {
  return Put(*this, key, std::move(values));
}

ParamObject& ParamObject::PutFloatArray(std::string_view key, std::vector<float> values) {
  return Put(*this, key, std::move(values));
}

ParamObject& ParamObject::PutStringArray(std::string_view key, std::vector<std::string> values) {
  return Put(*this, key, std::move(values));
}

ParamObject& ParamObject::PutObject(std::string_view key, ParamObject value) {
  return Put(*this, key, std::move(value));
}

ParamObject& ParamObject::PutArray(std::string_view key, ParamArray values) {
  return Put(*this, key, std::move(values));
}

void ParamObject::Remove(std::string_view key) {
  if (const auto entry = std::ranges::find(m_Entries, key, &Entry::key); entry != m_Entries.end())
    m_Entries.erase(entry);
}

bool ParamObject::Has(std::string_view key) const { return Find(*this, key) != nullptr; }
const std::string& ParamObject::GetString(std::string_view key) const { return ReadInPlace<std::string>(*this, key); }
// Takes the exact type, so an int of 1 does not read as true but throws.
bool ParamObject::GetBool(std::string_view key) const { return ReadInPlace<bool>(*this, key); }
int ParamObject::GetInt(std::string_view key) const { return ReadValue<int>(*this, key); }
int64_t ParamObject::GetLong(std::string_view key) const { return ReadValue<int64_t>(*this, key); }
float ParamObject::GetFloat(std::string_view key) const { return ReadValue<float>(*this, key); }
std::vector<int> ParamObject::GetIntArray(std::string_view key) const { return ReadArray<int>(*this, key); }
std::vector<int64_t> ParamObject::GetLongArray(std::string_view key) const { return ReadArray<int64_t>(*this, key); }
std::vector<float> ParamObject::GetFloatArray(std::string_view key) const { return ReadArray<float>(*this, key); }

std::vector<std::string> ParamObject::GetStringArray(std::string_view key) const {
  return ReadArray<std::string>(*this, key);
}

const ParamObject& ParamObject::GetObject(std::string_view key) const { return ReadInPlace<ParamObject>(*this, key); }

const ParamArray& ParamObject::GetArray(std::string_view key) const {
  // Static because a reference to it is returned. An empty int[] holds no ParamArray that could be
  // referred to instead.
  static const ParamArray kEmpty;
  // Both arms are const lvalues of one type, so nothing is copied. A value that is no array goes
  // to ReadInPlace and throws there.
  return IsEmptyArray(Need(*this, key)) ? kEmpty : ReadInPlace<ParamArray>(*this, key);
}

int ParamObject::GetIntIn(std::string_view key, int min, int max) const {
  const int value = GetInt(key);
  Require(value >= min && value <= max, key);
  return value;
}

std::vector<int> ParamObject::GetIntArrayIn(std::string_view key, int min, int max) const {
  std::vector<int> values = GetIntArray(key);
  // An empty array passes, so a caller that needs a certain length must check it separately.
  for (const int value : values) Require(value >= min && value <= max, key);
  return values;
}

// Returns a copy, unlike GetString, because the fallback is no std::string inside the object.
std::string ParamObject::GetStringOr(std::string_view key, std::string_view absent) const {
  return Has(key) ? GetString(key) : std::string(absent);
}

bool ParamObject::GetBoolOr(std::string_view key, bool absent) const { return Has(key) ? GetBool(key) : absent; }
int ParamObject::GetIntOr(std::string_view key, int absent) const { return Has(key) ? GetInt(key) : absent; }
int64_t ParamObject::GetLongOr(std::string_view key, int64_t absent) const { return Has(key) ? GetLong(key) : absent; }
float ParamObject::GetFloatOr(std::string_view key, float absent) const { return Has(key) ? GetFloat(key) : absent; }

// Order and type both count: {a: 1, b: 2} differs from {b: 2, a: 1}, and the int 1 differs from
// the long 1.
bool ParamObject::operator==(const ParamObject& other) const {
  return std::ranges::equal(m_Entries, other.m_Entries,
                            [](const Entry& a, const Entry& b) { return a.key == b.key && a.value == b.value; });
}

std::string_view TypeName(const ParamValue& value) {
  // The names must follow the order of the types in ParamValue, since index() picks them: an
  // int64_t has index 3 and gives "long". The array takes its size from the variant, so a type
  // added without a name would still compile and show as empty text.
  static constexpr std::array<std::string_view, std::variant_size_v<ParamValue>> kNames{
      "string", "bool", "int", "long", "float", "int[]", "long[]", "float[]", "string[]", "object", "object[]"};
  return kNames[value.index()];
}

}  // namespace zv
