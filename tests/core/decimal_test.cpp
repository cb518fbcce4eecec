/*
 * Checks the fixed-point numbers behind the input fields, which hold 6,5 as 65 when one decimal is
 * asked for. ParseDecimal turns text into such an integer, with -1 for malformed text and 0 for
 * blank or too large a number, and FormatDecimal must write text that reads back to the same
 * integer. Step moves the value of a TWerte within its limits, while FormatTenths writes signed
 * 64-bit results.
 */
#include "core/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace vantrosel {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct ParseCase {
  std::string text;
  std::int32_t expected;
};

// Blanks around the text are dropped. A stray character in the whole part is malformed, but the
// fraction merely ends at one: "6.5" gives -1 while "6,x" gives 60. Leading zeros do not count
// towards the range.
TEST(ParseDecimal, ReadsTextsWithOneDecimal) {
  const ParseCase cases[] = {
      {"716,4", 7164},
      {" 6 ", 60},
      {"6", 60},
      {"6,25", 62},  // surplus decimals are cut, not rounded
      {"6,29", 62},
      {"6,2x", 62},
      {"6,x", 60},
      {"6,", 60},
      {"6,,5", 60},
      {",5", 5},
      {",", 0},
      {"", 0},
      {"   ", 0},
      {"007,5", 75},
      {"214748364,7", 2147483647},
      {"214748364,8", 0},  // beyond the 32-bit range reads as 0, not as malformed
      {"99999999999", 0},
      {"00000000000000000000006,5", 65},
      {"x", -1},
      {"-5", -1},
      {"+6", -1},
      {"6.5", -1},
      {"6 5", -1},
      {"\t6", -1},  // only the space character is a blank
      {"6\t", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseDecimal(c.text, 1), c.expected) << "text '" << c.text << "'";
  }
}

// With no decimals asked for, a comma is malformed and not just cut off: "1,5" gives -1, not 1,
// and a lone comma gives -1 where one decimal makes it 0.
TEST(ParseDecimal, ReadsTextsWithNoDecimals) {
  const ParseCase cases[] = {
      {"15", 15}, {" 15 ", 15},         {"40000", 40000},  {"", 0},
      {"   ", 0}, {"1,5", -1},          {",", -1},         {"15x", -1},
      {"-3", -1}, {"2147483647", kMax}, {"2147483648", 0}, {"0", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseDecimal(c.text, 0), c.expected) << "text '" << c.text << "'";
  }
}

TEST(ParseDecimal, PadsAndCutsTheFractionToTheRequestedDecimals) {
  EXPECT_EQ(ParseDecimal("6,5", 2), 650);
  EXPECT_EQ(ParseDecimal("6,255", 2), 625);
  EXPECT_EQ(ParseDecimal(",", 2), 0);
}

TEST(ParseDecimal, ReadsOnlyTheFirst255Characters) {
  // The cut comes before the blanks are removed: a stray letter past it no longer counts.
  EXPECT_EQ(ParseDecimal("6" + std::string(253, ' ') + "x", 1), -1);
  EXPECT_EQ(ParseDecimal("6" + std::string(254, ' ') + "x", 1), 60);
  // The 7 is character 255, so the 5 after it is lost and a shorter, valid number remains.
  EXPECT_EQ(ParseDecimal(std::string(254, ' ') + "75", 0), 7);
}

TEST(FormatDecimal, WritesTheValueWithACommaOnlyForANonzeroFraction) {
  const struct {
    std::int32_t value;
    std::uint8_t decimals;
    const char* expected;
  } cases[] = {
      {60, 1, "6"},
      {65, 1, "6,5"},
      {7164, 1, "716,4"},
      {7005, 1, "700,5"},
      {7000, 1, "700"},
      {5, 1, "0,5"},
      {0, 1, "0"},
      {200, 1, "20"},
      {10000, 1, "1000"},
      {15, 0, "15"},
      {0, 0, "0"},
      {kMax, 1, "214748364,7"},
      {kMax, 0, "2147483647"},
  };
  const TWerte werte(0, 0, 0);
  for (const auto& c : cases) {
    EXPECT_EQ(werte.FormatDecimal(c.value, c.decimals), c.expected)
        << c.value << " with " << int{c.decimals} << " decimals";
  }
}

TEST(FormatDecimal, IgnoresTheFieldsOfItsObject) {
  const TWerte werte(7164, 0, 10000);
  EXPECT_EQ(werte.FormatDecimal(65, 1), "6,5");
}

