/*
 * Converts an entry to and from JSON with short, stable numbers. Floats go through their shortest
 * decimal form, and whole values lose their fraction. Coordinates are also rounded, so a point may
 * come back slightly changed, as 0.12345 does as 0.123.
 */
#include "games/fishing/pathtool/fish_path.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace zv {
namespace {

using Json = nlohmann::ordered_json;

// Whole numbers are written without a fraction.
Json Number(double value) {
  // Below this a double holds whole numbers exactly and the cast fits 64 bits. A NaN fails the
  // first test, so it is never cast.
  constexpr double kLargestWhole = 1e15;
  return value == std::trunc(value) && std::abs(value) < kLargestWhole ? Json(static_cast<int64_t>(value))
                                                                       : Json(value);
}

// 0.1 rather than 0.10000000149.
double Shortest(float value) { return Json::parse(fmt::format("{}", value)).get<double>(); }

// Three decimal places, halves to even.
Json Coordinate(float value) { return Number(std::nearbyint(Shortest(value) * 1000) / 1000); }

// The range is tested while the value is still a double, because casting one that a float can't
// hold is undefined.
float ReadFloat(const Json& number) {
  const auto value = number.get<double>();
  if (std::abs(value) > std::numeric_limits<float>::max()) throw std::range_error("a number is too large");
  return static_cast<float>(value);
}

}  // namespace

FishPath FishPath::FromJson(const Json& node) {
  // For "pt", 0 means linear and any other number Catmull-Rom.
  FishPath entry{.name = node.at("n").get<std::string>(),
                 .delay = ReadFloat(node.at("d")),
                 .speed = ReadFloat(node.at("s")),
                 .pathType = ReadFloat(node.at("pt")) == 0 ? PathType::kLinear : PathType::kCatmullRom};
  // Taking the member as an array makes any other type throw, where a plain loop would accept an
  // object too.
  for (const Json& point : node.at("p").get_ref<const Json::array_t&>()) {
    entry.path.emplace_back(ReadFloat(point.at(0)), ReadFloat(point.at(1)), 0);
  }
  return entry;
}

Json FishPath::GetJsonObject() const {
  Json points = Json::array();
  for (const glm::vec3& point : path) points.push_back({Coordinate(point.x), Coordinate(point.y), Coordinate(point.z)});
  return {{"n", name},
          {"d", Number(Shortest(delay))},
          {"s", Number(Shortest(speed))},
          {"pt", static_cast<int>(pathType)},
          {"p", std::move(points)}};
}

}  // namespace zv
