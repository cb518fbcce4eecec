#pragma once
// The arrival window: when the object reaches a river kilometre at each of the three speeds,
// and a picture of the search stretch. It follows the main window's inputs and never changes
// them; the target lives here only and is not part of a profile.

#include <QWidget>
#include <array>
#include <cstdint>

#include "ui/common/program_state.h"
#include "ui/common/seams.h"

class QLineEdit;

namespace vantrosel {

class ResultLabel;
class StretchPicture;

class ArrivalWindow final : public QWidget {
  Q_OBJECT
 public:
  // parent: the main window, which it stays with; the window is a top-level one of its own.
  ArrivalWindow(const ProgramState& state, Messages& messages, QWidget* parent);

  // Shows the results for the inputs as they are now; nothing while the window is hidden.
  void Follow();
  std::int32_t Target() const { return target_; }
  // Shown, in front and with the target's text selected, so that what is typed next replaces
  // it, as in a field reached by Tab: appended, "740,0" would read as the old target.
  void Open();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void TargetChange();

  const ProgramState& state_;
  Messages& messages_;
  std::int32_t target_ = 0;  // tenths of a km, the last one read without fault
  QLineEdit* targetEdit_ = nullptr;
  std::array<ResultLabel*, 3> results_{};
  StretchPicture* picture_ = nullptr;
};

}  // namespace vantrosel