// Every text a spin click writes into a field must read back to the value it came from.
TEST(FormatDecimal, EveryWrittenValueReadsBackToItself) {
  std::vector<std::int32_t> values;
  // The counter has 64 bits because its last addition goes past kMax, which would overflow 32
  // bits.
  for (std::int64_t v = 0; v <= kMax; v += 104729) values.push_back(static_cast<std::int32_t>(v));
  for (std::int32_t v = 0; v <= 1000; ++v) values.push_back(v);
  // Stops short of kMax, which is added on its own below: with <= the 32-bit counter would have to
  // pass kMax to end the loop.
  for (std::int32_t v = kMax - 1000; v < kMax; ++v) values.push_back(v);
  values.push_back(kMax);
  for (std::int64_t p = 10; p <= kMax; p *= 10) {
    // Texts grow by a digit around powers of ten. For p = 10 this starts at -1, which the check
    // below leaves out.
    for (std::int64_t v = p - 11; v <= p + 11; ++v) {
      if (v >= 0) values.push_back(static_cast<std::int32_t>(v));
    }
  }
  const TWerte werte(0, 0, 0);
  for (const std::int32_t v : values) {
    for (const std::uint8_t decimals : {std::uint8_t{0}, std::uint8_t{1}}) {
      const std::string text = werte.FormatDecimal(v, decimals);
      ASSERT_EQ(ParseDecimal(text, decimals), v) << "'" << text << "' with " << int{decimals};
    }
  }
}

// A positive step clamps at the upper limit, a negative or zero one at the lower. So 250 with
// limits 0 and 200 steps down by 5 to 245, not to 200, and a step of 0 lifts -1 to 0 but leaves
// 250 alone.
TEST(TWerte, StepClampsOnlyTowardsTheSideItMoves) {
  const struct {
    std::int32_t value, lower, upper, delta, expected;
  } cases[] = {
      {60, 0, 200, +5, 65},
      {198, 0, 200, +5, 200},
      {200, 0, 200, +5, 200},
      {2, 0, 200, -5, 0},
      {0, 0, 200, -5, 0},
      {250, 0, 200, +5, 200},
      {250, 0, 200, -5, 245},
      {-1, 0, 200, +5, 4},
      {-1, 0, 10000, -1, 0},
      {-1, 0, 200, 0, 0},  // a zero step clamps at the lower limit
      {250, 0, 200, 0, 250},
      {7164, 0, 10000, +1, 7165},
      {10000, 0, 10000, +1, 10000},
      // near the ends of the 32-bit range the sum clamps instead of wrapping
      {kMax - 2, 0, kMax, +5, kMax},
      {kMax, 0, kMax, +5, kMax},
      {kMax - 2, 0, 200, +5, 200},
      {kMax, 0, 200, -5, kMax - 5},
      {kMax, 0, 200, kMax, 200},
      {kMin + 2, kMin, 0, -5, kMin},
      {kMin, kMin, 0, kMin, kMin},
      {-1, 0, 200, kMax, 200},
  };
  for (const auto& c : cases) {
    TWerte werte(c.value, c.lower, c.upper);
    EXPECT_EQ(werte.Step(c.delta), c.expected)
        << "(" << c.value << ", " << c.lower << ", " << c.upper << ") step " << c.delta;
    // Step has to store the value it returns and leave both limits as they were.
    EXPECT_EQ(werte.Value, c.expected);
    EXPECT_EQ(werte.Lower, c.lower);
    EXPECT_EQ(werte.Upper, c.upper);
  }
}

// Whole part and tenth are quotient and remainder by 10, each with its own sign: -15 gives "-1,-5"
// and -5 gives "0,-5". Unlike in FormatDecimal, a zero tenth is written, as in "9,0".
TEST(FormatTenths, WritesOneDecimalAndSignsEachNegativePart) {
  const struct {
    std::int64_t tenths;
    const char* expected;
  } cases[] = {
      {0, "0,0"},
      {90, "9,0"},
      {105, "10,5"},
      {7164, "716,4"},
      {5, "0,5"},
      {-5, "0,-5"},
      {-15, "-1,-5"},
      {-90, "-9,0"},
      {-1656, "-165,-6"},
      {400090, "40009,0"},
      {21474836470, "2147483647,0"},  // whole parts beyond 32 bits are written in full
      {-21474836485, "-2147483648,-5"},
      {std::numeric_limits<std::int64_t>::max(), "922337203685477580,7"},
      {std::numeric_limits<std::int64_t>::min(), "-922337203685477580,-8"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatTenths(c.tenths), c.expected) << c.tenths;
}

}  // namespace
}  // namespace vantrosel
