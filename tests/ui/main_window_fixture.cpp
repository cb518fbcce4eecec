/*
 * Builds the main window on faked seams and lets tests reach its widgets by object name. Start
 * creates the form from the shared state and attaches the scripted dialog, so it must run before
 * any lookup, since those dereference the form. A print passes through Ask, which points the
 * printer at the PDF, and then Print.
 */
#include "tests/ui/main_window_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "ui/common/spin_button.h"
#include "ui/common/window_printing.h"

namespace vantrosel::main_window_testing {

std::shared_ptr<QPrinter> PdfPrinting::NewPrinter(QString*) {
  return std::make_shared<QPrinter>(QPrinter::HighResolution);
}

// Count and printer are recorded before the answer, so a cancelled dialog shows up too. The path
// is read here, so SetPdf must come before the print is asked for.
bool PdfPrinting::Ask(QPrinter& printer, QWidget*) {
  ++asked;
  printersAsked.push_back(&printer);
  if (!confirm) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf_.string()));
  return true;
}

// Counted before the attempt, so a print that fails also counts.
bool PdfPrinting::Print(QPrinter& printer, QWidget& clientArea) {
  ++printed;
  return PrintClientArea(printer, clientArea);
}

// Mode, names and choice are recorded before the script runs, as it may change the state.
void ScriptedProfileDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ++shown;
  modes.push_back(state_.ProfileDialogMode);
  namesSeen.push_back(state_.ProfileNames);
  chosenSeen.push_back(state_.ChosenProfileName);
  // Answers from the modal run's own event loop, as a user would.
  QTimer::singleShot(0, this, [this] { done(script(state_)); });
}

MainWindowTest::MainWindowTest() { printing.SetPdf(places.Root() / "print.pdf"); }

MainWindowTest::~MainWindowTest() = default;

void MainWindowTest::Start(bool shown) {
  form = std::make_unique<TForm1>(state, seams);
  form->SetProfileDialog(&dialog);
  if (shown) {
    form->show();
    form->activateWindow();
    // A failed assertion leaves only Start; the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
}

QLineEdit* MainWindowTest::Edit(const char* name) const {
  return testing::Child<QLineEdit>(*form, name);
}

QLabel* MainWindowTest::Label(const char* name) const {
  return testing::Child<QLabel>(*form, name);
}

QRadioButton* MainWindowTest::Radio(const char* name) const {
  return testing::Child<QRadioButton>(*form, name);
}

SpinButton* MainWindowTest::Spin(const char* name) const {
  return testing::Child<SpinButton>(*form, name);
}

QAbstractButton* MainWindowTest::Tool(const char* name) const {
  return testing::Child<QAbstractButton>(*form, name);
}

QString MainWindowTest::Text(const char* labelName) const { return Label(labelName)->text(); }

// The speeds come in the order expected, minimum, maximum, so index 3 is the minimum's distance.
std::vector<std::string> MainWindowTest::Results() const {
  std::vector<std::string> texts;
  for (const char* name :
       {"Label12", "Label10", "Label11", "Label19", "Label20", "Label22", "Label23"}) {
    texts.push_back(Text(name).toStdString());
  }
  return texts;
}

void MainWindowTest::Paste(const char* field, const QString& text) { Edit(field)->setText(text); }

void MainWindowTest::Type(const char* field, const QString& text) {
  testing::Type(*Edit(field), text);
}

}  // namespace vantrosel::main_window_testing
