/*
 * Converts parameter objects to and from JSON, recursing through nested objects in both
 * directions. On the way in, a value's type is chosen by tests that run from narrow to wide; on
 * the way out, the type held in the variant picks an overload of ToJson. The round trip keeps
 * values but not every type: a long of 5 is written as 5 and read back as an int.
 */
#include "tools/drive/json_params.h"

#include <utility>

#include "tools/drive/driver.h"

namespace zv {
namespace {

bool IsLong(const Json& json) {
  // An unsigned number above the int64_t range, such as 9223372036854775808, would wrap in a
  // signed read. It fails here and ends up as a float.
  return json.is_number_integer() && (!json.is_number_unsigned() || std::in_range<int64_t>(json.get<uint64_t>()));
}

bool IsInt(const Json& json) { return IsLong(json) && std::in_range<int>(json.get<int64_t>()); }

ParamValue ArrayFromJson(const std::string& key, const Json& json) {
  const auto all = [&](auto test) { return std::all_of(json.begin(), json.end(), test); };
  // An empty array passes this first test and becomes an empty int array. Otherwise [1,
  // 3000000000] becomes longs and [1, 2.5] floats.
  if (all(IsInt)) return json.get<std::vector<int>>();
  if (all(IsLong)) return json.get<std::vector<int64_t>>();
  if (all(std::mem_fn(&Json::is_number))) return json.get<std::vector<float>>();
  if (all(std::mem_fn(&Json::is_string))) return json.get<std::vector<std::string>>();
  // Booleans, nulls, nested arrays and mixed kinds end here.
  if (!all(std::mem_fn(&Json::is_object))) throw DriverError("the wire has no type for the array \"" + key + "\"");
  ParamArray objects;
  for (const Json& element : json) objects.push_back(ParamsFromJson(element));
  return objects;
}

ParamValue ValueFromJson(const std::string& key, const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  if (json.is_boolean()) return json.get<bool>();
  if (IsInt(json)) return json.get<int>();
  if (IsLong(json)) return json.get<int64_t>();
  if (json.is_number()) return json.get<float>();
  if (json.is_object()) return ParamsFromJson(json);
  return ArrayFromJson(key, json);
}

struct ToJson {
  Json operator()(const ParamObject& object) const { return ParamsToJson(object); }
  Json operator()(const ParamArray& objects) const {
    Json array = Json::array();
    for (const ParamObject& object : objects) array.push_back(ParamsToJson(object));
    return array;
  }
  Json operator()(const auto& plain) const { return plain; }
};

}  // namespace

ParamObject ParamsFromJson(const Json& json) {
  if (!json.is_object()) throw DriverError("the parameters must be a JSON object");
  ParamObject params;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_null()) params.Entries().push_back({key, ValueFromJson(key, value)});
  }
  return params;
}

Json ParamsToJson(const ParamObject& params) {
  Json json = Json::object();
  // If two entries share a key, the later one overwrites the earlier.
  for (const auto& [key, value] : params.Entries()) json[key] = std::visit(ToJson(), value);
  return json;
}

}  // namespace zv
