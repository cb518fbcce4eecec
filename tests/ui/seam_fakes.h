#pragma once
// Fakes for the seams every window test hands in: a clock that stands still, recorded message
// boxes, no printing, places in a temporary folder, a watchdog against modal windows that stay
// open; the whole-file helpers come along.

#include <QDateTime>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/whole_file.h"
#include "ui/common/seams.h"

class QWidget;

namespace vantrosel::testing {

class FakeClock final : public Clock {
 public:
  QDateTime now{QDate(1996, 1, 8), QTime(9, 5)};  // Montag, 8. Januar 1996, 9:05
  QDateTime Now() const override { return now; }
};

// Records every box and answers confirmations from a script (OK when the script is empty).
class RecordingMessages final : public Messages {
 public:
  std::vector<std::string> informed, confirmed, errors;
  std::vector<bool> answers;  // for Confirm, first to last
  // Runs while a box is "open", to look at the windows behind it.
  std::function<void(const std::string&)> whileShown;

  void Inform(const QString& text) override;
  bool Confirm(const QString& text) override;
  void Error(const QString& text) override;
  // Every text recorded: informed, then confirmed, then errors.
  std::vector<std::string> All() const;
};

class NoPrinting final : public Printing {
 public:
  bool Ask(QPrinter&, QWidget*) override { return false; }
  bool Print(QPrinter&, QWidget&) override { return false; }
};

// The executable in <tmp>/bin, the folder for bare file names in <tmp>/win.
class TempPlaces final : public Places {
 public:
  TempPlaces();
  std::filesystem::path ExecutablePath() const override { return root_ / "bin" / "vantrosel"; }
  std::filesystem::path WindowsDirectory() const override { return root_ / "win"; }
  std::filesystem::path BesideDirectory() const override { return root_ / "bin"; }
  // The profile file beside the executable, as the loader settles it without a bare file.
  std::filesystem::path BesideFile() const { return BesideDirectory() / "vantrosel.INI"; }
  std::filesystem::path BareFile() const { return WindowsDirectory() / "vantrosel.INI"; }
  std::filesystem::path Root() const { return root_; }

 private:
  QTemporaryDir dir_;
  std::filesystem::path root_;
};

// Fails the test and closes any modal window that stays open longer than it should.
class ModalWatchdog {
 public:
  explicit ModalWatchdog(int milliseconds = 10000);

 private:
  QTimer poll_;
  QWidget* seen_ = nullptr;
  qint64 since_ = 0;
  int limit_;
};

}  // namespace vantrosel::testing
