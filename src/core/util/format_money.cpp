/*
 * Turns amounts, times and countdowns into screen text. The amounts use integers throughout, so
 * decimals are cut off rather than rounded, and the sign is kept apart from the digits until the
 * end. Both date functions go through one conversion to local time.
 */
#include "core/util/format_money.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

namespace zv {
namespace {

constexpr int64_t kLargestInFull = 9'999'999;

// Unsigned, so that the smallest amount has one too.
uint64_t Magnitude(int64_t m) { return m < 0 ? 0 - static_cast<uint64_t>(m) : m; }

std::string Sign(int64_t m) { return m < 0 ? "-" : ""; }

std::tm LocalTime(int64_t unixMillis) {
  const std::time_t seconds = unixMillis / 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

}  // namespace

std::string FormatMoney::formatAddChar(int64_t m, std::string_view wedge) {
  if (m > kLargestInFull) return formatShorter(m);
  std::string digits = std::to_string(Magnitude(m));
  // Works from the right, so that an insertion leaves the positions still to come unchanged:
  // 1250000 gets its wedges at 4 and then at 1. The sign is not among the digits yet, so -123456
  // gets no wedge after its minus.
  for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, wedge);
  return Sign(m) + digits;
}

std::string FormatMoney::formatShorter(int64_t m) {
  constexpr std::pair<uint64_t, char> kUnits[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};
  for (const auto& [unit, letter] : kUnits) {
    // Fewer than ten tenths means less than one unit: 999,999 has 9 tenths of an M, so it falls
    // through to K, where 9,999 tenths read 999.9K.
    const uint64_t tenths = Magnitude(m) / (unit / 10);
    if (tenths < 10) continue;
    return Sign(m) + std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "") + letter;
  }
  return std::to_string(m);
}

std::string FormatMoney::formatDate(int64_t unixDate, std::string_view format) {
  const std::tm local = LocalTime(unixDate);
  const int year = local.tm_year + 1900;
  const std::pair<std::string_view, int> fields[] = {
      {"yyyy", year},
      {"yyy", year},
      {"MM", local.tm_mon + 1},
      {"dd", local.tm_mday},
      {"HH", local.tm_hour},                  // 00..23
      {"hh", (local.tm_hour + 11) % 12 + 1},  // 01..12
      {"mm", local.tm_min},
      {"ss", local.tm_sec},
  };
  std::string text;
  while (!format.empty()) {
    // The first match wins, so yyyy has to stand before yyy in the table.
    const auto* field = std::ranges::find_if(fields, [&](const auto& f) { return format.starts_with(f.first); });
    const bool literal = field == std::end(fields);
    // The field's length is also the least width: day 5 under dd gives 05. A character that starts
    // no field is copied as it is.
    text += literal ? std::string(1, format.front()) : fmt::format("{:0{}}", field->second, field->first.size());
    format.remove_prefix(literal ? 1 : field->first.size());
  }
  return text;
}

std::string FormatMoney::formatDateTime(int64_t unixDate) {
  const std::tm local = LocalTime(unixDate);
  char text[64];
  return {text, std::strftime(text, sizeof text, "%x %X", &local)};
}

std::string FormatMoney::formatTimeCountdown(int time) {
  // 3725 gives 1:02, its 5 seconds dropped, and 125 gives 2:05.
  if (time >= 3600) return fmt::format("{}:{:02}", time / 3600, time % 3600 / 60);
  if (time >= 60) return fmt::format("{}:{:02}", time / 60, time % 60);
  return std::to_string(time % 60);
}

}  // namespace zv
