#pragma once
// The profile dialog: load, save (with a new name) and edit (delete, view) profiles.

#include <QDialog>

#include "ui/common/program_state.h"
#include "ui/common/seams.h"

namespace vantrosel {

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  TForm2(ProgramState& state, Seams seams, QWidget* parent = nullptr);
  // The viewer that "&Schau an" shows modally.
  void SetViewer(QDialog* viewer);

 private:
  ProgramState& state_;
  Seams seams_;
  QDialog* viewer_ = nullptr;
};

}  // namespace vantrosel
