/*
 * Checks the drift calculation from its inputs to the finished texts. Elapsed minutes are the end
 * time minus the start plus the added minutes. Each of three speeds turns them into a distance of
 * speed × elapsed / 60, cut toward zero, and the start place plus that distance is the position;
 * places, distances and speeds are in tenths. Hand-worked rows come first, and the last test
 * repeats the calculation in 128 bits over extreme inputs to judge both numbers and texts.
 */
#include "core/drift.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace vantrosel {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Holds the raw tenths beside their text, so that a failure tells a wrong number from a wrong
// format.
struct ExpectedRow {
  std::int64_t distance;
  const char* distanceText;
  std::int64_t position;
  const char* positionText;
};

void ExpectRows(const DriftResult& result, const ExpectedRow (&rows)[3]) {
  const char* names[3] = {"expected", "minimum", "maximum"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(result.Rows[i].Distance, rows[i].distance);
    EXPECT_EQ(result.Rows[i].DistanceText, rows[i].distanceText);
    EXPECT_EQ(result.Rows[i].Position, rows[i].position);
    EXPECT_EQ(result.Rows[i].PositionText, rows[i].positionText);
  }
}

// Leaves the times and the added minutes alone. Tests that set neither time rely on start and
// clock being equal by default, so that the elapsed time is just the added minutes.
DriftInputs Standard() {
  DriftInputs in;
  in.UseNow = true;
  in.StartPlace = 7164;
  in.SpeedNormal = 60;
  in.SpeedMin = 30;
  in.SpeedMax = 70;
  return in;
}

