#pragma once
// The production seams: the system clock, Qt message boxes, the print dialog and the places
// of the running executable.

#include "ui/common/seams.h"

namespace vantrosel {

class SystemClock final : public Clock {
 public:
  QDateTime Now() const override;
};

// std::chrono::steady_clock, which the system time never sets.
class SystemMonotonicClock final : public MonotonicClock {
 public:
  std::int64_t Milliseconds() const override;
};

// Message boxes centred on the screen, titled with the executable's file name.
class SystemMessages final : public Messages {
 public:
  void Inform(const QString& text) override;
  bool Confirm(const QString& text) override;
  void Error(const QString& text) override;
};

// Qt's print dialog and the window printed at its physical size, at the printer's resolution.
class SystemPrinting final : public Printing {
 public:
  bool Ask(QPrinter& printer, QWidget* parent) override;
  bool Print(QPrinter& printer, QWidget& clientArea) override;
};

class SystemPlaces final : public Places {
 public:
  std::filesystem::path ExecutablePath() const override;
  std::filesystem::path WindowsDirectory() const override;
  std::filesystem::path BesideDirectory() const override;
};

// The title of every message box: the executable's file name with its extension.
QString MessageBoxTitle();

}  // namespace vantrosel
