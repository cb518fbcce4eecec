#pragma once
// Program start as main runs it once the command line is read and the platform chosen
// (app/): the toolkit named and in German, then the three windows in their order of
// creation, wired together. The start-up benchmark starts the program through the same two
// steps, so that it measures what users start.

#include "ui/Anschau/tform3.h"
#include "ui/Profs/tform2.h"
#include "ui/Sg/tform1.h"
#include "ui/common/program_state.h"
#include "ui/common/system_seams.h"

class QApplication;

namespace vantrosel {

// The application's name, desktop entry and icon, and Qt's own texts in German.
void SetUpApplication(QApplication& app);

// What main returns once the event loop has ended: on Wayland the process ends at once.
int EndProgram(int exitCode);

// The program-wide state, the production seams and the three windows: the main window first
// (its FormCreate loads "Default"), then the profile dialog and the viewer, both hidden.
// Before them, an old profile file in the Windows directory is copied beside the executable
// when none lies there yet. Nothing is shown yet.
class ProgramWindows {
 public:
  ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  TForm1& MainWindow() { return form1_; }
  TForm2& ProfileDialog() { return form2_; }
  TForm3& Viewer() { return form3_; }

 private:
  ProgramState state_;
  SystemClock clock_;
  SystemMessages messages_;
  SystemPrinting printing_;
  SystemPlaces places_;
  bool oldFileCopied_;  // settled before the first load, so that it reads the copy
  TForm1 form1_;
  TForm2 form2_;
  TForm3 form3_;
};

}  // namespace vantrosel
