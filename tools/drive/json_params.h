// Parameter objects to and from JSON.
#pragma once

#include <nlohmann/json.hpp>

#include "wire/param_object.h"

namespace zv {

using Json = nlohmann::ordered_json;

// A whole number is an int if it fits, else a long; an array has the widest type among its numbers. A null is an
// absent key. Throws DriverError for what the wire cannot carry.
ParamObject ParamsFromJson(const Json& json);
Json ParamsToJson(const ParamObject& params);

}  // namespace zv