TEST(ComputeDrift, GivesElapsedTimeDistancesAndPositions) {
  struct Case {
    const char* name;
    DriftInputs inputs;
    std::int64_t elapsed;
    const char* elapsedText;
    ExpectedRow rows[3];
  };
  auto with = [](auto change) {
    DriftInputs in = Standard();
    change(in);
    return in;
  };
  const Case cases[] = {
      {"ten to half past eleven",
       with([](DriftInputs& in) {
         in.StartMinutes = 600;
         in.NowMinutes = 690;
       }),
       90,
       "1:30",
       {{90, "9,0", 7254, "725,4"}, {45, "4,5", 7209, "720,9"}, {105, "10,5", 7269, "726,9"}}},
      {"fixed end time",
       with([](DriftInputs& in) {
         in.StartMinutes = 600;
         in.FixedMinutes = 605;
         // Set far from the fixed time on purpose: taking the clock here would give 300 minutes
         // instead of 5.
         in.NowMinutes = 900;
         in.UseNow = false;
       }),
       5,
       "0:05",
       {{5, "0,5", 7169, "716,9"}, {2, "0,2", 7166, "716,6"}, {5, "0,5", 7169, "716,9"}}},
      {"added minutes only",
       with([](DriftInputs& in) {
         in.StartMinutes = 600;
         in.NowMinutes = 600;
         in.AddedMinutes = 15;
       }),
       15,
       "0:15",
       {{15, "1,5", 7179, "717,9"}, {7, "0,7", 7171, "717,1"}, {17, "1,7", 7181, "718,1"}}},
      {"maximum speed 7,5",
       with([](DriftInputs& in) {
         in.StartMinutes = 600;
         in.NowMinutes = 607;
         // 75 × 7 / 60 = 8.75, which is cut to 8 and not rounded to 9.
         in.SpeedMax = 75;
       }),
       7,
       "0:07",
       {{7, "0,7", 7171, "717,1"}, {3, "0,3", 7167, "716,7"}, {8, "0,8", 7172, "717,2"}}},
      {"event after the end time",
       with([](DriftInputs& in) {
         in.StartMinutes = 690;
         in.NowMinutes = 600;
       }),
       -90,
       "-1:-30",
       {{-90, "-9,0", 7074, "707,4"},
        {-45, "-4,-5", 7119, "711,9"},
        {-105, "-10,-5", 7059, "705,9"}}},
      {"truncation toward zero below zero",
       with([](DriftInputs& in) {
         // 30 × -5 / 60 = -2.5 becomes -2. Rounding down would give -3 and put the minimum row at
         // 716,1.
         in.StartMinutes = 600;
         in.NowMinutes = 595;
       }),
       -5,
       "0:-5",
       {{-5, "0,-5", 7159, "715,9"}, {-2, "0,-2", 7162, "716,2"}, {-5, "0,-5", 7159, "715,9"}}},
      {"event before midnight, now after it",
       with([](DriftInputs& in) {
         // The end time is not moved to the next day: 10 - 1430 stays -1420 and does not become
         // 20.
         in.StartMinutes = 1430;
         in.NowMinutes = 10;
       }),
       -1420,
       "-23:-40",
       {{-1420, "-142,0", 5744, "574,4"},
        {-710, "-71,0", 6454, "645,4"},
        {-1656, "-165,-6", 5508, "550,8"}}},
      {"event equal to the end time",
       with([](DriftInputs& in) {
         in.StartMinutes = 600;
         in.NowMinutes = 600;
       }),
       0,
       "0:00",
       {{0, "0,0", 7164, "716,4"}, {0, "0,0", 7164, "716,4"}, {0, "0,0", 7164, "716,4"}}},
      {"a speed of zero",
       with([](DriftInputs& in) {
         in.StartMinutes = 0;
         in.NowMinutes = 1439;
         in.AddedMinutes = 200;
         in.SpeedMin = 0;
       }),
       1639,
       "27:19",
       {{1639, "163,9", 8803, "880,3"}, {0, "0,0", 7164, "716,4"}, {1912, "191,2", 9076, "907,6"}}},
      {"unreadable times of -1",
       with([](DriftInputs& in) {
         // A time of -1 is subtracted like any other number, so two of them cancel to 0 elapsed
         // minutes.
         in.StartMinutes = -1;
         in.NowMinutes = -1;
         in.SpeedMax = -1;
       }),
       0,
       "0:00",
       {{0, "0,0", 7164, "716,4"}, {0, "0,0", 7164, "716,4"}, {0, "0,0", 7164, "716,4"}}},
      {"large positions written in full",
       with([](DriftInputs& in) {
         in.StartPlace = 400000;
         in.AddedMinutes = 90;
       }),
       90,
       "1:30",
       {{90, "9,0", 400090, "40009,0"},
        {45, "4,5", 400045, "40004,5"},
        {105, "10,5", 400105, "40010,5"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DriftResult result = ComputeDrift(c.inputs);
    EXPECT_EQ(result.ElapsedMinutes, c.elapsed);
    EXPECT_EQ(result.ElapsedText, c.elapsedText);
    ExpectRows(result, c.rows);
  }
}

// The added minutes count either way: 690 - 600 + 10 = 100 by the clock, 660 - 600 + 10 = 70 by
// the fixed time.
TEST(ComputeDrift, SwitchingToTheFixedTimeChangesOnlyTheEndTime) {
  DriftInputs in = Standard();
  in.StartMinutes = 600;
  in.NowMinutes = 690;
  in.FixedMinutes = 660;
  in.AddedMinutes = 10;
  EXPECT_EQ(ComputeDrift(in).ElapsedMinutes, 100);
  in.UseNow = false;
  const DriftResult fixed = ComputeDrift(in);
  EXPECT_EQ(fixed.ElapsedMinutes, 70);
  EXPECT_EQ(fixed.Rows[0].PositionText, "723,4");
}

TEST(ComputeDrift, AddedMinutesBeyondSixteenBitsDoNotWrap) {
  DriftInputs in = Standard();
  in.AddedMinutes = 40000;  // 16 bits would make it -25536
  DriftResult result = ComputeDrift(in);
  EXPECT_EQ(result.ElapsedMinutes, 40000);
  EXPECT_EQ(result.ElapsedText, "666:40");
  EXPECT_EQ(result.Rows[0].DistanceText, "4000,0");
  EXPECT_EQ(result.Rows[0].PositionText, "4716,4");

  in.AddedMinutes = 70000;  // 16 bits would make it 4464
  result = ComputeDrift(in);
  EXPECT_EQ(result.ElapsedMinutes, 70000);
  EXPECT_EQ(result.Rows[2].Distance, 81666);
}

// Elapsed is kMax - kMin + kMax = 6442450942. Times kMax that is about 1.38e19, past the signed
// 64-bit limit of about 9.22e18, although a sixtieth of it fits again. A plain 64-bit product
// would therefore overflow before the division.
TEST(ComputeDrift, ResultsBeyondThirtyTwoBitsAreExactAndWrittenInFull) {
  DriftInputs in;
  in.UseNow = true;
  in.StartMinutes = kMin;
  in.NowMinutes = kMax;
  in.AddedMinutes = kMax;
  in.StartPlace = kMax;
  in.SpeedNormal = kMax;
  in.SpeedMin = 0;
  in.SpeedMax = kMin;
  const DriftResult result = ComputeDrift(in);
  EXPECT_EQ(result.ElapsedMinutes, 6442450942);
  EXPECT_EQ(result.ElapsedText, "107374182:22");
  ExpectRows(result, {{230584300742412424, "23058430074241242,4", 230584302889896071,
                       "23058430288989607,1"},
                      {0, "0,0", kMax, "214748364,7"},
                      {-230584300849786606, "-23058430084978660,-6", -230584298702302959,
                       "-23058429870230295,-9"}});
}

// An independent reference: the whole computation in 128 bits, texts written digit by digit.
__extension__ typedef __int128 Wide;

// A negative v has negative remainders, so each digit is negated on its own and v itself never is.
// Zero is answered first because the loop would leave it without digits.
std::string WideText(Wide v) {
  if (v == 0) return "0";
  const bool negative = v < 0;
  std::string digits;
  for (; v != 0; v /= 10)
    digits.insert(digits.begin(), static_cast<char>('0' + (negative ? -(v % 10) : v % 10)));
  return negative ? "-" + digits : digits;
}

// Keeps the sign in both parts, as the expected texts do: -65 by 60 gives "-1:-5", while 65 gives
// "1:05". Only a rest from 0 to 9 is padded; a rest by 10 has one digit and needs none.
std::string WideSplit(Wide v, int base, char separator, bool padRest) {
  const Wide rest = v % base;
  std::string restText = WideText(rest);
  if (padRest && rest >= 0 && rest <= 9) restText = "0" + restText;
  return WideText(v / base) + separator + restText;
}

TEST(ComputeDrift, ExtremeInputsMatchA128BitComputation) {
  const std::int32_t times[] = {kMin, kMin + 1, -1441, -1, 0, 1, 59, 1439, kMax - 1, kMax};
  const std::int32_t speeds[] = {kMin, -7, -1, 0, 1, 59, 61, 200, kMax};
  const std::int32_t places[] = {kMin, -1, 0, 7164, kMax};
  for (const std::int32_t start : times) {
    for (const std::int32_t end : times) {
      for (const std::int32_t added : times) {
        DriftInputs in;
        in.StartMinutes = start;
        in.NowMinutes = end;
        // Must have no effect while UseNow is true. It equals none of the end times tried, so
        // using it would fail the elapsed check.
        in.FixedMinutes = 12345;
        in.UseNow = true;
        in.AddedMinutes = added;
        // Widened before the subtraction, since kMax - kMin alone already passes 32 bits.
        const Wide elapsed = Wide{end} - start + added;
        for (std::size_t s = 0; s < std::size(speeds); ++s) {
          in.SpeedNormal = speeds[s];
          // Shifts of 3 and 5 through the nine speeds give the rows three different speeds in each
          // round, so that mixed-up rows show, and bring each speed into each row.
          in.SpeedMin = speeds[(s + 3) % std::size(speeds)];
          in.SpeedMax = speeds[(s + 5) % std::size(speeds)];
          in.StartPlace = places[s % std::size(places)];
          const DriftResult result = ComputeDrift(in);
          ASSERT_EQ(result.ElapsedMinutes, elapsed);
          ASSERT_EQ(result.ElapsedText, WideSplit(elapsed, 60, ':', true));
          const std::int32_t rowSpeeds[3] = {in.SpeedNormal, in.SpeedMin, in.SpeedMax};
          for (int i = 0; i < 3; ++i) {
            // Multiplies before dividing, as dividing first would drop the minutes short of a full
            // hour.
            const Wide distance = Wide{rowSpeeds[i]} * elapsed / 60;
            const Wide position = distance + in.StartPlace;
            const DriftRow& row = result.Rows[i];
            ASSERT_TRUE(row.Distance == distance && row.Position == position)
                << "start " << start << " end " << end << " added " << added << " speed "
                << rowSpeeds[i] << " place " << in.StartPlace;
            ASSERT_EQ(row.DistanceText, WideSplit(distance, 10, ',', false));
            ASSERT_EQ(row.PositionText, WideSplit(position, 10, ',', false));
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace vantrosel
