#pragma once
// When the drifting object reaches a river kilometre downstream, per flow speed, and the texts
// the arrival window shows for it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/drift.h"

namespace vantrosel {

// The first elapsed minute at which ComputeDrift shows a position at or past target (tenths of
// a km) for this speed; none when the object never gets there: no flow (speed <= 0) or a target
// upstream of the start place. Positions are truncated toward zero, so a target at the start
// place itself is shown already a few minutes before the start while the speed is below
// 6 km/h; the answer follows the window, not the closed formula.
std::optional<std::int64_t> ArrivalMinute(std::int32_t startPlace, std::int32_t speed,
                                          std::int32_t target);

// ArrivalMinute for the expected, the minimum and the maximum speed, in that order.
std::array<std::optional<std::int64_t>, 3> ComputeArrival(const DriftInputs& inputs,
                                                          std::int32_t target);

// The clock time the elapsed minutes run to: the clock for "jetzt", the fixed time for "fest".
std::int32_t EndMinutes(const DriftInputs& inputs);

// The text for one speed, from its arrival minute, the elapsed minutes now and the clock time
// (minutes since midnight) they run to: "14:35 (noch 1:20)" with " (+1 Tag)", " (+2 Tage)" after
// the time when it lies past midnight, "vorbei seit 0:25" once reached, "nie" without arrival.
// The elapsed minutes include the added minutes, which only move the start back in time, so
// the arrival lies E - N minutes after the end time whatever they are.
std::string ArrivalText(std::optional<std::int64_t> arrival, std::int64_t elapsed,
                        std::int32_t endMinutes);

}  // namespace vantrosel
