#include "ui/common/system_seams.h"

#ifdef _WIN32
#include <shlobj.h>
#include <windows.h>
#endif

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <chrono>
#include <string>
#include <string_view>

#ifndef _WIN32
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#endif
#ifdef VANTROSEL_PRINTING_MODULE_DIR
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#endif

#include "ui/common/dialog_printing.h"
#include "ui/common/install_location.h"
#include "ui/common/message_boxes.h"
#include "ui/common/pictures.h"

namespace vantrosel {

QDateTime SystemClock::Now() const { return QDateTime::currentDateTime(); }

std::int64_t SystemMonotonicClock::Milliseconds() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

MonotonicClock& SteadyClock() {
  // Stateless, so one shared instance is no mutable global.
  static SystemMonotonicClock clock;
  return clock;
}

#ifndef _WIN32
std::filesystem::path WithoutDeletedMark(const std::filesystem::path& link) {
  static constexpr std::string_view kMark = " (deleted)";
  const std::string& name = link.native();
  if (name.size() <= kMark.size() || !name.ends_with(kMark)) return link;
  struct stat info {};
  if (::lstat(name.c_str(), &info) == 0) return link;  // a file of that very name
  return name.substr(0, name.size() - kMark.size());
}
#endif

namespace {

// A message before the main window has been shown (an unreadable profile file at start) has
// no window to take the program's icon from.
void GiveApplicationIcon() {
  if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(ProgramIcon());
}

#ifndef _WIN32
// The names below are the system's bytes, kept as they are: Qt decodes a name that is not
// UTF-8 (a Latin-1 "ä" from an unpacked Windows archive) lossily, and the profile file and
// the printing module beside such a name would not be found.

// The executable, as the system names it.
std::filesystem::path ExecutableFile() {
  std::string path(256, '\0');
  for (;;) {
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length < 0) return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    if (static_cast<std::size_t>(length) < path.size()) {
      path.resize(static_cast<std::size_t>(length));
      return WithoutDeletedMark(path);
    }
    path.resize(path.size() * 2);
  }
}

// Like the XDG variables, a HOME that is not an absolute path counts as unset.
std::filesystem::path HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
    return user->pw_dir;
  return "/";
}

// An XDG base directory as the XDG rules have it: a value that is not an absolute path counts
// as unset, so that the folder a program is started from never decides where profiles live.
std::filesystem::path XdgDirectory(const char* variable, const char* underHome) {
  if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') return value;
  return HomeDirectory() / underHome;
}
#endif

#ifdef VANTROSEL_PRINTING_MODULE_DIR
// Whether every part of the file that the loader maps lies inside it: a module cut short (a
// copy that ran out of room) would otherwise end the program with SIGBUS inside dlopen.
bool HoldsItsSegments(int fd) {
  struct stat info {};
  ElfW(Ehdr) header{};
  bool whole = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
               ::pread(fd, &header, sizeof header, 0) == static_cast<ssize_t>(sizeof header) &&
               std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
               header.e_ident[EI_CLASS] ==
                   (sizeof(ElfW(Ehdr)) == sizeof(Elf64_Ehdr) ? ELFCLASS64 : ELFCLASS32) &&
               header.e_phentsize == sizeof(ElfW(Phdr));
  const auto size = static_cast<std::uint64_t>(info.st_size);
  whole = whole && header.e_phoff <= size &&
          std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr)) <= size - header.e_phoff;
  for (unsigned i = 0; whole && i < header.e_phnum; ++i) {
    ElfW(Phdr) segment{};
    const auto at = static_cast<off_t>(header.e_phoff + i * sizeof segment);
    whole = ::pread(fd, &segment, sizeof segment, at) == static_cast<ssize_t>(sizeof segment) &&
            (segment.p_type != PT_LOAD ||
             (segment.p_offset <= size && segment.p_filesz <= size - segment.p_offset));
  }
  return whole;
}

