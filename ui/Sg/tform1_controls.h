#pragma once
// The main window's controls, one struct that BuildLayout fills.

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <string>
#include <vector>

#include "ui/Sg/tform1.h"
#include "ui/Sg/tform1_parts.h"
#include "ui/common/numeric_inputs.h"
#include "ui/common/spin_button.h"

namespace vantrosel {

struct TForm1::Controls {
  // A tool-bar button, what a click runs and the key that runs it with Ctrl (none: 0).
  struct Tool {
    QToolButton* button;
    void (TForm1::*click)();
    Qt::Key key;
  };

  QTimer* timer1 = nullptr;
  std::vector<Tool> tools;
  QLabel* datumLabel = nullptr;
  CaptionLabel* labelZeit = nullptr;
  CaptionLabel* labelwo = nullptr;
  CaptionLabel* gLabel = nullptr;
  CaptionLabel* label1 = nullptr;
  CaptionLabel* label6 = nullptr;
  CaptionLabel* label7 = nullptr;
  CaptionLabel* label9 = nullptr;
  QLineEdit* editzeit = nullptr;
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

  // The name of the first control above that the layout left empty, or nothing when it
  // filled every one. A member added above belongs in its list too.
  std::string FirstUnfilled() const;
};

}  // namespace vantrosel
