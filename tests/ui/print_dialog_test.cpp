// The program's real print dialog, driven inside its own modal run: one copy preset, a Help
// button that explains what is printed and leaves the dialog open, and Cancel answering no.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/ui/test_support.h"
#include "ui/Sg/tform1.h"
#include "ui/common/german.h"
#include "ui/common/program_state.h"
#include "ui/common/system_seams.h"

namespace vantrosel {
namespace {

// The production printing, loading the module this build made, as the program does.
class BuiltPrinting final : public SystemPrinting {
 public:
#ifdef VANTROSEL_PRINTING_MODULE_BUILD_DIR
  BuiltPrinting() : SystemPrinting(VANTROSEL_PRINTING_MODULE_BUILD_DIR) {}
#endif
};

struct Seen {
  bool dialogShown = false;
  QString objectName;
  int copies = -1;
  QStringList buttons;
  QString help;
  bool openAfterHelp = false;
};

TEST(PrintDialogTest, PresetsOneCopyExplainsItselfOnHelpAndCancelAnswersNo) {
#ifdef _WIN32
  GTEST_SKIP() << "Qt's print dialog on Windows is the system's own, not a widget to drive";
#endif
  testing::ModalDriver modals(8000);
  // German as the program runs; taken back afterwards for the other tests of this binary.
  const QLocale locale;
  std::unique_ptr<QTranslator> german(InstallGermanQtTranslations(*QCoreApplication::instance()));
  ASSERT_NE(german, nullptr);
  BuiltPrinting printing;
  QPrinter printer;
  printer.setCopyCount(3);  // a count left from elsewhere is reset to one
  Seen seen;

  modals.OnNextModal([&seen, &modals](QWidget* modal) {
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    seen.dialogShown = true;
    seen.objectName = dialog->objectName();
    if (auto* copies = dialog->findChild<QSpinBox*>("copies")) seen.copies = copies->value();
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    for (QAbstractButton* button : buttons->buttons()) seen.buttons << button->text();
    QPushButton* help = buttons->button(QDialogButtonBox::Help);
    ASSERT_NE(help, nullptr);
    // The help box runs modally inside the click; it is answered from there.
    modals.OnNextModal(
        [&seen, dialog, buttons](QWidget* answer) {
          auto* box = qobject_cast<QMessageBox*>(answer);
          ASSERT_NE(box, nullptr);
          seen.help = box->text();
          QTimer::singleShot(0, dialog, [&seen, dialog, buttons] {
            seen.openAfterHelp = dialog->isVisible();
            buttons->button(QDialogButtonBox::Cancel)->click();
          });
          box->buttons().first()->click();
        },
        dialog);
    QTest::mouseClick(help, Qt::LeftButton);
  });

  EXPECT_FALSE(printing.Ask(printer, nullptr));
  ASSERT_TRUE(seen.dialogShown);
  EXPECT_EQ(seen.objectName, "PrintDialog1");
  EXPECT_EQ(seen.copies, 1);
  EXPECT_EQ(printer.copyCount(), 1);
  EXPECT_TRUE(seen.buttons.contains("Hilfe")) << seen.buttons.join(",").toStdString();
  EXPECT_TRUE(seen.help.startsWith("Gedruckt wird das Fenster auf einer Seite"))
      << seen.help.toStdString();
  EXPECT_TRUE(seen.openAfterHelp);
  QCoreApplication::removeTranslator(german.get());
  QLocale::setDefault(locale);
}

// Printing to a file proposes the program's name for it, in the folder Qt's dialog picks.
TEST(PrintDialogTest, PrintingToAFileProposesTheProgramsName) {
#ifdef _WIN32
  GTEST_SKIP() << "Qt's print dialog on Windows is the system's own, not a widget to drive";
#endif
  testing::ModalDriver modals(8000);
  testing::SeamFakes<BuiltPrinting> fakes;
  ProgramState state;
  TForm1 window(state, fakes.seams);
  QString proposed = "<no field>";
  modals.OnNextModal([&proposed](QWidget* modal) {
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    if (auto* file = dialog->findChild<QLineEdit*>("filename")) proposed = file->text();
    dialog->reject();
  });
  testing::Button(window, "SpeedButton2")->click();
  // Qt's folder: the current one when it lies in the home folder, else the home folder.
  const QString home = QDir::homePath(), current = QDir::currentPath();
  const QString folder = current.startsWith(home) ? current : home;
  EXPECT_EQ(QFileInfo(proposed).fileName(), "Vantrosel.pdf") << proposed.toStdString();
  EXPECT_EQ(QFileInfo(proposed).absolutePath(), QFileInfo(folder).absoluteFilePath())
      << proposed.toStdString();
  EXPECT_TRUE(fakes.messages.All().empty());
}

// Windows' own dialog would open nothing at all: a warning with one OK button stands in for it.
TEST(PrintDialogTest, WithoutAPrinterOnWindowsWarnsAndPrintsNothing) {
#ifndef _WIN32
  GTEST_SKIP() << "Qt's own dialog always offers printing to a PDF file";
#endif
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
  testing::ModalDriver modals(8000);
  BuiltPrinting printing;
  QPrinter printer;
  QString text;
  QStringList buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  modals.OnNextModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    text = box->text();
    icon = box->icon();
    for (QAbstractButton* button : box->buttons()) buttons << button->text();
    box->buttons().first()->click();
  });
  EXPECT_FALSE(printing.Ask(printer, nullptr));
  EXPECT_EQ(text, "Es ist kein Drucker installiert.");
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_EQ(buttons, QStringList{"&OK"});
}

