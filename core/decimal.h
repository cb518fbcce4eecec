#pragma once
// Fixed-point input values: integers holding a decimal value times 10^N, written with a
// decimal comma, and the bounded value that the spin buttons step.

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrosel {

// One input value with its limits. Step clamps only on the side it moves towards.
class TWerte {
 public:
  TWerte(std::int32_t value, std::int32_t lower, std::int32_t upper);
  // Adds delta and clamps at Upper (delta > 0) or Lower (delta <= 0); returns the new Value.
  std::int32_t Step(std::int32_t delta);
  // The text of value with 0 or 1 decimals; a zero fraction is left out ("6", "6,5").
  std::string FormatDecimal(std::int32_t value, std::uint8_t decimals) const;
  std::int32_t Value, Lower, Upper;
};

// Reads a decimal-comma text into a fixed-point value with the given decimals;
// -1 for malformed text, 0 for a value beyond 2147483647.
std::int32_t ParseDecimal(std::string_view text, std::uint8_t decimals);
// A count of tenths with exactly one decimal; each non-zero part of a negative value
// carries its own sign ("-1,-5").
std::string FormatTenths(std::int64_t tenths);

}  // namespace vantrosel
