// The main window from the keyboard and through a screen reader: shortcuts, Alt with a
// letter, and what Qt's accessibility interface tells of roles, names, values and relations.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <tuple>

#include "tests/ui/main_window_fixture.h"

namespace vantrosel::main_window_testing {
namespace {

const std::string kTwoProfiles =
    "[Profile]\nDefault=1\nRhein=1\n\n[Default]\nNormal=5\n\n[Rhein]\nNormal=4\n";

TEST_F(MainWindowTest, CtrlWithPOSOrQDoesWhatItsToolButtonDoes) {
  const std::tuple<Qt::Key, const char*, const char*> cases[] = {
      {Qt::Key_P, "SpeedButton2", "Strg+P"},
      {Qt::Key_O, "SpeedButton4", "Strg+O"},
      {Qt::Key_S, "SpeedButton3", "Strg+S"},
      {Qt::Key_Q, "SpeedButton1", "Strg+Q"}};
  for (const auto& [key, button, named] : cases) {
    SCOPED_TRACE(button);
    // What a click or a key leaves behind: prints asked for, profile dialogs shown in which
    // mode, and whether the window is still open.
    auto outcome = [&, key = key, button = button](bool byKey) {
      form.reset();
      printing.asked = 0;
      dialog.modes.clear();
      WriteFile(places.BesideFile(), kTwoProfiles);
      Start(true);
      if (byKey) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
      } else {
        QTest::mouseClick(Tool(button), Qt::LeftButton);
      }
      return std::tuple(printing.asked, dialog.modes, form->isVisible(), Edit("editzeit")->text());
    };
    const auto byButton = outcome(false);
    EXPECT_NE(byButton, std::tuple(0, std::vector<int>{}, true, QString("9:05")));
    EXPECT_EQ(outcome(true), byButton);
    EXPECT_TRUE(Tool(button)->accessibleDescription().contains(named));
  }
  EXPECT_EQ(Tool("SpeedButton2")->toolTip(), "Drucken");
  EXPECT_EQ(Tool("SpeedButton1")->toolTip(), "nach Hause");
}

TEST_F(MainWindowTest, AltWithALetterOrDigitNeverTypesIntoAnEdit) {
  Start(true);
  for (const char* field : {"editzeit", "editwo", "editnorm", "editmin", "editmax", "Edit1"}) {
    SCOPED_TRACE(field);
    QLineEdit* edit = Edit(field);
    edit->setFocus();
    const QString before = edit->text();
    for (const Qt::Key key : {Qt::Key_U, Qt::Key_5, Qt::Key_Comma}) {
      QTest::keyClick(edit, key, Qt::AltModifier);
    }
    EXPECT_EQ(edit->text(), before);
  }
  EXPECT_TRUE(messages.informed.empty());
  // Without Alt the same keys type as ever.
  Type("editnorm", "5");
  QTest::keyClick(Edit("editnorm"), Qt::Key_Comma);
  QTest::keyClick(Edit("editnorm"), Qt::Key_5);
  EXPECT_EQ(Edit("editnorm")->text(), "5,5");
  EXPECT_EQ(state.DriftInputs.SpeedNormal, 55);
}

}  // namespace
}  // namespace vantrosel::main_window_testing
