#include "ui/Sg/program_start.h"

#include <QApplication>

#include "ui/common/german.h"
#include "ui/common/install_location.h"
#include "ui/common/pictures.h"

namespace vantrosel {

void SetUpApplication(QApplication& app) {
  QApplication::setApplicationName("Vantrosel");
  QApplication::setDesktopFileName(QString::fromUtf8(kDesktopId.data(), kDesktopId.size()));
  QApplication::setWindowIcon(ProgramIcon());
  // The print dialog and the standard buttons speak German like the rest of the program.
  InstallGermanQtTranslations(app);
}

ProgramWindows::ProgramWindows()
    : form1_(state_, Seams{clock_, messages_, printing_, places_}),
      form2_(state_, Seams{clock_, messages_, printing_, places_}, &form1_),
      form3_(state_, Seams{clock_, messages_, printing_, places_}, &form2_) {
  form1_.SetProfileDialog(&form2_);
  form2_.SetViewer(&form3_);
}

}  // namespace vantrosel
