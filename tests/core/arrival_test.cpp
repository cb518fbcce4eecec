/*
 * Checks the arrival calculation against hand-worked values and against the drift calculation it
 * has to invert. A start place, a speed and a target in tenths give the first elapsed minute whose
 * shown position reaches the target, or no value when none does. That minute then goes, with the
 * elapsed minutes and the end time, into the German text. Because distances are cut toward zero,
 * an arrival at the start place itself can lie before minute 0.
 */
#include "core/arrival.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>

#include "core/drift.h"

namespace vantrosel {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::optional<std::int64_t> kNever = std::nullopt;

// The position after m minutes is start + speed × m / 60, the quotient cut toward zero. At speed
// 70, 100 tenths take 6000 / 70 = 85.7 minutes, so 86. At speed 10 the start place is already
// shown at minute -5, where -50 / 60 gives 0, but not at minute -6, which gives -1.
TEST(ArrivalMinute, GivesTheFirstMinuteAtOrPastTheTarget) {
  struct Case {
    const char* name;
    std::int32_t start, speed, target;
    std::optional<std::int64_t> minute;
  };
  const Case cases[] = {
      {"10 km at 6 km/h", 7164, 60, 7264, 100},
      {"10 km at 7 km/h rounds up", 7164, 70, 7264, 86},
      {"a tenth at 3 km/h", 7164, 30, 7165, 2},
      {"a tenth at 0,7 km/h", 7164, 7, 7165, 9},
      {"at the start place, 6 km/h", 7164, 60, 7164, 0},
      {"at the start place, 7 km/h", 7164, 70, 7164, 0},
      {"at the start place, 1 km/h: shown before the start", 7164, 10, 7164, -5},
      {"at the start place, 0,1 km/h", 7164, 1, 7164, -59},
      {"upstream", 7164, 60, 7163, kNever},
      {"no flow", 7164, 0, 7264, kNever},
      {"flowing backwards", 7164, -10, 7264, kNever},
      {"longest way at the slowest speed", 0, 1, kMax, std::int64_t{60} * kMax},
      {"longest way at the fastest speed", 0, kMax, kMax, 60},
      {"one tenth at the fastest speed", kMax - 1, kMax, kMax, 1},
      {"at the last kilometre", kMax, 1, kMax, -59},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ArrivalMinute(c.start, c.speed, c.target), c.minute);
  }
}

// The target lies 30 tenths ahead: 30 minutes at 60, none at 0 and 15 at 120, so two swapped
// entries would show.
TEST(ComputeArrival, TakesTheSpeedsInTheOrderExpectedMinimumMaximum) {
  DriftInputs in;
  in.StartPlace = 7164;
  in.SpeedNormal = 60;
  in.SpeedMin = 0;
  in.SpeedMax = 120;
  const auto arrival = ComputeArrival(in, 7194);
  EXPECT_EQ(arrival[0], 30);
  EXPECT_EQ(arrival[1], kNever);
  EXPECT_EQ(arrival[2], 15);
}

// The main window's position for one speed after `elapsed` minutes, the other inputs as they
// come: the elapsed time is made of the start and the added minutes.
std::int64_t ShownPosition(DriftInputs in, std::int64_t elapsed) {
  // With the end fixed at 0, elapsed is 0 - start + added. A negative time therefore has to come
  // from the start: -5 becomes StartMinutes 5.
  in.UseNow = false;
  in.FixedMinutes = 0;
  in.StartMinutes = elapsed < 0 ? static_cast<std::int32_t>(-elapsed) : 0;
  in.AddedMinutes = elapsed < 0 ? 0 : static_cast<std::int32_t>(elapsed);
  const DriftResult result = ComputeDrift(in);
  EXPECT_EQ(result.ElapsedMinutes, elapsed);
  return result.Rows[0].Position;
}

// At a positive speed the position never falls as minutes pass, so reaching the target at one
// minute and missing it at the one before proves that minute to be the first.
TEST(ComputeArrival, AgreesWithTheDriftAtTheMinuteAndTheOneBefore) {
  std::mt19937 random(20261224);
  std::uniform_int_distribution<std::int32_t> place(0, 100000);
  std::uniform_int_distribution<std::int32_t> way(0, 20000);
  std::uniform_int_distribution<std::int32_t> slow(1, 300);
  std::uniform_int_distribution<std::int32_t> fast(1, kMax);
  for (int i = 0; i < 20000; ++i) {
    DriftInputs in;
    in.StartPlace = place(random);
    // A few targets at the start place itself, where the truncation before the start counts.
    const std::int32_t target = in.StartPlace + (i % 10 == 0 ? 0 : way(random));
    in.SpeedNormal = i % 4 == 0 ? fast(random) : slow(random);
    const std::optional<std::int64_t> minute = ComputeArrival(in, target)[0];
    ASSERT_TRUE(minute.has_value());
    SCOPED_TRACE(testing::Message() << "start " << in.StartPlace << " speed " << in.SpeedNormal
                                    << " target " << target << " minute " << *minute);
    EXPECT_GE(ShownPosition(in, *minute), target);
    EXPECT_LT(ShownPosition(in, *minute - 1), target);
  }
}

// The time left is arrival - elapsed, and the clock time is the end time plus that: 1470 - 10 =
// 1460, and 1430 + 1460 = 2890 minutes, two days and 0:10. An arrival equal to the elapsed time
// already counts as past.
TEST(ArrivalText, TellsTheClockTimeTheTimeLeftOrSinceWhen) {
  struct Case {
    std::optional<std::int64_t> arrival;
    std::int64_t elapsed;
    std::int32_t end;
    const char* text;
  };
  const Case cases[] = {
      {100, 20, 600, "11:20 (noch 1:20)"},
      {20, 19, 545, "9:06 (noch 0:01)"},
      {30, 10, 1430, "0:10 (+1 Tag) (noch 0:20)"},
      {20, 10, 1430, "0:00 (+1 Tag) (noch 0:10)"},
      {19, 10, 1430, "23:59 (noch 0:09)"},
      {1470, 10, 1430, "0:10 (+2 Tage) (noch 24:20)"},
      {std::int64_t{60} * kMax, 0, 0, "7:00 (+89478485 Tage) (noch 2147483647:00)"},
      {200, -100, 480, "13:00 (noch 5:00)"},
      {35, 35, 700, "vorbei seit 0:00"},
      {10, 35, 700, "vorbei seit 0:25"},
      {-59, 0, 700, "vorbei seit 0:59"},
      {0, std::int64_t{kMax} + 1439, 0, "vorbei seit 35791418:06"},
      {kNever, 35, 700, "nie"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ArrivalText(c.arrival, c.elapsed, c.end), c.text);
  }
}

TEST(EndMinutes, IsTheClockForNowAndTheFixedTimeOtherwise) {
  DriftInputs in;
  in.NowMinutes = 545;
  in.FixedMinutes = 870;
  in.UseNow = true;
  EXPECT_EQ(EndMinutes(in), 545);
  in.UseNow = false;
  EXPECT_EQ(EndMinutes(in), 870);
}

}  // namespace
}  // namespace vantrosel
