// Program start: the toolkit in German, the three windows, the event loop.

#include <QApplication>

#include "ui/Sg/program_start.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vantrosel::SetUpApplication(app);
  vantrosel::ProgramWindows windows;
  windows.MainWindow().show();
  app.exec();
  return 0;
}
