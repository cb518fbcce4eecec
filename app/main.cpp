// Program start: the command line, the platform, the toolkit in German, the three windows,
// the event loop.

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <QApplication>
#include <QGuiApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/console_output.h"
#ifndef _WIN32
#include "app/platform_choice.h"
#endif
#include "ui/Sg/program_start.h"

namespace {

// While the toolkit starts: where it can load no platform to show the window on (no X server
// answers, no Wayland compositor is there, a chosen platform is missing), the program ends with
// a word in German and status 1 instead of the toolkit's abort and core dump. The toolkit's own
// messages still reach stderr as they would. A platform that loads and fails later (eglfs
// without a DRM device) still ends as the toolkit ends it.
void StartingMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QString line = qFormatLogMessage(type, context, message) + QLatin1Char('\n');
  std::fputs(line.toLocal8Bit().constData(), stderr);
  if (type != QtFatalMsg) return;
  if (QGuiApplication::platformName().isEmpty()) {
    vantrosel::WriteToUser(vantrosel::OutputStream::kError,
                           QStringLiteral("vantrosel: Das Fenster lässt sich auf keinem Bildschirm "
                                          "öffnen (X: DISPLAY, Wayland: WAYLAND_DISPLAY).\n"));
    std::fflush(nullptr);
    std::_Exit(vantrosel::kNoDisplayExitCode);
  }
  std::abort();
}

#ifndef _WIN32
// A standard stream closed by whoever started the program (a launcher, a job run with 2>&-)
// leaves its number free, and the X connection, opened next, would take it: Qt's warnings,
// written to stderr, would then go into the X stream, and the window would never appear. Each
// closed one is opened on /dev/null for reading only, so that writes to it still fail.
void KeepStandardStreamsTaken() {
  for (int fd = 0; fd <= 2; ++fd) {
    // open() takes the lowest free number, which is this one.
    if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) ::open("/dev/null", O_RDONLY);
  }
}
#endif

// Qt 6.4 takes a negative QT_SCALE_FACTOR as it stands, and the first paint of the main window
// then crashes; a value that is no scale is dropped, with a word why.
void DropANegativeScale() {
  bool number = false;
  const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&number);
  if (!number || scale >= 0) return;
  vantrosel::WriteToUser(vantrosel::OutputStream::kError,
                         QStringLiteral("vantrosel: QT_SCALE_FACTOR=%1 ist kein Maßstab und "
                                        "bleibt unbeachtet.\n")
                             .arg(qEnvironmentVariable("QT_SCALE_FACTOR")));
  qunsetenv("QT_SCALE_FACTOR");
}

}  // namespace

int main(int argc, char** argv) {
#ifndef _WIN32
  // Under a file-size limit (ulimit -f) a write past it is to fail with EFBIG, which the
  // profile file reports as a full medium, not to end the program before the crew is told.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  // Read before QApplication exists: --help, --version and a wrong option need no display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const vantrosel::CommandLine commandLine = vantrosel::ParseCommandLine(arguments);
  switch (commandLine.action) {
    case vantrosel::CommandLineAction::kShowVersion:
    case vantrosel::CommandLineAction::kShowHelp:
      // Nothing printed is no success: a script reading the version must not read nothing.
      if (!vantrosel::WriteToUser(vantrosel::OutputStream::kOutput, commandLine.text)) {
        vantrosel::WriteToUser(
            vantrosel::OutputStream::kError,
            QStringLiteral("vantrosel: Die Ausgabe ließ sich nicht schreiben.\n"));
        return vantrosel::kOutputFailedExitCode;
      }
      return 0;
    case vantrosel::CommandLineAction::kRefuse:
      vantrosel::WriteToUser(vantrosel::OutputStream::kError, commandLine.text);
      return vantrosel::kUsageExitCode;
    case vantrosel::CommandLineAction::kRun:
      break;
  }

#ifndef _WIN32
  // After --help and --version, whose output to a closed stream is to fail, not to vanish.
  KeepStandardStreamsTaken();
#endif
  DropANegativeScale();
  std::vector<char*> qtArguments(argv, argv + argc);
#ifndef _WIN32
  // The platform the program prefers goes to Qt as a -platform option of its own, so that it
  // is not handed on, as QT_QPA_PLATFORM would be, to programs started from here. Windows has
  // one platform, so there is nothing to choose.
  std::string platform = vantrosel::ChoosePlatform(
      vantrosel::ProcessPlatformEnvironment(commandLine.platformGiven,
                                            commandLine.displayGiven.toLocal8Bit().toStdString()),
      vantrosel::XServerReachable);
  std::string platformOption = "-platform";
  if (!platform.empty())
    qtArguments.insert(qtArguments.begin() + 1, {platformOption.data(), platform.data()});
#endif
  int qtArgc = static_cast<int>(qtArguments.size());
  qtArguments.push_back(nullptr);

  const QtMessageHandler toolkitHandler = qInstallMessageHandler(StartingMessage);
  QApplication app(qtArgc, qtArguments.data());
  qInstallMessageHandler(toolkitHandler);
  vantrosel::SetUpApplication(app);
  vantrosel::ProgramWindows windows;
  windows.MainWindow().show();
  return vantrosel::EndProgram(app.exec());
}
