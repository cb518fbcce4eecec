#pragma once
// The production seams: the system clock, Qt message boxes, the print dialog and the places
// of the running executable.

#include "ui/common/install_location.h"
#include "ui/common/seams.h"

namespace vantrosel {

class SystemClock final : public Clock {
 public:
  QDateTime Now() const override;
};

// std::chrono::steady_clock, which the system time never sets.
class SystemMonotonicClock final : public MonotonicClock {
 public:
  std::int64_t Milliseconds() const override;
};

// Message boxes centred on the screen, titled with the executable's file name.
class SystemMessages final : public Messages {
 public:
  void Inform(const QString& text) override;
  bool Confirm(const QString& text) override;
  void Error(const QString& text) override;
};

// Qt's print dialog and the window printed at its physical size, at the printer's resolution
// (DialogPrinting). On Linux that code is a module of its own, loaded from moduleDirectory at
// the first print, so that the start of the program does not load Qt's printing library; by
// default the directory is the one the build and the install put the module in, beside the
// running executable. The module file is held open from the start, and it is that file which
// is loaded. Windows links the code in.
class SystemPrinting : public Printing {
 public:
  explicit SystemPrinting(std::filesystem::path moduleDirectory = {});
  ~SystemPrinting() override;
  std::shared_ptr<QPrinter> NewPrinter(QString* whyNot) override;
  bool Ask(QPrinter& printer, QWidget* parent) override;
  bool Print(QPrinter& printer, QWidget& clientArea) override;

 private:
  // The loaded printing, or null with the cause in whyNot.
  Printing* Loaded(QString* whyNot);

  std::filesystem::path modulePath_;  // where the module is built as one
  int moduleFile_ = -1;               // that file, open from the start
  std::unique_ptr<Printing> loaded_;
};

class SystemPlaces final : public Places {
 public:
  SystemPlaces();
  std::filesystem::path ExecutablePath() const override;
  std::filesystem::path WindowsDirectory() const override;
  std::filesystem::path BesideDirectory() const override;

 private:
  ProfileDirectoryRule beside_;  // whether installed, settled at the start
};

#ifndef _WIN32
// The executable's path from /proc/self/exe once the file has been replaced while the program
// runs (a package upgrade, a new build): the kernel then adds " (deleted)", and the profile
// file would be named after that. The path as it was; a file of that very name stays.
std::filesystem::path WithoutDeletedMark(const std::filesystem::path& link);
#endif

#ifdef _WIN32
// The path with its 8.3 short names (VANT~ZZ4.EXE) written long, as the folders list them. A
// path without a short name, or one the system cannot say of (not there), stays as given.
std::filesystem::path LongPathName(const std::filesystem::path& path);
#endif

}  // namespace vantrosel
