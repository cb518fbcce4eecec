#pragma once
// The main window: the inputs, the seven results, the clock, and the tool bar that prints,
// closes and hands over to the profile dialog.

#include <QWidget>
#include <memory>
#include <string>

#include "ui/common/program_state.h"
#include "ui/common/seams.h"

class QDialog;
class QPrinter;

namespace vantrosel {

class ArrivalWindow;
class MeasureWindow;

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
  void SpeedButton6Click();  // arrival at a river kilometre
  void SpeedButton7Click();  // measure the current

  // Runs the computation and writes the seven result labels.
  void Recalculate();
  // Loads a profile into the window; the empty name lets the user choose.
  void LoadProfile(const std::string& name);
  // Writes and centres the profile caption under the results.
  void ShowProfileCaption(const std::string& name, bool current);

  ProgramState& State() { return state_; }

  // The controls, built by BuildLayout (ui/Sg/tform1_controls.h); named here so that the
  // layout's tables can bind each row to its member.
  struct Controls;

 signals:
  // After every recalculation, for the windows that follow the results.
  void Recalculated();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout();
  void ConnectHandlers();
  // Fills the profile name list from the index, "Default" when it lists nothing; a file
  // that is there but cannot be read is reported first.
  // False when the file could not be read.
  bool FillProfileNames();
  // Whether the file's index still lists the name chosen in the dialog; says why not.
  bool StillListed(const std::string& name);
  // editnormChange for the five number edits, in the order a load runs them.
  void RunNumericChangeHandlers();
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
  // The date at the right edge of the outer width it last followed.
  void PlaceDate();
  // Makes the checked mode button the one Tab stops at.
  void KeepTabStopOnTheMode();
  // Gives the focus to control unless the window cannot take it (hidden or disabled).
  void TryFocus(QWidget* control);
  // Ctrl with a tool button's letter runs that button's handler while `window` is active: the
  // main window, and the arrival and measuring windows that work beside it.
  void TakeToolKeys(QWidget* window);

  ProgramState& state_;
  Seams seams_;
  QDialog* profileDialog_ = nullptr;
  int placedOuterWidth_ = 0;  // the outer width the date and the caption stand on
  // While FormCreate runs, the handlers' recalculations wait for its end, which recalculates
  // once: nothing shows before it.
  bool recalculationHeld_ = false;
  std::shared_ptr<QPrinter> printer_;  // keeps the printer chosen last for the next print
  ArrivalWindow* arrival_ = nullptr;   // made on first show, owned as a child window
  std::unique_ptr<MeasureWindow> measureWindow_;  // made on first use: start-up pays nothing

  std::unique_ptr<Controls> ui_;
};

}  // namespace vantrosel
