#pragma once
// What the windows get handed instead of reaching for the world: the clock, message boxes,
// printing and the places of the executable and the profile file. Production versions are
// in system_seams.h; tests hand in their own.

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <memory>

class QPrinter;
class QWidget;

namespace vantrosel {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime Now() const = 0;  // current local date and time
};

// A clock that only runs forward, for timing: a change of the system time does not move it.
class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual std::int64_t Milliseconds() const = 0;  // from an arbitrary but fixed origin
};
// The system's steady clock, which every window times with unless handed another.
MonotonicClock& SteadyClock();

class Messages {
 public:
  virtual ~Messages() = default;
  // Plain modal box: the text, one "&OK" button, no icon, the executable's file name as title.
  virtual void Inform(const QString& text) = 0;
  // Confirmation with OK and Cancel; true for OK (Cancel and closing the box give false).
  virtual bool Confirm(const QString& text) = 0;
  // The standard error box: stop icon, the text, same title as the other boxes.
  virtual void Error(const QString& text) = 0;
};

class Printing {
 public:
  virtual ~Printing() = default;
  // A printer at the printer's resolution, which the window keeps for its next prints, so
  // that they start with the choices made last. Null when printing cannot start; whyNot, when
  // given, then says why, in German.
  virtual std::shared_ptr<QPrinter> NewPrinter(QString* whyNot) = 0;
  // Shows the print dialog for printer; true when the user confirmed.
  virtual bool Ask(QPrinter& printer, QWidget* parent) = 0;
  // Prints the client area on one page, scaled to its physical size on screen; false when
  // the printer could not be started, so that the user is told.
  virtual bool Print(QPrinter& printer, QWidget& clientArea) = 0;
};

class Places {
 public:
  virtual ~Places() = default;
  virtual std::filesystem::path ExecutablePath() const = 0;
  // The directory that plays the part of the Windows directory (where a bare name resolves).
  virtual std::filesystem::path WindowsDirectory() const = 0;
  // Where the profile file "beside the executable" lies: the executable's directory for a
  // portable copy, a writable directory of the user's for an installed one.
  virtual std::filesystem::path BesideDirectory() const = 0;
};

struct Seams {
  Clock& clock;
  Messages& messages;
  Printing& printing;
  Places& places;
  MonotonicClock& stopwatch = SteadyClock();
};

}  // namespace vantrosel
