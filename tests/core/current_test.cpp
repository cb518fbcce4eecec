#include "core/current.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace vantrosel {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

struct SpeedCase {
  std::int64_t metres, milliseconds;
  std::optional<std::int64_t> tenths;
};

TEST(ThrowSpeedTenths, IsThreePointSixTimesMetresOverSecondsRoundedHalfUp) {
  const SpeedCase cases[] = {
      {50, 20000, 90},      // 9,0 km/h exactly
      {50, 72000, 25},      // 2,5 exactly
      {10, 16000, 23},      // 22,5: the half rounds up
      {10, 16001, 22},      // 22,4986: just below the half
      {10, 15999, 23},      // 22,5014
      {1, 1440, 25},        // 1 m: 25,0
      {1, 2880, 13},        // 12,5 up
      {1, 100, 360},        // 0,1 s over 1 m: 36,0 km/h
      {1000, 100, 360000},  // 0,1 s over 1000 m
      {1000, 1, 36000000},  // the fastest the window can time
      {1000, 3600000, 10},  // an hour over a kilometre: 1,0 km/h
      {1, 3600000, 0},      // 0,01 km/h rounds down to 0,0
      {1, 72000000, 0},     // 20 hours over one metre
      {1000, 72000000, 1},  // 0,05 km/h: up to 0,1
      {1000, kMax, 0},      // the longest time overflows nothing
      {0, 5000, 0},        {50, 0, std::nullopt}, {50, -1, std::nullopt}, {-1, 5000, std::nullopt},
  };
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.metres << " m in " << c.milliseconds << " ms");
    EXPECT_EQ(ThrowSpeedTenths(c.metres, c.milliseconds), c.tenths);
  }
}

TEST(ThrowSpeedTenths, AgreesWithTheRealQuotientEverywhereNearTheHalves) {
  // Times of up to 100 s over a few distances: the speed t lies within half a tenth of the real
  // quotient, the half itself going up, i.e. (2t - 1) × ms <= 72000 × m < (2t + 1) × ms.
  for (const std::int64_t metres : {1, 7, 50, 333, 1000}) {
    for (std::int64_t ms = 1; ms <= 100000; ms += 37) {
      const std::int64_t tenths = *ThrowSpeedTenths(metres, ms);
      EXPECT_LE((2 * tenths - 1) * ms, 72000 * metres) << metres << " " << ms;
      EXPECT_GT((2 * tenths + 1) * ms, 72000 * metres) << metres << " " << ms;
    }
  }
}

TEST(SummariseThrows, GivesSlowestMeanRoundedHalfUpAndFastest) {
  struct Case {
    std::vector<std::int64_t> speeds;
    std::int64_t slowest, mean, fastest;
  };
  const Case cases[] = {
      {{25}, 25, 25, 25},
      {{24, 29, 25}, 24, 26, 29},  // 26,0
      {{24, 25}, 24, 25, 25},      // 24,5 rounds up
      {{24, 24, 25}, 24, 24, 25},  // 24,33
      {{24, 25, 25}, 24, 25, 25},  // 24,67
      {{0, 0}, 0, 0, 0},
      {{kMax, kMax, kMax - 1}, kMax - 1, kMax, kMax},  // no overflow of the sum
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.speeds));
    const std::optional<CurrentSummary> summary = SummariseThrows(c.speeds);
    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(summary->Slowest, c.slowest);
    EXPECT_EQ(summary->Mean, c.mean);
    EXPECT_EQ(summary->Fastest, c.fastest);
  }
  EXPECT_FALSE(SummariseThrows({}).has_value());
}

TEST(ThrowTexts, ShowSecondsOfFullyPassedTenthsAndSpeedsWithDecimalComma) {
  const std::pair<std::int64_t, std::string> times[] = {
      {0, "0,0 s"},      {99, "0,0 s"},         {100, "0,1 s"}, {14399, "14,3 s"},
      {14300, "14,3 s"}, {3600000, "3600,0 s"}, {-5, "0,0 s"},  {kMax, "9223372036854775,8 s"},
  };
  for (const auto& [ms, text] : times) EXPECT_EQ(FormatThrowTime(ms), text) << ms;
  EXPECT_EQ(FormatThrowSpeed(25), "2,5 km/h");
  EXPECT_EQ(FormatThrowSpeed(0), "0,0 km/h");
  EXPECT_EQ(FormatThrowSpeed(360000), "36000,0 km/h");
}

}  // namespace
}  // namespace vantrosel
