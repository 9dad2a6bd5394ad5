// Amounts, dates and countdowns as the screens show them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zv {

struct FormatMoney {
  // Groups of three digits with `wedge` between them; above 9,999,999 the short form.
  static std::string formatAddChar(int64_t m, std::string_view wedge);
  // 1.9K, 12.3M, 1B: one decimal, truncated.
  static std::string formatShorter(int64_t m);

  // Milliseconds since 1970, in local time. The pattern knows yyyy, yyy, MM, dd, HH (00..23), hh (01..12, with no
  // AM or PM after it), mm and ss.
  static std::string formatDate(int64_t unixDate, std::string_view format);
  static std::string formatDateTime(int64_t unixDate);
  // h:mm from an hour, m:ss from a minute, else the seconds alone.
  static std::string formatTimeCountdown(int time);
};

// The grouping that most screens use: 1.250.000.
inline std::string Dotted(int64_t amount) { return FormatMoney::formatAddChar(amount, "."); }

}  // namespace zv
