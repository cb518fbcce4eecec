#include "ui/Profs/tform2.h"

namespace vantrosel {

TForm2::TForm2(ProgramState& state, Seams seams, QWidget* parent)
    : QDialog(parent), state_(state), seams_(seams) {
  setObjectName("Form2");
}

void TForm2::SetViewer(QDialog* viewer) { viewer_ = viewer; }

}  // namespace vantrosel
