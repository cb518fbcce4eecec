#pragma once
// What the main-window tests share beyond the common window-test support: printing into a
// PDF, a profile dialog that answers by script, and the window under test.

#include <gtest/gtest.h>

#include <QDialog>
#include <QList>
#include <QSize>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui/test_support.h"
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

using testing::ExpectPlaces;
using testing::ReadFile;
using testing::WriteFile;

// The window icon's sizes: the ones a window manager draws.
inline const QList<QSize> kProgramIconSizes{{16, 16}, {32, 32}, {48, 48}, {64, 64}};

// The print dialog answers by script; a confirmed print goes into a PDF file.
class PdfPrinting final : public Printing {
 public:
  bool confirm = true;
  int asked = 0, printed = 0;
  std::vector<const QPrinter*> printersAsked;
  std::shared_ptr<QPrinter> NewPrinter(QString* whyNot) override;
  bool Ask(QPrinter& printer, QWidget* parent) override;
  bool Print(QPrinter& printer, QWidget& clientArea) override;
  // Where the next print goes.
  void SetPdf(std::filesystem::path pdf) { pdf_ = std::move(pdf); }
  const std::filesystem::path& Pdf() const { return pdf_; }

 private:
  std::filesystem::path pdf_;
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

class MainWindowTest : public ::testing::Test, protected testing::SeamFakes<PdfPrinting> {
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

  ProgramState state;
  ScriptedProfileDialog dialog{state};
  std::unique_ptr<TForm1> form;
  testing::ModalDriver modals;
};

}  // namespace vantrosel::main_window_testing
