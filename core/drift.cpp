#include "core/drift.h"

#include "core/clock_time.h"
#include "core/decimal.h"

namespace vantrosel {
namespace {

// speed * minutes / 60, truncated toward zero, without an intermediate that could overflow:
// minutes = 60q + r with q and r of the same sign, so the product splits exactly.
std::int64_t DistanceTenths(std::int32_t speed, std::int64_t minutes) {
  const std::int64_t q = minutes / 60;
  const std::int64_t r = minutes % 60;
  return std::int64_t{speed} * q + (std::int64_t{speed} * r) / 60;
}

}  // namespace

DriftResult ComputeDrift(DriftInputs inputs) {
  DriftResult result;
  const std::int32_t end = inputs.UseNow ? inputs.NowMinutes : inputs.FixedMinutes;
  result.ElapsedMinutes =
      std::int64_t{end} - std::int64_t{inputs.StartMinutes} + std::int64_t{inputs.AddedMinutes};
  result.ElapsedText = FormatElapsed(result.ElapsedMinutes);
  const std::int32_t speeds[3] = {inputs.SpeedNormal, inputs.SpeedMin, inputs.SpeedMax};
  for (std::size_t i = 0; i < 3; ++i) {
    DriftRow& row = result.Rows[i];
    row.Distance = DistanceTenths(speeds[i], result.ElapsedMinutes);
    row.DistanceText = FormatTenths(row.Distance);
    row.Position = row.Distance + inputs.StartPlace;
    row.PositionText = FormatTenths(row.Position);
  }
  return result;
}

}  // namespace vantrosel
