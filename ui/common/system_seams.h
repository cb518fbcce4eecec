#pragma once
// The production seams: the system clock, Qt message boxes, the print dialog and the places
// of the running executable.

#include "ui/common/seams.h"

namespace vantrosel {

class SystemClock final : public Clock {
 public:
  QDateTime Now() const override;
};

class SystemPlaces final : public Places {
 public:
  std::filesystem::path ExecutablePath() const override;
  std::filesystem::path WindowsDirectory() const override;
  std::filesystem::path BesideDirectory() const override;
};

}  // namespace vantrosel
