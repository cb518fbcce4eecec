/*
 * Pins down both directions between minutes and H:MM text. Reading gives minutes since midnight, 0
 * for blank text and -1 for malformed text, so a bad entry can be told from midnight but an empty
 * one cannot. Writing takes 64-bit counts of minutes, negative ones included, and does not wrap at
 * a day.
 */
#include "core/clock_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace vantrosel {
namespace {

// The minutes end at the first character that is no digit, so "9: 45" is 540 and "1:2:3" is 60 +
// 20 = 80. A blank between the hours and the colon makes the text malformed instead.
TEST(ParseClockTime, ReadsHoursAndMinutesOrReportsMalformedText) {
  const struct {
    std::string text;
    std::int32_t expected;
  } cases[] = {
      {"10:00", 600},
      {"11:30", 690},
      {"7:05", 425},
      {"07:05", 425},
      {"007:05", 425},
      {"7:5", 470},  // a single minute digit is tens of minutes
      {"7:005", 425},
      {"23:59", 1439},
      {"0:00", 0},
      {"00:00", 0},
      {"", 0},
      {"   ", 0},
      {"9: 45", 540},
      {"1:2:3", 80},
      {":30", 30},
      {"12", 720},
      {"12:", 720},
      {" 9:45 ", 585},
      {"7:5x", 470},
      {"99999999999:00", 0},
      {"24:00", -1},
      {"23:60", -1},
      {"7:305", -1},
      {"7.30", -1},
      {"9 :45", -1},
      {"x", -1},
      {"-1:00", -1},
      {"\t9:45", -1},          // only the space character is a blank
      {"9:99999999999", 540},  // minutes beyond 32 bits count as 0
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseClockTime(c.text), c.expected) << "text '" << c.text << "'";
  }
}

TEST(ParseClockTime, TypingSevenFiftyPassesThroughTheExpectedValues) {
  const struct {
    const char* text;
    std::int32_t expected;
  } steps[] = {{"7", 420}, {"7:", 420}, {"7:5", 470}, {"7:50", 470}};
  for (const auto& s : steps) EXPECT_EQ(ParseClockTime(s.text), s.expected) << s.text;
}

// 252 blanks leave room for all of "7:5"; one more cuts off the 5, and the remaining "7:" is 420.
TEST(ParseClockTime, ReadsOnlyTheFirst255Characters) {
  EXPECT_EQ(ParseClockTime(std::string(252, ' ') + "7:5"), 470);
  EXPECT_EQ(ParseClockTime(std::string(253, ' ') + "7:5"), 420);
  EXPECT_EQ(ParseClockTime(std::string(254, ' ') + "7:5"), 420);
  EXPECT_EQ(ParseClockTime("7" + std::string(254, ' ') + "x"), 420);
}

// Hours and minutes are quotient and remainder by 60, both cut toward zero, so -65 gives -1 and
// -5. Negative minutes are not padded, and an hour part of zero shows no sign.
TEST(FormatElapsed, PadsSmallMinutesAndSignsEachNegativePart) {
  const struct {
    std::int64_t minutes;
    const char* expected;
  } cases[] = {
      {90, "1:30"},
      {5, "0:05"},
      {0, "0:00"},
      {600, "10:00"},
      {1439, "23:59"},
      {6000, "100:00"},
      {-5, "0:-5"},
      {-30, "0:-30"},
      {-60, "-1:00"},
      {-65, "-1:-5"},
      {-90, "-1:-30"},
      {-1420, "-23:-40"},
      {2147483647, "35791394:07"},
      {-2147483648LL, "-35791394:-8"},
      // beyond the 32-bit range, written in full
      {6442450943, "107374182:23"},
      {-4294967295, "-71582788:-15"},
      {std::numeric_limits<std::int64_t>::max(), "153722867280912930:07"},
      {std::numeric_limits<std::int64_t>::min(), "-153722867280912930:-8"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatElapsed(c.minutes), c.expected) << c.minutes;
}

}  // namespace
}  // namespace vantrosel
