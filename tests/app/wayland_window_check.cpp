// Starts the program's windows as main does, asks for the main window to be maximized as the
// title bar Qt draws on Wayland does, then closes it with the door button and ends as main
// ends. Exit status 0 when the window kept its size and the program ended normally; a
// protocol error ends it earlier with another status. Run by scripts/wayland-check.sh.
#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "ui/Sg/program_start.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vantrosel::SetUpApplication(app);
  vantrosel::ProgramWindows windows;
  vantrosel::TForm1& window = windows.MainWindow();
  window.show();
  const QSize designed = window.size();
  int status = 0;
  QTimer::singleShot(500, &window,
                     [&] { window.windowHandle()->setWindowStates(Qt::WindowMaximized); });
  QTimer::singleShot(1500, &window, [&] {
    if (window.size() != designed || window.isMaximized()) {
      std::fprintf(stderr, "the window is %dx%d%s\n", window.width(), window.height(),
                   window.isMaximized() ? ", maximized" : "");
      status = 1;
    }
    auto* door = window.findChild<QAbstractButton*>("SpeedButton1");
    if (door == nullptr) {
      std::fprintf(stderr, "the window has no control SpeedButton1\n");
      QCoreApplication::exit(1);
      return;
    }
    door->click();
  });
  const int code = app.exec();
  return vantrosel::EndProgram(status != 0 ? status : code);
}
