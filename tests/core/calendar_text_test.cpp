/*
 * Pins the German long date and the clock time text to exact strings, and sends every minute of a
 * day through the formatter and back through ParseClockTime.
 */
#include "core/calendar_text.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/clock_time.h"

namespace vantrosel {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;

TEST(FormatLongDate, NamesWeekdayAndMonthInGerman) {
  // Together the rows use every weekday and every month once or more.
  const struct {
    // The year is signed and the month and day are unsigned, as the chrono constructors take them,
    // so the braces in the loop narrow nothing.
    int y;
    unsigned m, d;
    const char* expected;
  } cases[] = {
      {1996, 1, 8, "Montag, 8. Januar 1996"},        {2024, 2, 29, "Donnerstag, 29. Februar 2024"},
      {2023, 3, 1, "Mittwoch, 1. M\xC3\xA4rz 2023"}, {2024, 4, 7, "Sonntag, 7. April 2024"},
      {2025, 5, 31, "Samstag, 31. Mai 2025"},        {2021, 6, 15, "Dienstag, 15. Juni 2021"},
      {2022, 7, 13, "Mittwoch, 13. Juli 2022"},      {2020, 8, 1, "Samstag, 1. August 2020"},
      {2024, 9, 5, "Donnerstag, 5. September 2024"}, {2019, 10, 3, "Donnerstag, 3. Oktober 2019"},
      {2023, 11, 24, "Freitag, 24. November 2023"},  {2000, 12, 31, "Sonntag, 31. Dezember 2000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatLongDate(year_month_day{year{c.y}, month{c.m}, day{c.d}}), c.expected);
  }
}

TEST(FormatClockTime, WritesHoursWithoutAndMinutesWithALeadingZero) {
  EXPECT_EQ(FormatClockTime(9, 5), "9:05");
  EXPECT_EQ(FormatClockTime(0, 0), "0:00");
  EXPECT_EQ(FormatClockTime(10, 0), "10:00");
  EXPECT_EQ(FormatClockTime(23, 59), "23:59");
}

// The current-time display is read back as a clock time on every tick.
TEST(FormatClockTime, EveryTimeOfDayReadsBackAsItsMinutes) {
  for (int h = 0; h < 24; ++h) {
    for (int m = 0; m < 60; ++m) {
      // The leading zero matters here: ParseClockTime takes a single minute digit as tens, so 9:05
      // written as "9:5" would come back as 590 instead of 545.
      ASSERT_EQ(ParseClockTime(FormatClockTime(h, m)), h * 60 + m) << h << ":" << m;
    }
  }
}

}  // namespace
}  // namespace vantrosel
