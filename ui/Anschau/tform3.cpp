#include "ui/Anschau/tform3.h"

namespace vantrosel {

TForm3::TForm3(ProgramState& state, Seams seams, QWidget* parent)
    : QDialog(parent), state_(state), seams_(seams) {
  setObjectName("Form3");
}

}  // namespace vantrosel
