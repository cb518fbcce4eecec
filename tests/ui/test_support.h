#pragma once
// What every window test shares: the four seam fakes in one struct, one driver for real modal
// runs, a user's clicks and keys, and the worked example's "Rhein" profile. The whole-file
// helpers and the row names come along.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QPrinter>
#include <QRect>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/row_names.h"
#include "tests/support/whole_file.h"
#include "ui/common/seams.h"

class QAbstractButton;
class QDialog;
class QLineEdit;
class QListWidget;

// Failures show a text as text ("Editl"), not as the bytes of the object.
void PrintTo(const QString& text, std::ostream* out);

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
  std::shared_ptr<QPrinter> NewPrinter(QString*) override { return std::make_shared<QPrinter>(); }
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

// The four seams a window is handed, faked; a fixture derives from it to use them by name.
// The main-window tests print into a PDF, the others not at all.
template <class PrintingFake = NoPrinting>
struct SeamFakes {
  FakeClock clock;
  RecordingMessages messages;
  PrintingFake printing;
  TempPlaces places;
  Seams seams{clock, messages, printing, places};
};

// Drives real modal runs: each action runs from the event loop once the modal window it waits
// for is up. A modal window that stays open longer than the limit fails the test and is
// closed, so that no run hangs.
class ModalDriver {
 public:
  explicit ModalDriver(int stuckMilliseconds = 10000);
  ~ModalDriver();
  ModalDriver(const ModalDriver&) = delete;
  ModalDriver& operator=(const ModalDriver&) = delete;

  // Runs action on the active modal window as soon as it is one other than `current`.
  void OnNextModal(std::function<void(QWidget*)> action, const QWidget* current = nullptr);
  // Shows dialog modally and runs action inside the run; returns exec()'s result.
  int Run(QDialog& dialog, std::function<void()> action);

 private:
  std::vector<std::unique_ptr<QTimer>> polls_;
  QTimer watchdog_;
  QWidget* seen_ = nullptr;
  qint64 since_ = 0;
  int limit_;
};

// Ends the test at once, failed at the caller's line and naming the control it looked for:
// going on would only dereference null. In the test's own code the next test still runs; inside
// an event loop (a modal run), where unwinding would cross Qt, the process ends.
[[noreturn]] void MissingControl(const char* name, const char* file, int line);

// The window's child of this type and name; a missing one ends the test with its name.
template <class T>
T* Child(const QWidget& window, const char* name, const char* file = __builtin_FILE(),
         int line = __builtin_LINE()) {
  auto* child = window.findChild<T*>(name);
  if (child == nullptr) MissingControl(name, file, line);
  return child;
}
QAbstractButton* Button(QWidget& window, const char* name, const char* file = __builtin_FILE(),
                        int line = __builtin_LINE());

// Where a control stands as designed, relative to its parent. A width of 0 marks a label
// that fits its text: only its left and top edge are the design's.
struct Place {
  const char* name;
  QRect geometry;
};
// The one check of places for every window: each control of the table where it belongs.
void ExpectPlaces(const QWidget& window, const std::vector<Place>& places);
// Selects the entry with this text by a mouse click, as a user does.
void ClickEntry(QListWidget& list, const QString& text);
std::vector<std::string> Entries(const QListWidget& list);
// Types text key by key as a user does; characters outside ASCII arrive as their text, as
// from a keyboard layout that has them.
void TypeText(QWidget& widget, const QString& text);
// Replaces a field's text as a user does: select all, then type the new text (or delete).
void Type(QLineEdit& edit, const QString& text);

// How plainly each control that Tab reaches in `window` shows that it has the focus, from the
// window's focus widget on, once round: the largest contrast between a pixel of the control
// (with two pixels around it) as the window shows it with the focus there and once Tab has
// taken the focus on. A sighted keyboard user needs 3:1 (WCAG's focus appearance).
struct FocusShown {
  std::string control;
  double contrast;
};
std::vector<FocusShown> FocusShownAlongTab(QWidget& window);

// The worked example saved as "Rhein": "fest" at 14:30, on Monday, 8 January 1996, 14:42.
inline const std::string kRheinSection =
    "[Rhein]\nNormal=6,5\nMin=3\nMax=7\nVon wo=716,4\nOffset=10\nVorgabezeit=14:30\n"
    "Von Zeit=12:15\nJetzt=0\nFest=1\nDatum=Montag, 8. Januar 1996\nZeit=14:42\n";

}  // namespace vantrosel::testing
