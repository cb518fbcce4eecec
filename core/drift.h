#pragma once
// The drift computation: elapsed time and, per flow speed, distance and river kilometre.

#include <array>
#include <cstdint>
#include <string>

namespace vantrosel {

struct DriftInputs {
  std::int32_t StartMinutes = 0, NowMinutes = 0, FixedMinutes = 0;
  std::int32_t AddedMinutes = 0;  // the full value: no 16-bit wrap
  bool UseNow = false;
  std::int32_t StartPlace = 0, SpeedNormal = 0, SpeedMin = 0, SpeedMax = 0;
};

struct DriftRow {
  std::int64_t Distance = 0, Position = 0;
  std::string DistanceText, PositionText;
};

struct DriftResult {
  std::int64_t ElapsedMinutes = 0;
  std::string ElapsedText;
  std::array<DriftRow, 3> Rows;
};

DriftResult ComputeDrift(DriftInputs inputs);  // Rows: expected, minimum, maximum

}  // namespace vantrosel
