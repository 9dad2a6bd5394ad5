/*
 * Pins the exact texts made from amounts, durations, dates and card numbers. The functions are
 * called directly, without a running game, and most cases sit on either side of a point where the
 * format changes.
 */
#include <gtest/gtest.h>

#include "core/config/config.h"
#include "core/util/format_money.h"
#include "core/util/saturating.h"
#include "core/util/utils_function.h"

namespace zv {
namespace {

TEST(Format, AmountsAreGroupedOrShortened) {
  const std::tuple<int64_t, std::string_view, std::string_view> cases[] = {
      {0, "0", "0"},
      {999, "999", "999"},
      {1'050, "1.050", "1K"},
      {1'999, "1.999", "1.9K"},
      {9'999'999, "9.999.999", "9.9M"},
      {10'000'000, "10M", "10M"},
      {12'345'678'901, "12.3B", "12.3B"},
      {-500, "-500", "-500"},
      {-5'000, "-5.000", "-5K"},
      {-500'000, "-500.000", "-500K"},
      {-12'345'678, "-12.345.678", "-12.3M"},
      {kLeastMoney, "-9.223.372.036.854.775.808", "-9223372036.8B"},
  };
  for (const auto& [amount, grouped, shortened] : cases) {
    EXPECT_EQ(FormatMoney::formatAddChar(amount, "."), grouped);
    EXPECT_EQ(FormatMoney::formatShorter(amount), shortened);
  }
}

// The countdown changes its meaning at an hour: 60 s gives 1:00 in minutes and seconds, while 3661
// s gives 1:01 in hours and minutes. The clock keeps counting minutes instead, so a day is
// 1440:00.
TEST(Format, TimesTurnAtTheirUnits) {
  const std::tuple<int, std::string_view, std::string_view, std::string_view> cases[] = {
      {0, "0", "", ""},
      {59, "59", "59s", "00:59"},
      {60, "1:00", "1m0s", "01:00"},
      {3'599, "59:59", "59m59s", "59:59"},
      {3'661, "1:01", "1h1m1s", "61:01"},
      {86'400, "24:00", "1d0h0m0s", "1440:00"},
  };
  for (const auto& [seconds, countdown, units, clock] : cases) {
    EXPECT_EQ(FormatMoney::formatTimeCountdown(seconds), countdown);
    EXPECT_EQ(UtilsFunction::GetTimeBySecond(seconds), units);
    EXPECT_EQ(UtilsFunction::FormatClock(seconds), clock);
  }
}

TEST(Format, DatesAreLocalAndOnTheTwelveHourClock) {
  // POSIX counts the offset westward, so ICT-7 lies seven hours ahead of UTC, and tzset makes the
  // C library read the changed variable. 8:01:05 UTC is thus 15:01:05 local, written 03:01:05.
  // 17:00 UTC is midnight of the next day, written as 12.
  setenv("TZ", "ICT-7", 1);
  tzset();
  constexpr int64_t kNewYear = 1'767'225'600'000;
  constexpr int64_t kHour = 3'600'000;
  EXPECT_EQ(FormatMoney::formatDate(kNewYear + 8 * kHour + 65'000, "yyyy-MM-dd hh:mm:ss"), "2026-01-01 03:01:05");
  EXPECT_EQ(FormatMoney::formatDate(kNewYear + 17 * kHour, "yyy/MM/dd hh"), "2026/01/02 12");
}

TEST(Format, DatesTellTheHourOnTheTwentyFourHourClock) {
  setenv("TZ", "ICT-7", 1);
  tzset();
  const std::tuple<int64_t, std::string_view, std::string_view> cases[] = {
      {1'798'535'200'000, "HH:mm", "16:06"},
      {1'798'563'900'000, "HH:mm", "00:05"},
      {1'798'535'200'000, "yyyy-MM-dd HH:mm:ss", "2026-12-29 16:06:40"},
      {1'798'563'900'000, "yyy/MM/dd HH:mm:ss", "2026/12/30 00:05:00"},
  };
  for (const auto& [millis, pattern, text] : cases) EXPECT_EQ(FormatMoney::formatDate(millis, pattern), text) << text;
}

// Card 35 is 2 × 13 + 9, the tenth rank of the third suit. Card 52 would need a fifth suit, so
// just its rank and a space remain.
TEST(Format, NamesAndDigests) {
  EXPECT_EQ(Config.GetCardNameByCardId(0), "Át  Cơ");
  EXPECT_EQ(Config.GetCardNameByCardId(35), "10  Bích");
  EXPECT_EQ(Config.GetCardNameByCardId(52), "Át ");
  EXPECT_EQ(GameID::GetGameName(13), "");
  EXPECT_EQ(UtilsFunction::getMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace zv
