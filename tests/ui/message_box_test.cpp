// The program's real message boxes, driven inside their own modal runs.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "tests/ui/main_window_fixture.h"
#include "ui/common/system_seams.h"

namespace vantrosel::main_window_testing {
namespace {

struct Seen {
  bool shown = false;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title, text;
  QStringList buttons;
  QPoint centre, screenCentre;
  QList<QSize> windowIconSizes;
  QString description;             // what a screen reader reads for the box
  bool labelTiedToButton = false;  // so that it reads the text only once
  int width = 0, titleRoom = 0;    // the title beside a frame's icon and buttons
};

// What the box showed once it was up.
void Look(Seen& seen, QMessageBox& box) {
  seen.shown = true;
  seen.icon = box.icon();
  seen.title = box.windowTitle();
  seen.text = box.text();
  for (QAbstractButton* button : box.buttons()) seen.buttons << button->text();
  seen.centre = box.frameGeometry().center();
  seen.screenCentre = box.screen()->geometry().center();
  seen.windowIconSizes = box.windowIcon().availableSizes();
  QFont titleFont = box.font();
  titleFont.setBold(true);
  const QFontMetrics title(titleFont);
  seen.width = box.width();
  seen.titleRoom = title.horizontalAdvance(box.windowTitle()) + 8 * title.height();
  seen.description = QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Description);
  if (auto* label = box.findChild<QLabel*>("qt_msgbox_label")) {
    const auto relations =
        QAccessible::queryAccessibleInterface(label)->relations(QAccessible::Labelled);
    seen.labelTiedToButton =
        relations.size() == 1 && relations.front().first->object() == box.defaultButton();
  }
}

// Matches the whole label, mnemonic ampersand included: "&OK" finds the button, "OK" would not. A
// label that is not there is recorded as a failure and leaves the box open.
void Press(QMessageBox& box, const QString& text) {
  for (QAbstractButton* button : box.buttons()) {
    if (button->text() == text) {
      QTest::mouseClick(button, Qt::LeftButton);
      return;
    }
  }
  ADD_FAILURE() << "no button " << text.toStdString();
}

// Two pixels are allowed for across and down together, since halving odd sizes rounds: an offset
// of (1,1) passes, (2,1) does not.
void ExpectCentred(const Seen& seen) {
  EXPECT_LE((seen.centre - seen.screenCentre).manhattanLength(), 2)
      << seen.centre.x() << "," << seen.centre.y();
}

class MessageBoxTest : public ::testing::Test {
 protected:
  // Looks at the box once it is up, then lets `answer` close it; the driver guards the run.
  void AnswerTheBox(Seen& seen, std::function<void(QMessageBox&)> answer) {
    // The handler refers to the caller's Seen, which must therefore outlive the modal run.
    modals.OnNextModal([&seen, answer = std::move(answer)](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      // A fatal assertion in a lambda leaves only the lambda. The test body goes on, finds shown
      // still false and stops at its own ASSERT_TRUE.
      ASSERT_NE(box, nullptr) << modal->metaObject()->className();
      Look(seen, *box);
      answer(*box);
    });
  }

  SystemMessages messages;
  testing::ModalDriver modals{5000};
  const QString title = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
};

TEST_F(MessageBoxTest, ThePlainBoxShowsTheTextWithOneOkButtonNoIconAndTheProgramsName) {
  Seen seen;
  AnswerTheBox(seen, [](QMessageBox& box) { Press(box, "&OK"); });
  messages.Inform("falscher Wert");
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.text, "falscher Wert");
  EXPECT_EQ(seen.buttons, QStringList{"&OK"});
  EXPECT_EQ(seen.title, title);
  ExpectCentred(seen);
  EXPECT_EQ(seen.description, "falscher Wert");
  EXPECT_TRUE(seen.labelTiedToButton);
  EXPECT_GE(seen.width, seen.titleRoom);  // the short text's box is still wide enough
}

TEST_F(MessageBoxTest, TheErrorBoxShowsTheStopIcon) {
  Seen seen;
  AnswerTheBox(seen, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
  messages.Error("Kann nicht nach /x/vantrosel.INI schreiben.");
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.text, "Kann nicht nach /x/vantrosel.INI schreiben.");
  EXPECT_EQ(seen.buttons, QStringList{"&OK"});
  EXPECT_EQ(seen.title, title);
  ExpectCentred(seen);
}

// A message at start, before the main window has handed its icon to the application (an
// unreadable profile file), has no window to take it from.
TEST_F(MessageBoxTest, ABoxBeforeAnyWindowIsShownHasTheProgramsIcon) {
  QApplication::setWindowIcon(QIcon());
  Seen seen;
  AnswerTheBox(seen, [](QMessageBox& box) { Press(box, "&OK"); });
  messages.Error("Kann /x/vantrosel.INI nicht lesen.");
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.windowIconSizes, kProgramIconSizes);
}

TEST_F(MessageBoxTest, TheConfirmationIsTrueOnlyForOk) {
  struct Answer {
    const char* how;
    std::function<void(QMessageBox&)> answer;
    bool result;
  };
  const Answer answers[] = {
      {"OK", [](QMessageBox& box) { Press(box, "&OK"); }, true},
      {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, true},
      {"Cancel", [](QMessageBox& box) { Press(box, "&Abbrechen"); }, false},
      {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
      {"closing the box", [](QMessageBox& box) { box.close(); }, false},
  };
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.how);
    Seen seen;
    AnswerTheBox(seen, a.answer);
    EXPECT_EQ(messages.Confirm("Profil \"Rhein\"\nwird angelegt"), a.result);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.buttons, (QStringList{"&OK", "&Abbrechen"}));
    EXPECT_EQ(seen.text, "Profil \"Rhein\"\nwird angelegt");
    EXPECT_EQ(seen.title, title);
    EXPECT_EQ(seen.description, seen.text);
    EXPECT_TRUE(seen.labelTiedToButton);
  }
}

TEST_F(MessageBoxTest, AMarkupLikeNameIsShownAsTyped) {
  Seen seen;
  AnswerTheBox(seen, [](QMessageBox& box) { Press(box, "&OK"); });
  messages.Inform("\"<b>Rhein</b>\" existiert bereits");
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.text, "\"<b>Rhein</b>\" existiert bereits");
}

// An "&" in a name is a character, never an access key: Alt+X neither presses OK nor loses the
// "&" from what is shown and read.
TEST_F(MessageBoxTest, AnAmpersandInANameIsShownAndReadAndPressesNothing) {
  Seen seen;
  QString shown, read;
  AnswerTheBox(seen, [&shown, &read](QMessageBox& box) {
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    shown = label->text();
    read = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    EXPECT_EQ(label->buddy(), nullptr);
    QTest::keyClick(&box, Qt::Key_X, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_TRUE(box.isVisible()) << "Alt+X pressed a button";
    Press(box, "&Abbrechen");
  });
  EXPECT_FALSE(messages.Confirm("Profil \"Q&Xyz\"\nwird angelegt"));
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(shown, "Profil \"Q&Xyz\"\nwird angelegt");
  EXPECT_EQ(read, shown);
  EXPECT_TRUE(seen.labelTiedToButton);
}

}  // namespace
}  // namespace vantrosel::main_window_testing
