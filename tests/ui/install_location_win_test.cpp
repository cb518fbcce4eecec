// Windows: an installed copy is one under a "Program Files" folder, matched as Windows
// matches names; every other copy is portable and keeps the file beside itself.

#include <windows.h>

#include <filesystem>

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

TEST(InstallLocationOnWindows, AnInstalledCopySavesInTheUsersFolderAPortableOneBesideItself) {
  QTemporaryDir temp;
  const std::filesystem::path userData =
      std::filesystem::path(temp.path().toStdU16String()) / L"Vantrosel";
  EXPECT_EQ(ProfileDirectory(L"C:\\Program Files\\Vantrosel", userData), userData);
  EXPECT_TRUE(std::filesystem::is_directory(userData)) << "made when missing";
  EXPECT_EQ(ProfileDirectory(L"D:\\Stick\\Vantrosel", userData), L"D:\\Stick\\Vantrosel");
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

}  // namespace
}  // namespace vantrosel
