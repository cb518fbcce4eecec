// Start-up of the real program up to the main window's first paint: the same two steps as
// main, then the event loop ends on the first paint.

#include <QApplication>

#include "bench/ui/first_paint.h"
#include "ui/Sg/program_start.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vantrosel::SetUpApplication(app);
  vantrosel::ProgramWindows windows;
  vantrosel::bench::QuitOnFirstPaint quit(windows.MainWindow());
  windows.MainWindow().show();
  return app.exec();
}
