#pragma once
// The main window's controls, one struct that BuildLayout fills.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <array>

#include "ui/Sg/tform1.h"
#include "ui/common/numeric_inputs.h"
#include "ui/common/spin_button.h"

namespace vantrosel {

struct TForm1::Controls {
  QTimer* timer1 = nullptr;
  QFrame* kamel = nullptr;
  QFrame* appPanel = nullptr;
  QToolButton* speedButton1 = nullptr;
  QToolButton* speedButton2 = nullptr;
  QToolButton* speedButton3 = nullptr;
  QToolButton* speedButton4 = nullptr;
  QToolButton* speedButton5 = nullptr;
  QLabel* datumLabel = nullptr;
  QLineEdit* editzeit = nullptr;
  QLineEdit* editwo = nullptr;
  QLineEdit* editnorm = nullptr;
  QLineEdit* editmin = nullptr;
  QLineEdit* editmax = nullptr;
  QLineEdit* edit1 = nullptr;
  QLineEdit* zeitvorgabeedit = nullptr;
  QRadioButton* radiojetzt = nullptr;
  QRadioButton* radiofest = nullptr;
  QLabel* zeitjetzt = nullptr;
  QLabel* label10 = nullptr;
  QLabel* label11 = nullptr;
  QLabel* label12 = nullptr;
  QLabel* label19 = nullptr;
  QLabel* label20 = nullptr;
  QLabel* label22 = nullptr;
  QLabel* label23 = nullptr;
  QLabel* label2 = nullptr;
  // The edits and spin buttons of kNumericInputs, row by row.
  std::array<QLineEdit*, std::size(kNumericInputs)> numericEdits{};
  std::array<SpinButton*, std::size(kNumericInputs)> numericSpins{};
};

}  // namespace vantrosel
