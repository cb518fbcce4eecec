#pragma once
// What the window tests share beyond the seam fakes (profile dialog, viewer, flows, print
// dialog): a driver for real modal runs with a watchdog, and a user's clicks and keys.

#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui/seam_fakes.h"

class QListWidget;
class QAbstractButton;

namespace vantrosel::testing {

// Drives real modal runs: each action runs from the event loop once the modal window it
// waits for is active. A watchdog fails the test and closes every modal window instead of
// letting a run hang.
class ModalScript {
 public:
  explicit ModalScript(int watchdogMilliseconds = 15000);
  ~ModalScript();
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  // Runs action on the active modal window as soon as it is one other than `current`.
  void OnNextModal(std::function<void(QWidget*)> action, const QWidget* current = nullptr);
  // Shows dialog modally and runs action inside the run; returns exec()'s result.
  int Run(QDialog& dialog, std::function<void()> action);

 private:
  std::vector<std::unique_ptr<QTimer>> polls_;
  QTimer watchdog_;
};

QAbstractButton* Button(QWidget& window, const char* name);
// Selects the entry with this text by a mouse click, as a user does.
void ClickEntry(QListWidget& list, const QString& text);
std::vector<std::string> Entries(const QListWidget& list);
// Types text key by key as a user does; characters outside ASCII arrive as their text, as
// from a keyboard layout that has them.
void TypeText(QWidget& widget, const QString& text);

}  // namespace vantrosel::testing
