// Start-up of the real program up to the main window's first paint: the toolkit in German,
// the production seams and the three windows wired as the program itself wires them.

#include <QApplication>
#include <QIcon>

#include "bench/ui/first_paint.h"
#include "ui/Anschau/tform3.h"
#include "ui/Profs/tform2.h"
#include "ui/Sg/tform1.h"
#include "ui/common/german.h"
#include "ui/common/program_state.h"
#include "ui/common/system_seams.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Vantrosel");
  QApplication::setDesktopFileName("io.github.vantrosel.Vantrosel");
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vantrosel.svg")));
  vantrosel::InstallGermanQtTranslations(app);

  vantrosel::ProgramState state;
  vantrosel::SystemClock clock;
  vantrosel::SystemMessages messages;
  vantrosel::SystemPrinting printing;
  vantrosel::SystemPlaces places;
  const vantrosel::Seams seams{clock, messages, printing, places};

  vantrosel::TForm1 form1(state, seams);
  vantrosel::TForm2 form2(state, seams, &form1);
  vantrosel::TForm3 form3(state, seams, &form2);
  form1.SetProfileDialog(&form2);
  form2.SetViewer(&form3);
  vantrosel::bench::QuitOnFirstPaint quit(form1);
  form1.show();
  return app.exec();
}
