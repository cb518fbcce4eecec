#pragma once
// Measuring the current on scene: a float timed over a marked distance along the bank gives a
// speed; several throws give the slowest, a typical and the fastest one.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vantrosel {

// The distances a crew can mark off, in whole metres.
inline constexpr std::int64_t kMinThrowMetres = 1;
inline constexpr std::int64_t kMaxThrowMetres = 1000;

// A throw shorter than the stopwatch's first tenth ("0,0 s": a bounced key, a double tap)
// measured no time a speed could be made of; it counts as no throw.
inline constexpr std::int64_t kShortestThrowMilliseconds = 100;

// km/h = 3.6 × metres / seconds, in tenths of a km/h and rounded half up, exactly in integers;
// nullopt for a time of 0 ms or less or a distance outside 0 to 10^12 m.
std::optional<std::int64_t> ThrowSpeedTenths(std::int64_t metres, std::int64_t milliseconds);

struct CurrentSummary {
  std::int64_t Slowest = 0, Mean = 0, Fastest = 0;  // tenths of a km/h
};
// The slowest, the mean (rounded half up to tenths) and the fastest of non-negative speeds in
// tenths; nullopt for none.
std::optional<CurrentSummary> SummariseThrows(std::span<const std::int64_t> speedTenths);

// A stopwatch time in seconds with one decimal ("14,3 s"): the tenths that have fully passed,
// as a stopwatch shows them, never a tenth ahead.
std::string FormatThrowTime(std::int64_t milliseconds);
// A speed in tenths of a km/h with its unit ("2,5 km/h").
std::string FormatThrowSpeed(std::int64_t tenths);

}  // namespace vantrosel
