// Takes screenshots of the profile dialog in its three modes and of the viewer, as the X
// server shows them: run under Xvfb (scripts/screenshot-dialogs.sh). Not a test.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "tests/ui/test_support.h"
#include "ui/Anschau/tform3.h"
#include "ui/Profs/tform2.h"

namespace vantrosel {
namespace {

constexpr int kSettleMilliseconds = 400;

bool Grab(QWidget& window, const QString& file) {
  const QRect area = window.frameGeometry();
  const QPixmap picture =
      window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
  const bool saved = picture.save(file);
  std::printf("%s %s (%dx%d)\n", saved ? "wrote" : "could not write", qPrintable(file),
              area.width(), area.height());
  return saved;
}

// Shows window modally, lets prepare act on it, grabs it once it has settled and closes it.
bool Shoot(QDialog& window, const QString& file, const std::function<void()>& prepare) {
  bool saved = false;
  QTimer::singleShot(kSettleMilliseconds, &window, [&] {
    prepare();
    QTimer::singleShot(kSettleMilliseconds, &window, [&] {
      saved = Grab(window, file);
      window.done(2);
    });
  });
  window.exec();
  return saved;
}

void Select(QListWidget& list, const QString& text) {
  const auto found = list.findItems(text, Qt::MatchExactly);
  if (!found.isEmpty()) list.setCurrentItem(found.first());
}

int Run(const QString& directory) {
  testing::SeamFakes<> fakes;
  const Seams& seams = fakes.seams;
  ProgramState state;
  state.ProfileFileName = fakes.places.BesideFile().string();
  testing::WriteFile(
      fakes.places.BesideFile(),
      "[Profile]\nDefault=1\nRhein=1\nMosel=1\n\xC4hre=1\n\n" + testing::kRheinSection);
  state.ProfileNames = {"Default", "Rhein", "Mosel", "Ähre"};

  TForm2 dialog(state, seams);
  TForm3 viewer(state, seams, &dialog);
  dialog.SetViewer(&viewer);
  bool ok = true;

  state.ProfileDialogMode = 0;
  ok &= Shoot(dialog, directory + "/dialog-load.png", [&] { Select(*dialog.ListBox1(), "Mosel"); });
  state.ProfileDialogMode = 1;
  ok &= Shoot(dialog, directory + "/dialog-save.png", [&] {
    dialog.findChild<QPushButton*>("Button3")->click();
    dialog.Edit1()->setText("Neckar");
  });
  state.ProfileDialogMode = 2;
  ok &= Shoot(dialog, directory + "/dialog-edit.png", [&] { Select(*dialog.ListBox1(), "Rhein"); });
  // The viewer runs modally inside the dialog's run, as "&Schau an" shows it.
  QTimer::singleShot(kSettleMilliseconds, &dialog, [&] {
    Select(*dialog.ListBox1(), "Rhein");
    QTimer::singleShot(kSettleMilliseconds, &viewer, [&] {
      ok &= Grab(viewer, directory + "/viewer.png");
      viewer.done(2);
    });
    dialog.findChild<QPushButton*>("Button5")->click();
    dialog.done(2);
  });
  dialog.exec();
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace vantrosel

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString directory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  QDir().mkpath(directory);
  return vantrosel::Run(directory);
}
