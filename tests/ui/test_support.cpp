#include "tests/ui/test_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>

#include "ui/common/widget_parts.h"

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace vantrosel::testing {

void MissingControl(const char* name, const char* file, int line) {
  ADD_FAILURE_AT(file, line) << "the window has no control " << name;
  // Level 0 means no event loop is running on this thread, so the exception unwinds through test
  // code alone and GoogleTest reports it.
  if (QThread::currentThread()->loopLevel() == 0) {
    throw std::runtime_error(std::string("no control ") + name);
  }
  // _Exit does not flush the stdio buffers; without these two calls the failure just recorded
  // could be lost.
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(1);
}

void RecordingMessages::Inform(const QString& text) {
  informed.push_back(text.toStdString());
  if (whileShown) whileShown(informed.back());
}

bool RecordingMessages::Confirm(const QString& text) {
  confirmed.push_back(text.toStdString());
  // Runs before the answer is picked, so the callback can still push the answer for this very box.
  // With answers {false, true} the first box gets false, the second true, and the third falls back
  // to true.
  if (whileShown) whileShown(confirmed.back());
  if (answers.empty()) return true;
  const bool answer = answers.front();
  answers.erase(answers.begin());
  return answer;
}

void RecordingMessages::Error(const QString& text) {
  errors.push_back(text.toStdString());
  if (whileShown) whileShown(errors.back());
}

std::vector<std::string> RecordingMessages::All() const {
  std::vector<std::string> all = informed;
  all.insert(all.end(), confirmed.begin(), confirmed.end());
  all.insert(all.end(), errors.begin(), errors.end());
  return all;
}

// In the system's separators, as the program reports paths (Qt gives "/" on Windows too).
TempPlaces::TempPlaces()
    : root_(std::filesystem::path(dir_.path().toStdU16String()).make_preferred()) {
  // dir_ is declared before root_, so the temporary folder already exists when its path is read.
  std::filesystem::create_directories(root_ / "bin");
  std::filesystem::create_directories(root_ / "win");
}

ModalDriver::ModalDriver(int stuckMilliseconds) : limit_(stuckMilliseconds) {
  watchdog_.setInterval(100);
  QObject::connect(&watchdog_, &QTimer::timeout, [this] {
    QWidget* modal = QApplication::activeModalWidget();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A change of the active modal window, also to none, restarts the count, so the limit applies
    // to one window and not to a chain of them. With a limit of 10000, a window first seen at 5000
    // ms fails on the first tick after 15000 ms.
    if (modal != seen_) {
      seen_ = modal;
      since_ = now;
      return;
    }
    if (modal != nullptr && now - since_ > limit_) {
      ADD_FAILURE() << "a modal window stayed open: " << modal->metaObject()->className() << " "
                    << modal->objectName().toStdString() << " \""
                    << modal->windowTitle().toStdString() << "\"";
      // done() ends exec() directly, whereas close() asks closeEvent, which may refuse.
      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->done(2);
      } else {
        modal->close();
      }
    }
  });
  watchdog_.start();
}

ModalDriver::~ModalDriver() {
  watchdog_.stop();
  for (auto& poll : polls_) poll->stop();
}

void ModalDriver::OnNextModal(std::function<void(QWidget*)> action, const QWidget* current) {
  auto poll = std::make_unique<QTimer>();
  QTimer* timer = poll.get();
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, current, action = std::move(action)] {
    QWidget* modal = QApplication::activeModalWidget();
    // An action queued from inside a modal window passes that window as current, and so waits for
    // the next one on top of it.
    if (modal == nullptr || modal == current || !modal->isVisible()) return;
    // Stopped before the action runs: the action may open a modal window itself, whose event loop
    // would serve this timer again and run the action twice.
    timer->stop();
    action(modal);
  });
  timer->start();
  polls_.push_back(std::move(poll));
}

// The action has to close the dialog itself; otherwise the run lasts until the watchdog steps in.
int ModalDriver::Run(QDialog& dialog, std::function<void()> action) {
  OnNextModal([action = std::move(action)](QWidget*) { action(); });
  return dialog.exec();
}

void ExpectPlaces(const QWidget& window, const std::vector<Place>& places) {
  for (const Place& place : places) {
    const QWidget* control = Child<QWidget>(window, place.name);
    if (place.geometry.width() == 0) {
      EXPECT_EQ(control->pos(), place.geometry.topLeft()) << place.name;
    } else {
      EXPECT_EQ(control->geometry(), place.geometry) << place.name;
    }
  }
}

QAbstractButton* Button(QWidget& window, const char* name, const char* file, int line) {
  // File and line are handed on, since the defaults of Child would name this line instead of the
  // caller's.
  return Child<QAbstractButton>(window, name, file, line);
}

void ClickEntry(QListWidget& list, const QString& text) {
  const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << text.toStdString();
  // The click goes to a point in the viewport, so the entry must be scrolled into view first.
  list.scrollToItem(found.first());
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                    list.visualItemRect(found.first()).center());
}

std::vector<std::string> Entries(const QListWidget& list) {
  std::vector<std::string> entries;
  for (int i = 0; i < list.count(); ++i) entries.push_back(list.item(i)->text().toStdString());
  return entries;
}

void TypeText(QWidget& widget, const QString& text) {
  // Whole code points, so that a character stored as two surrogates still arrives as one key
  // event.
  for (const char32_t c : text.toUcs4()) {
    if (c >= 0x20 && c < 0x7F) {
      QTest::keyClick(&widget, static_cast<char>(c));
    } else {
      QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                          Qt::NoModifier);
    }
  }
}

void Type(QLineEdit& edit, const QString& text) {
  edit.setFocus();
  edit.selectAll();
  // Typing nothing would send no key and leave the selected old text standing.
  if (text.isEmpty()) {
    QTest::keyClick(&edit, Qt::Key_Delete);
  } else {
    TypeText(edit, text);
  }
}

std::vector<FocusShown> FocusShownAlongTab(QWidget& window) {
  std::vector<FocusShown> shown;
  QWidget* const first = window.focusWidget();
  QWidget* control = first;
  QImage focused = window.grab().toImage();
  // The bound of 60 steps ends the walk if Tab never comes back to the first control.
  for (int step = 0; control != nullptr && window.isAncestorOf(control) && step < 60; ++step) {
    QTest::keyClick(control, Qt::Key_Tab);
    const QImage after = window.grab().toImage();
    const double ratio = focused.devicePixelRatio();
    // Widget positions are logical, image pixels are not: at a ratio of 1.5 a control at (10, 20)
    // of 40 x 20 is compared from (12, 27) over 66 x 36 pixels.
    const QRect place(control->mapTo(&window, QPoint()), control->size());
    const QRect area =
        QRect((place.topLeft() - QPoint(2, 2)) * ratio, (place.size() + QSize(4, 4)) * ratio)
            .intersected(focused.rect());
    // Equal colours have a contrast of 1, so a result of 1 means that nothing visible changed.
    double contrast = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        contrast =
            std::max(contrast, ContrastRatio(focused.pixelColor(x, y), after.pixelColor(x, y)));
      }
    }
    const QString name = control->objectName().isEmpty()
                             ? QString::fromLatin1(control->metaObject()->className())
                             : control->objectName();
    shown.push_back({name.toStdString(), contrast});
    control = window.focusWidget();
    // The picture without the old control's focus is also the one with the next control's, so one
    // grab a step is enough.
    focused = after;
    if (control == first) break;
  }
  return shown;
}

}  // namespace vantrosel::testing
