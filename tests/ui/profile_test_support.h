#pragma once
// What the profile dialog, viewer and flow tests share: fakes for the seams, a temporary
// place for the profile file, and a driver for real modal runs with a watchdog.

#include <QDateTime>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/common/seams.h"

class QListWidget;
class QAbstractButton;

namespace vantrosel::testing {

class FakeClock final : public Clock {
 public:
  // A Thursday in September, a minute before midnight.
  QDateTime now{QDate(1996, 9, 12), QTime(23, 59)};
  QDateTime Now() const override { return now; }
};

// Records every box and answers confirmations from a script (OK when the script is empty).
class RecordingMessages final : public Messages {
 public:
  std::vector<std::string> informed, confirmed, errors;
  std::vector<bool> answers;
  // Runs while a box is "open", to look at the windows behind it.
  std::function<void(const std::string&)> whileShown;

  void Inform(const QString& text) override;
  bool Confirm(const QString& text) override;
  void Error(const QString& text) override;
  std::vector<std::string> All() const;
};

class NoPrinting final : public Printing {
 public:
  bool Ask(QPrinter&, QWidget*) override { return false; }
  void Print(QPrinter&, QWidget&) override {}
};

// An executable in <tmp>/bin, the directory for bare names in <tmp>/win.
class TempPlaces final : public Places {
 public:
  TempPlaces();
  std::filesystem::path ExecutablePath() const override { return root_ / "bin" / "vantrosel"; }
  std::filesystem::path WindowsDirectory() const override { return root_ / "win"; }
  std::filesystem::path BesideDirectory() const override { return root_ / "bin"; }
  // The profile file beside the executable, as the loader settles it without a bare file.
  std::filesystem::path BesideFile() const { return BesideDirectory() / "vantrosel.INI"; }

 private:
  QTemporaryDir dir_;
  std::filesystem::path root_;
};

// Drives real modal runs: each action runs from the event loop once the modal window it
// waits for is active. A watchdog fails the test and closes every modal window instead of
// letting a run hang.
class ModalScript {
 public:
  explicit ModalScript(int watchdogMilliseconds = 15000);
  ~ModalScript();
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  // Runs action on the active modal window as soon as it is one other than `current`.
  void OnNextModal(std::function<void(QWidget*)> action, const QWidget* current = nullptr);
  // Shows dialog modally and runs action inside the run; returns exec()'s result.
  int Run(QDialog& dialog, std::function<void()> action);

 private:
  std::vector<std::unique_ptr<QTimer>> polls_;
  QTimer watchdog_;
};

// Whole-file helpers for fixtures: bytes in, bytes out.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);

QAbstractButton* Button(QWidget& window, const char* name);
// Selects the entry with this text by a mouse click, as a user does.
void ClickEntry(QListWidget& list, const QString& text);
std::vector<std::string> Entries(const QListWidget& list);
// Types text key by key as a user does; characters outside ASCII arrive as their text, as
// from a keyboard layout that has them.
void TypeText(QWidget& widget, const QString& text);

}  // namespace vantrosel::testing
