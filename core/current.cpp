#include "core/current.h"

#include <algorithm>

#include "core/decimal.h"

namespace vantrosel {
namespace {

// The quotient of two non-negative numbers, rounded half up, without an intermediate that could
// leave 64 bits: the remainder decides.
std::int64_t DivideRoundingHalfUp(std::int64_t dividend, std::int64_t divisor) {
  const std::int64_t quotient = dividend / divisor;
  const std::int64_t remainder = dividend % divisor;
  return remainder >= divisor - remainder ? quotient + 1 : quotient;
}

// 36000 × metres stays far inside 64 bits up to here.
constexpr std::int64_t kLargestMetres = 1'000'000'000'000;

}  // namespace

std::optional<std::int64_t> ThrowSpeedTenths(std::int64_t metres, std::int64_t milliseconds) {
  if (milliseconds <= 0 || metres < 0 || metres > kLargestMetres) return std::nullopt;
  // tenths of a km/h = 10 × 3.6 × metres / (milliseconds / 1000) = 36000 × metres / milliseconds
  return DivideRoundingHalfUp(36000 * metres, milliseconds);
}

std::optional<CurrentSummary> SummariseThrows(std::span<const std::int64_t> speedTenths) {
  if (speedTenths.empty()) return std::nullopt;
  const auto [slowest, fastest] = std::minmax_element(speedTenths.begin(), speedTenths.end());
  // The sum as quotient and remainder of the count, so that no sum of large speeds overflows.
  const auto count = static_cast<std::int64_t>(speedTenths.size());
  std::int64_t quotient = 0, remainder = 0;
  for (const std::int64_t speed : speedTenths) {
    quotient += speed / count;
    remainder += speed % count;
    if (remainder >= count) {
      ++quotient;
      remainder -= count;
    }
  }
  const std::int64_t mean = remainder >= count - remainder ? quotient + 1 : quotient;
  return CurrentSummary{*slowest, mean, *fastest};
}

std::string FormatThrowTime(std::int64_t milliseconds) {
  return FormatTenths(std::max<std::int64_t>(milliseconds, 0) / 100) + " s";
}

std::string FormatThrowSpeed(std::int64_t tenths) { return FormatTenths(tenths) + " km/h"; }

}  // namespace vantrosel