// Without its printing module the program says so at each print, names the file it looked
// for, and goes on.
TEST(PrintDialogTest, AMissingPrintingModuleIsReportedAtEachPrint) {
#ifdef _WIN32
  GTEST_SKIP() << "the Windows program has its printing built in";
#endif
  const QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  testing::SeamFakes<> fakes;
  SystemPrinting printing(empty.path().toStdString());
  ProgramState state;
  TForm1 window(state, Seams{fakes.clock, fakes.messages, printing, fakes.places});
  testing::Button(window, "SpeedButton2")->click();
  testing::Button(window, "SpeedButton2")->click();
  const std::string expected =
      "Kann nicht drucken.\nDer Programmteil zum Drucken lässt sich "
      "nicht laden: " +
      empty.path().toStdString() + "/vantrosel-printing.so";
  EXPECT_EQ(fakes.messages.errors, (std::vector<std::string>{expected, expected}));
}

// A module cut short (a copy that ran out of room), or one under another name than the
// program's, is a missing module: reported, never loaded, never the end of the program.
TEST(PrintDialogTest, OnlyTheWholeModuleUnderItsOwnNameIsLoaded) {
#ifndef VANTROSEL_PRINTING_MODULE_BUILD_DIR
  GTEST_SKIP() << "the Windows program has its printing built in";
#else
  const std::string module = testing::ReadFile(
      std::filesystem::path(VANTROSEL_PRINTING_MODULE_BUILD_DIR) / "vantrosel-printing.so");
  ASSERT_GT(module.size(), 64U * 1024);
  for (const auto& [name, bytes] : {std::pair{"vantrosel-printing.so", module.substr(0, 8192)},
                                    std::pair{"libvantrosel-printing.so", module}}) {
    SCOPED_TRACE(std::string(name) + " of " + std::to_string(bytes.size()) + " bytes");
    const testing::ModalDriver driver(3000);  // a module that loads would open the dialog
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    testing::WriteFile(std::filesystem::path(folder.path().toStdString()) / name, bytes);
    testing::SeamFakes<> fakes;
    SystemPrinting printing(folder.path().toStdString());
    ProgramState state;
    TForm1 window(state, Seams{fakes.clock, fakes.messages, printing, fakes.places});
    testing::Button(window, "SpeedButton2")->click();
    EXPECT_EQ(fakes.messages.errors,
              std::vector<std::string>{"Kann nicht drucken.\nDer Programmteil zum Drucken lässt "
                                       "sich nicht laden: " +
                                       folder.path().toStdString() + "/vantrosel-printing.so"});
  }
#endif
}

// A package upgrade renames the new version's module over the old one while the program
// runs; the first print after it must still load the module built with this executable.
TEST(PrintDialogTest, AModuleReplacedAfterTheStartIsNotTheOneLoaded) {
#ifndef VANTROSEL_PRINTING_MODULE_BUILD_DIR
  GTEST_SKIP() << "the Windows program has its printing built in";
#else
  const std::filesystem::path built =
      std::filesystem::path(VANTROSEL_PRINTING_MODULE_BUILD_DIR) / "vantrosel-printing.so";
  const std::string module = testing::ReadFile(built);
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::filesystem::path place = folder.path().toStdString();
  testing::WriteFile(place / "vantrosel-printing.so", module);
  testing::ModalDriver modals(8000);
  testing::SeamFakes<> fakes;
  SystemPrinting printing(place);
  ProgramState state;
  TForm1 window(state, Seams{fakes.clock, fakes.messages, printing, fakes.places});
  // Another version, here one that could not even be loaded, renamed over it as dpkg does.
  testing::WriteFile(place / "new.so", module.substr(0, 8192));
  std::filesystem::rename(place / "new.so", place / "vantrosel-printing.so");
  bool dialogShown = false;
  modals.OnNextModal([&dialogShown](QWidget* modal) {
    dialogShown = qobject_cast<QPrintDialog*>(modal) != nullptr;
    qobject_cast<QDialog*>(modal)->reject();
  });
  testing::Button(window, "SpeedButton2")->click();
  EXPECT_TRUE(dialogShown);
  EXPECT_TRUE(fakes.messages.All().empty());
#endif
}

}  // namespace
}  // namespace vantrosel
