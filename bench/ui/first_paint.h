#pragma once
// Ends the event loop once a window has painted for the first time, so that a process run
// measures start-up up to the first picture on screen and nothing after it.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace vantrosel::bench {

class QuitOnFirstPaint final : public QObject {
 public:
  // Watches window; gives up with exit code 1 when no paint arrives within timeoutMs, so a
  // broken display makes the measurement fail instead of hang.
  explicit QuitOnFirstPaint(QObject& window, int timeoutMs = 10000) {
    window.installEventFilter(this);
    QTimer::singleShot(timeoutMs, this, [] { QCoreApplication::exit(1); });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Takes effect once control is back in the event loop, after the paint and its flush.
      QCoreApplication::exit(0);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace vantrosel::bench
