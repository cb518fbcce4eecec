#pragma once
// The program's command line, read before the toolkit starts: --version and --help answer
// without a display, a wrong option ends the program before any window opens, and Qt's own
// options (-platform, -style, ...) are accepted here and left in argv for QApplication.

#include <QString>
#include <QStringList>

namespace vantrosel {

// Exit status for a command line the program does not understand (as getopt programs do).
inline constexpr int kUsageExitCode = 2;
// The help or the version could not be written (a full disk, a closed output).
inline constexpr int kOutputFailedExitCode = 1;
// The toolkit found no display to open the window on.
inline constexpr int kNoDisplayExitCode = 1;

enum class CommandLineAction { kRun, kShowVersion, kShowHelp, kRefuse };

struct CommandLine {
  CommandLineAction action = CommandLineAction::kRun;
  // The version or the help for stdout, or the error for stderr (each ends in a newline).
  QString text;
  // -platform was given: the user chose the platform, so the program does not.
  bool platformGiven = false;
  // The X display named by -display (Qt's X platform takes it over DISPLAY); empty if none.
  QString displayGiven;
};

// "vantrosel 1.0.0": the name and the version the build was configured with.
QString VersionText();
// arguments: argv as given, the program's name first.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace vantrosel
