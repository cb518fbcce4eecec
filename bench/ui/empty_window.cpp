// The yardstick for start-up: the least a Qt Widgets program does to put a window on screen.

#include <QApplication>
#include <QWidget>

#include "bench/ui/first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(478, 306);
  vantrosel::bench::QuitOnFirstPaint quit(window);
  window.show();
  return app.exec();
}
