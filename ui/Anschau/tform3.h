#pragma once
// The profile viewer: shows the values stored for one profile without loading them.

#include <QDialog>

#include "ui/common/program_state.h"
#include "ui/common/seams.h"

namespace vantrosel {

class TForm3 : public QDialog {
  Q_OBJECT
 public:
  TForm3(ProgramState& state, Seams seams, QWidget* parent = nullptr);

 private:
  ProgramState& state_;
  Seams seams_;
};

}  // namespace vantrosel
