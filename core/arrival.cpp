#include "core/arrival.h"

#include "core/calendar_text.h"
#include "core/clock_time.h"

namespace vantrosel {
namespace {

constexpr std::int64_t kMinutesPerDay = 24 * 60;

// Floor division for a positive divisor.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

std::optional<std::int64_t> ArrivalMinute(std::int32_t startPlace, std::int32_t speed,
                                          std::int32_t target) {
  if (speed <= 0 || target < startPlace) return std::nullopt;
  const std::int64_t way = std::int64_t{target} - startPlace;
  // Past the start the shown distance is floor(speed * E / 60), so the first E with
  // speed * E >= 60 * way is the ceiling of the quotient.
  if (way > 0) return (60 * way + speed - 1) / speed;
  // At the start place: before the start the distance is truncated toward zero and stays 0
  // while speed * |E| < 60.
  return -(59 / std::int64_t{speed});
}

std::array<std::optional<std::int64_t>, 3> ComputeArrival(const DriftInputs& inputs,
                                                          std::int32_t target) {
  return {ArrivalMinute(inputs.StartPlace, inputs.SpeedNormal, target),
          ArrivalMinute(inputs.StartPlace, inputs.SpeedMin, target),
          ArrivalMinute(inputs.StartPlace, inputs.SpeedMax, target)};
}

std::int32_t EndMinutes(const DriftInputs& inputs) {
  return inputs.UseNow ? inputs.NowMinutes : inputs.FixedMinutes;
}

std::string ArrivalText(std::optional<std::int64_t> arrival, std::int64_t elapsed,
                        std::int32_t endMinutes) {
  if (!arrival) return "nie";
  const std::int64_t left = *arrival - elapsed;
  if (left <= 0) return "vorbei seit " + FormatElapsed(-left);
  const std::int64_t at = std::int64_t{endMinutes} + left;
  const std::int64_t days = FloorDiv(at, kMinutesPerDay);
  const std::int64_t ofDay = at - days * kMinutesPerDay;
  std::string text = FormatClockTime(static_cast<int>(ofDay / 60), static_cast<int>(ofDay % 60));
  if (days == 1) {
    text += " (+1 Tag)";
  } else if (days != 0) {
    text += " (+" + std::to_string(days) + " Tage)";
  }
  return text + " (noch " + FormatElapsed(left) + ")";
}

}  // namespace vantrosel
