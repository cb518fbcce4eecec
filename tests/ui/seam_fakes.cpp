/*
 * Stands in for the user and the file system in window tests: message boxes are recorded instead
 * of shown, files go to a temporary folder, and a poll closes modal windows left open. Each box is
 * recorded before whileShown runs, so the callback already finds its text in the lists.
 */
#include "tests/ui/seam_fakes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <fstream>
#include <iterator>

namespace vantrosel::testing {

void RecordingMessages::Inform(const QString& text) {
  informed.push_back(text.toStdString());
  if (whileShown) whileShown(informed.back());
}

// The script is read only after whileShown has run, so the callback can still supply the answer
// for this very box. With answers {false}, the first call returns false and later ones true.
bool RecordingMessages::Confirm(const QString& text) {
  confirmed.push_back(text.toStdString());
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
  // root_ is initialised from dir_, so dir_ must stay declared before it in the class.
  std::filesystem::create_directories(root_ / "bin");
  std::filesystem::create_directories(root_ / "win");
}

ModalWatchdog::ModalWatchdog(int milliseconds) : limit_(milliseconds) {
  poll_.setInterval(100);
  QObject::connect(&poll_, &QTimer::timeout, [this] {
    QWidget* modal = QApplication::activeModalWidget();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The time counts per window: a change of the active modal window restarts it, so a chain of
    // short dialogs never adds up to the limit. A window that becomes active again after a nested
    // one also starts afresh.
    if (modal != seen_) {
      seen_ = modal;
      since_ = now;
      return;
    }
    if (modal != nullptr && now - since_ > limit_) {
      ADD_FAILURE() << "a modal window stayed open: " << modal->metaObject()->className() << " "
                    << modal->objectName().toStdString() << " \""
                    << modal->windowTitle().toStdString() << "\"";
      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->done(2);
      } else {
        modal->close();
      }
    }
  });
  poll_.start();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  // Binary mode keeps the bytes as given; text mode on Windows would turn each "\n" into "\r\n".
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

std::string ReadFile(const std::filesystem::path& path) {
  // A file that cannot be opened reads as an empty string, with no failure reported.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace vantrosel::testing
