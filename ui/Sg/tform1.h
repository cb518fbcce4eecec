#pragma once
// The main window: the inputs, the seven results, the clock, and the tool bar that prints,
// closes and hands over to the profile dialog.

#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "ui/common/numeric_inputs.h"
#include "ui/common/program_state.h"
#include "ui/common/seams.h"

class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPrinter;
class QRadioButton;
class QTimer;
class QToolButton;

namespace vantrosel {

class SpinButton;

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  // Builds the layout, then runs FormCreate (which loads the profile "Default").
  TForm1(ProgramState& state, Seams seams, QWidget* parent = nullptr);
  ~TForm1() override;

  // The profile dialog the three profile buttons show modally (kModalOk or kModalCancel).
  void SetProfileDialog(QDialog* dialog) { profileDialog_ = dialog; }

  // Window and clock.
  void FormCreate();
  void Timer1Timer();
  void FormClose();

  // Input handlers; the sender tells the shared handlers apart by its "Tag".
  void editnormChange(QObject* sender);
  void editzeitChange(QObject* sender);
  void jetztClick();
  void festClick();
  void Label1Click(QObject* sender);
  void SpinButton1DownClick(QObject* sender);
  void SpinButton1UpClick(QObject* sender);

  // Tool bar.
  void SpeedButton1Click();  // close
  void SpeedButton2Click();  // print
  void SpeedButton3Click();  // save a profile
  void SpeedButton4Click();  // load a profile
  void SpeedButton5Click();  // edit (delete, view) profiles

  // Runs the computation and writes the seven result labels.
  void Recalculate();
  // Loads a profile into the window; the empty name lets the user choose.
  void LoadProfile(const std::string& name);
  // Writes and centres the profile caption under the results.
  void ShowProfileCaption(const std::string& name, bool current);

  ProgramState& State() { return state_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout();
  void ConnectHandlers();
  // Fills the profile name list from the index, "Default" when it lists nothing; a file
  // that is there but cannot be read is reported first.
  void FillProfileNames();
  // LoadProfile; false when no profile was loaded (the dialog was cancelled or closed).
  bool LoadNamedProfile(const std::string& name);
  // Shows the profile dialog; anything but OK (or no dialog at all) counts as Cancel.
  bool ProfileDialogConfirmed();
  // asNew: the dialog took the name as a new one, so that a profile of that name which another
  // copy of the program saved meanwhile is not overwritten.
  void SaveProfile(const std::string& profile, bool asNew);
  void ApplyProfile(const std::string& name);
  int OuterWidth() const;
  // Places the date and the profile caption again when the outer width is no longer the one
  // they were placed from (the frame appears once the window is on screen).
  void FollowOuterWidth();
  // Gives the focus to control unless the window cannot take it (hidden or disabled).
  void TryFocus(QWidget* control);

  ProgramState& state_;
  Seams seams_;
  QDialog* profileDialog_ = nullptr;
  int placedOuterWidth_ = 0;           // the outer width the date and the caption stand on
  std::unique_ptr<QPrinter> printer_;  // keeps the printer chosen last for the next print

  QTimer* timer1_ = nullptr;
  QFrame* kamel_ = nullptr;
  QFrame* appPanel_ = nullptr;
  QToolButton* speedButton1_ = nullptr;
  QToolButton* speedButton2_ = nullptr;
  QToolButton* speedButton3_ = nullptr;
  QToolButton* speedButton4_ = nullptr;
  QToolButton* speedButton5_ = nullptr;
  QLabel* datumLabel_ = nullptr;
  QLineEdit* editzeit_ = nullptr;
  QLineEdit* editwo_ = nullptr;
  QLineEdit* editnorm_ = nullptr;
  QLineEdit* editmin_ = nullptr;
  QLineEdit* editmax_ = nullptr;
  QLineEdit* edit1_ = nullptr;
  QLineEdit* zeitvorgabeedit_ = nullptr;
  QRadioButton* radiojetzt_ = nullptr;
  QRadioButton* radiofest_ = nullptr;
  QLabel* zeitjetzt_ = nullptr;
  SpinButton* spinButton1_ = nullptr;
  SpinButton* spinButton2_ = nullptr;
  SpinButton* spinButton3_ = nullptr;
  SpinButton* spinButton4_ = nullptr;
  SpinButton* spinButton5_ = nullptr;
  QLabel* label10_ = nullptr;
  QLabel* label11_ = nullptr;
  QLabel* label12_ = nullptr;
  QLabel* label19_ = nullptr;
  QLabel* label20_ = nullptr;
  QLabel* label22_ = nullptr;
  QLabel* label23_ = nullptr;
  QLabel* label2_ = nullptr;
  // The edits and spin buttons of kNumericInputs, row by row.
  std::array<QLineEdit*, std::size(kNumericInputs)> numericEdits_{};
  std::array<SpinButton*, std::size(kNumericInputs)> numericSpins_{};
};

}  // namespace vantrosel
