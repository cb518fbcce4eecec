#pragma once
// What the main-window tests share: seams for tests (a clock that stands still, recorded
// message boxes, printing into a PDF, places in a temporary folder), a profile dialog that
// answers by script, a watchdog against hanging modal runs, and the window under test.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Sg/tform1.h"
#include "ui/common/program_state.h"
#include "ui/common/seams.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QAbstractButton;

namespace vantrosel {
class SpinButton;
}

namespace vantrosel::main_window_testing {

class FakeClock final : public Clock {
 public:
  QDateTime now{QDate(1996, 1, 8), QTime(9, 5)};  // Montag, 8. Januar 1996, 9:05
  QDateTime Now() const override { return now; }
};

// Records every box; Confirm answers from the script (OK when it is empty).
class RecordingMessages final : public Messages {
 public:
  std::vector<std::string> informed, confirmed, errors;
  std::vector<bool> confirmAnswers;
  void Inform(const QString& text) override { informed.push_back(text.toStdString()); }
  bool Confirm(const QString& text) override;
  void Error(const QString& text) override { errors.push_back(text.toStdString()); }
};

// The print dialog answers by script; a confirmed print goes into a PDF file.
class PdfPrinting final : public Printing {
 public:
  explicit PdfPrinting(std::filesystem::path pdf) : pdf_(std::move(pdf)) {}
  bool confirm = true;
  int asked = 0, printed = 0;
  std::vector<const QPrinter*> printersAsked;
  bool Ask(QPrinter& printer, QWidget* parent) override;
  void Print(QPrinter& printer, QWidget& clientArea) override;
  const std::filesystem::path& Pdf() const { return pdf_; }

 private:
  std::filesystem::path pdf_;
};

// The executable in <tmp>/bin, the folder for bare file names in <tmp>/win.
class TempPlaces final : public Places {
 public:
  TempPlaces();
  std::filesystem::path ExecutablePath() const override { return root_ / "bin" / "vantrosel"; }
  std::filesystem::path WindowsDirectory() const override { return root_ / "win"; }
  std::filesystem::path BesideDirectory() const override { return root_ / "bin"; }
  std::filesystem::path BesideFile() const { return BesideDirectory() / "vantrosel.INI"; }
  std::filesystem::path BareFile() const { return WindowsDirectory() / "vantrosel.INI"; }
  std::filesystem::path Root() const { return root_; }

 private:
  QTemporaryDir dir_;
  std::filesystem::path root_;
};

// A profile dialog that, once shown modally, records what it was given, runs its script
// on the program state and ends with the script's result (1 OK, 2 Cancel).
class ScriptedProfileDialog final : public QDialog {
 public:
  explicit ScriptedProfileDialog(ProgramState& state) : state_(state) {}
  std::function<int(ProgramState&)> script = [](ProgramState&) { return 2; };
  int shown = 0;
  std::vector<int> modes;
  std::vector<std::vector<std::string>> namesSeen;
  std::vector<std::string> chosenSeen;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  ProgramState& state_;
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

void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest();
  ~MainWindowTest() override;

  // Creates the window as the program does (FormCreate included); shown: also shows it
  // and waits until it is active, for tests of the focus.
  void Start(bool shown = false);

  QLineEdit* Edit(const char* name) const;
  QLabel* Label(const char* name) const;
  QRadioButton* Radio(const char* name) const;
  SpinButton* Spin(const char* name) const;
  QAbstractButton* Tool(const char* name) const;
  QString Text(const char* labelName) const;
  // The seven result labels: elapsed, then distance and position per speed.
  std::vector<std::string> Results() const;
  // Replaces the whole text of a field, as a paste does: one change.
  void Paste(const char* field, const QString& text);
  // Types text key by key after selecting all of the field's text.
  void Type(const char* field, const QString& text);

  FakeClock clock;
  RecordingMessages messages;
  TempPlaces places;
  PdfPrinting printing{places.Root() / "print.pdf"};
  Seams seams{clock, messages, printing, places};
  ProgramState state;
  ScriptedProfileDialog dialog{state};
  std::unique_ptr<TForm1> form;
  ModalWatchdog watchdog;
};

}  // namespace vantrosel::main_window_testing
