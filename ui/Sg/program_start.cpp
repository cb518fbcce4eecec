#include "ui/Sg/program_start.h"

#include <QApplication>

#include "profiles/file_name_rule.h"
#include "ui/common/german.h"
#include "ui/common/install_location.h"
#include "ui/common/pictures.h"
#include "ui/common/profile_access.h"
#include "ui/common/widget_parts.h"

namespace vantrosel {

void SetUpApplication(QApplication& app) {
  QApplication::setApplicationName("Vantrosel");
  QApplication::setDesktopFileName(QString::fromUtf8(kDesktopId.data(), kDesktopId.size()));
  QApplication::setWindowIcon(ProgramIcon());
  // The print dialog and the standard buttons speak German like the rest of the program.
  InstallGermanQtTranslations(app);
  // What the toolkit shows without a font of its own (message boxes, the print dialog,
  // tooltips, an edit's first layout) takes the window font "System", so start-up loads no
  // face at the platform's default size next to the layout's own.
  QApplication::setFont(SystemFont(false));
}

ProgramWindows::ProgramWindows()
    : oldFileCopied_(CopyOldProfileFile(ToProfilePlaces(places_))),
      form1_(state_, Seams{clock_, messages_, printing_, places_}),
      form2_(state_, Seams{clock_, messages_, printing_, places_}, &form1_),
      form3_(state_, Seams{clock_, messages_, printing_, places_}, &form2_) {
  form1_.SetProfileDialog(&form2_);
  form2_.SetViewer(&form3_);
}

}  // namespace vantrosel
