// Windows: an installed copy is one under a "Program Files" folder, matched as Windows
// matches names; every other copy is portable and keeps the file beside itself.

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "ui/common/install_location.h"
#include "ui/common/system_seams.h"

namespace vantrosel {
namespace {

TEST(InstallLocationOnWindows, OnlyAProgramFilesFolderCountsAsInstalled) {
  struct Case {
    const wchar_t* exeDir;
    bool installed;
  } cases[] = {
      {L"C:\\Program Files\\Vantrosel", true},
      {L"c:\\PROGRAM FILES\\vantrosel\\", true},
      {L"C:/Program Files/Vantrosel", true},
      {L"C:\\Program Files (x86)\\Vantrosel", true},
      {L"C:\\Program Files Extra\\Vantrosel", false},
      {L"C:\\Vantrosel", false},
      {L"E:\\Einsatz\\Vantrosel", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsInstalledLayout(c.exeDir), c.installed) << std::filesystem::path(c.exeDir).string();
  }
}

// Started through another name of the same folder (its short name, or a link such as the
// C:\Programme of a German Windows), an installed copy is still installed: else it would keep
// its profile file in Program Files, where no user may write.
TEST(InstallLocationOnWindows, AProgramFilesFolderReachedByAnotherNameCountsAsInstalled) {
  wchar_t programFiles[MAX_PATH + 1] = {};
  ASSERT_GT(::GetEnvironmentVariableW(L"ProgramFiles", programFiles, MAX_PATH + 1), 0u);
  int tried = 0;
  wchar_t shortName[MAX_PATH + 1] = {};
  if (::GetShortPathNameW(programFiles, shortName, MAX_PATH + 1) > 0 &&
      std::wstring(shortName) != programFiles) {
    ++tried;
    EXPECT_TRUE(IsInstalledLayout(shortName)) << std::filesystem::path(shortName).string();
  }
  QTemporaryDir temp;
  const std::filesystem::path link =
      std::filesystem::path(temp.path().toStdU16String()) / L"Programme";
  // Wine answers a link request with success and makes nothing.
  if (::CreateSymbolicLinkW(link.c_str(), programFiles, SYMBOLIC_LINK_FLAG_DIRECTORY) != 0 &&
      ::GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES) {
    ++tried;
    EXPECT_TRUE(IsInstalledLayout(link)) << link.string();
    EXPECT_FALSE(IsInstalledLayout(link.parent_path())) << "the folder the link lies in";
  }
  if (tried == 0) GTEST_SKIP() << "no short names and no links here";
}

TEST(InstallLocationOnWindows, AnInstalledCopySavesInTheUsersFolderAPortableOneBesideItself) {
  QTemporaryDir temp;
  const std::filesystem::path userData =
      std::filesystem::path(temp.path().toStdU16String()) / L"Vantrosel";
  EXPECT_EQ(ProfileDirectoryRule(L"C:\\Program Files\\Vantrosel", userData).Directory(), userData);
  EXPECT_TRUE(std::filesystem::is_directory(userData)) << "made when missing";
  EXPECT_EQ(ProfileDirectoryRule(L"D:\\Stick\\Vantrosel", userData).Directory(),
            L"D:\\Stick\\Vantrosel");
}

TEST(InstallLocationOnWindows, TheSystemPlacesAreTheExecutableItsFolderAndTheWindowsFolder) {
  const SystemPlaces places;
  wchar_t windows[MAX_PATH + 1] = {};
  ASSERT_GT(::GetWindowsDirectoryW(windows, MAX_PATH + 1), 0u);
  EXPECT_EQ(places.WindowsDirectory(), std::filesystem::path(windows));
  EXPECT_EQ(places.ExecutablePath().extension(), L".exe");
  // The test runs from the build folder, a portable place.
  EXPECT_EQ(places.BesideDirectory(), places.ExecutablePath().parent_path());
}

// Started through its 8.3 short name, the program still names its profile file after its own
// name, and keeps the letter case of the names it was given that are long already.
TEST(InstallLocationOnWindows, AShortNameIsWrittenLongAndALongOneStaysAsGiven) {
  QTemporaryDir temp;
  const std::filesystem::path folder = std::filesystem::path(temp.path().toStdU16String());
  const std::filesystem::path program = folder / L"vantrosel-program.exe";
  std::FILE* file = _wfopen(program.c_str(), L"wb");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  wchar_t shortName[MAX_PATH + 1] = {};
  ASSERT_GT(::GetShortPathNameW(program.c_str(), shortName, MAX_PATH + 1), 0u);
  if (std::filesystem::path(shortName).filename() == program.filename()) {
    GTEST_SKIP() << "no short names here";
  }
  EXPECT_EQ(LongPathName(shortName).filename(), L"vantrosel-program.exe");
  EXPECT_EQ(LongPathName(folder / L"VANTROSEL-PROGRAM.EXE").filename(), L"VANTROSEL-PROGRAM.EXE");
  EXPECT_EQ(LongPathName(folder / L"missing.exe"), folder / L"missing.exe");
}

}  // namespace
}  // namespace vantrosel
