/*
 * Drives modal windows from timers, because exec() blocks its caller: OnNextModal() starts a 5 ms
 * poll that fires inside the nested event loop, and Run() queues its action that way before it
 * enters exec(). Polls and watchdog belong to the ModalScript, which therefore has to outlive the
 * runs it drives. The free functions look up widgets and entries or feed them mouse and key
 * events.
 */
#include "tests/ui/profile_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace vantrosel::testing {

ModalScript::ModalScript(int watchdogMilliseconds) {
  watchdog_.setSingleShot(true);
  QObject::connect(&watchdog_, &QTimer::timeout, [] {
    ADD_FAILURE() << "a modal run did not end in time";
    // Closing one modal window can uncover the one beneath it, so this goes on until none is left;
    // the bound of 20 ends the loop if a window refuses to close.
    for (int i = 0; i < 20; ++i) {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) break;
      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->done(2);
      } else {
        modal->close();
      }
    }
  });
  watchdog_.start(watchdogMilliseconds);
}

ModalScript::~ModalScript() {
  watchdog_.stop();
  for (auto& poll : polls_) poll->stop();
}

void ModalScript::OnNextModal(std::function<void(QWidget*)> action, const QWidget* current) {
  auto poll = std::make_unique<QTimer>();
  QTimer* timer = poll.get();
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, current, action = std::move(action)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == current || !modal->isVisible()) return;
    // Stopped before the action runs: an action that opens another modal window spins a nested
    // event loop, where a live timer would run the same action again.
    timer->stop();
    action(modal);
  });
  timer->start();
  polls_.push_back(std::move(poll));
}

int ModalScript::Run(QDialog& dialog, std::function<void()> action) {
  OnNextModal([action = std::move(action)](QWidget*) { action(); });
  return dialog.exec();
}

QAbstractButton* Button(QWidget& window, const char* name) {
  auto* button = window.findChild<QAbstractButton*>(name);
  EXPECT_NE(button, nullptr) << name;
  return button;
}

void ClickEntry(QListWidget& list, const QString& text) {
  const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << text.toStdString();
  // An entry scrolled out of view has its rectangle outside the viewport, and the click would miss
  // it.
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
  // UCS-4 keeps a character beyond the BMP in one piece; iterating over the QString would send its
  // two surrogates as separate keys.
  for (const char32_t c : text.toUcs4()) {
    if (c >= 0x20 && c < 0x7F) {
      QTest::keyClick(&widget, static_cast<char>(c));
    } else {
      QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                          Qt::NoModifier);
    }
  }
}

}  // namespace vantrosel::testing