bool SameFile(int fd, const std::filesystem::path& file) {
  struct stat held {};
  struct stat named {};
  return ::fstat(fd, &held) == 0 && ::stat(file.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// The module's entry, loaded from exactly the file held open (QLibrary would also try other
// names beside it: "lib" before the name, a subfolder per processor). Where a package upgrade
// has since renamed a new version over it, the held file, still the one built with this
// executable, is loaded through its descriptor (not at all where /proc is missing).
NewPrintingFunction LoadPrintingEntry(int fd, const std::filesystem::path& file) {
  if (!HoldsItsSegments(fd)) return nullptr;
  const std::string held = "/proc/self/fd/" + std::to_string(fd);
  // All symbols now: a module missing one fails here, not in the middle of a print.
  void* module = ::dlopen(SameFile(fd, file) ? file.c_str() : held.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) return nullptr;
  auto entry = reinterpret_cast<NewPrintingFunction>(::dlsym(module, kPrintingEntry));
  if (entry == nullptr) ::dlclose(module);
  return entry;
}

std::filesystem::path PrintingModuleFile(const std::filesystem::path& moduleDirectory) {
  // Only ever the module at the place the build or the install put it, found from the
  // executable's own directory: never a name the library search or the environment resolves.
  const std::filesystem::path directory =
      moduleDirectory.empty() ? ExecutableFile().parent_path() / VANTROSEL_PRINTING_MODULE_DIR
                              : moduleDirectory;
  return (directory / VANTROSEL_PRINTING_MODULE_FILE).lexically_normal();
}
#endif

}  // namespace

void SystemMessages::Inform(const QString& text) {
  GiveApplicationIcon();
  ShowWithOk(QMessageBox::NoIcon, text);
}

bool SystemMessages::Confirm(const QString& text) {
  GiveApplicationIcon();
  CentredMessageBox box(QMessageBox::NoIcon, text);
  QPushButton* ok = box.addButton("&OK", QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton("&Abbrechen", QMessageBox::RejectRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(cancel);
  box.exec();
  return box.clickedButton() == ok;
}

void SystemMessages::Error(const QString& text) {
  GiveApplicationIcon();
  ShowWithOk(QMessageBox::Critical, text);
}

SystemPrinting::SystemPrinting(std::filesystem::path moduleDirectory) {
#ifdef VANTROSEL_PRINTING_MODULE_DIR
  modulePath_ = PrintingModuleFile(moduleDirectory);
  // Held from the start, so that the first print, hours later, loads the module that came with
  // this executable and not one of another version installed meanwhile.
  moduleFile_ = ::open(modulePath_.c_str(), O_RDONLY | O_CLOEXEC);
#else
  (void)moduleDirectory;
#endif
}

SystemPrinting::~SystemPrinting() {
#ifdef VANTROSEL_PRINTING_MODULE_DIR
  if (moduleFile_ >= 0) ::close(moduleFile_);
#endif
}

Printing* SystemPrinting::Loaded(QString* whyNot) {
  if (loaded_) return loaded_.get();
#ifdef VANTROSEL_PRINTING_MODULE_DIR
  // A module not there at the start (a copy without it) is looked for again at each print.
  const int fd = moduleFile_ >= 0 ? moduleFile_ : ::open(modulePath_.c_str(), O_RDONLY | O_CLOEXEC);
  const NewPrintingFunction entry = fd >= 0 ? LoadPrintingEntry(fd, modulePath_) : nullptr;
  if (fd >= 0 && fd != moduleFile_) ::close(fd);
  if (entry == nullptr) {
    if (whyNot != nullptr) {
      *whyNot = QStringLiteral("Der Programmteil zum Drucken lässt sich nicht laden: ") +
                QFile::decodeName(QByteArray::fromStdString(modulePath_.string()));
    }
    return nullptr;
  }
  // The module stays loaded to the end: the printer and the printing come from its code.
  loaded_.reset(entry());
#else
  (void)whyNot;
  (void)moduleFile_;
  (void)modulePath_;
  loaded_ = std::make_unique<DialogPrinting>();
#endif
  return loaded_.get();
}

std::shared_ptr<QPrinter> SystemPrinting::NewPrinter(QString* whyNot) {
  Printing* printing = Loaded(whyNot);
  return printing != nullptr ? printing->NewPrinter(whyNot) : nullptr;
}

// A printer exists only once the module is loaded, so these two always find it.
bool SystemPrinting::Ask(QPrinter& printer, QWidget* parent) {
  Printing* printing = Loaded(nullptr);
  return printing != nullptr && printing->Ask(printer, parent);
}

bool SystemPrinting::Print(QPrinter& printer, QWidget& clientArea) {
  Printing* printing = Loaded(nullptr);
  return printing != nullptr && printing->Print(printer, clientArea);
}

#ifdef _WIN32
// The system's own answers, in wide names: the path as the system reports it (its letter case
// is the bare name's), short names written long, the Windows directory where the original program's
// bare name lay, and the user's roaming application data for an installed copy.
std::filesystem::path SystemPlaces::ExecutablePath() const {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return QCoreApplication::applicationFilePath().toStdWString();
    if (length < path.size()) {
      path.resize(length);
      // Started through its short name, the program would name and find another profile file.
      return LongPathName(path);
    }
    path.resize(path.size() * 2);
  }
}

std::filesystem::path LongPathName(const std::filesystem::path& path) {
  const std::wstring given = path.wstring();
  // Every short name has a tilde; the system would also change the letter case of long ones.
  if (given.find(L'~') == std::wstring::npos) return path;
  const DWORD needed = ::GetLongPathNameW(given.c_str(), nullptr, 0);
  if (needed == 0) return path;
  std::wstring longName(needed, L'\0');
  const DWORD length = ::GetLongPathNameW(given.c_str(), longName.data(), needed);
  if (length == 0 || length >= needed) return path;
  longName.resize(length);
  return longName;
}

std::filesystem::path SystemPlaces::WindowsDirectory() const {
  wchar_t directory[MAX_PATH + 1] = {};
  const UINT length = ::GetWindowsDirectoryW(directory, MAX_PATH + 1);
  if (length == 0 || length > MAX_PATH) return L"C:\\WINDOWS";
  return std::wstring(directory, length);
}

namespace {
std::filesystem::path UserDataDirectory() {
  std::filesystem::path userData;
  wchar_t* roaming = nullptr;
  // Also where the folder is missing (removed, or on a drive not there): the profile folder is
  // made below it, or saving says it cannot be; never the program's own folder instead.
  if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DONT_VERIFY, nullptr, &roaming) ==
      S_OK) {
    userData = std::filesystem::path(roaming) / L"Vantrosel";
  }
  ::CoTaskMemFree(roaming);
  return userData;
}
}  // namespace
#else
std::filesystem::path SystemPlaces::ExecutablePath() const { return ExecutableFile(); }

std::filesystem::path SystemPlaces::WindowsDirectory() const {
  return XdgDirectory("XDG_CONFIG_HOME", ".config");
}

namespace {
std::filesystem::path UserDataDirectory() {
  return XdgDirectory("XDG_DATA_HOME", ".local/share") / "Vantrosel";
}
}  // namespace
#endif

SystemPlaces::SystemPlaces() : beside_(ExecutablePath().parent_path(), UserDataDirectory()) {}

std::filesystem::path SystemPlaces::BesideDirectory() const { return beside_.Directory(); }

}  // namespace vantrosel
