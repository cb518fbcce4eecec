#include "ui/common/install_location.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/whole_file.h"

namespace vantrosel {
namespace {

namespace fs = std::filesystem;

const std::string kEntry = std::string(kDesktopId) + ".desktop";

class InstallLocation : public ::testing::Test {
 protected:
  fs::path Root() const { return dir_.path().toStdString(); }
  void MakeFile(const fs::path& relative) {
    // Parents come first because a file cannot be created in a missing folder. Folders that
    // already exist are no error, so cases may share a prefix.
    fs::create_directories((Root() / relative).parent_path());
    testing::WriteFile(Root() / relative, "[Desktop Entry]\n");
  }
  void MakeDir(const fs::path& relative) { fs::create_directories(Root() / relative); }

 private:
  // Each test gets its own fixture and so its own root, which is deleted with it; no tree carries
  // over into another test.
  QTemporaryDir dir_;
};

TEST_F(InstallLocation, AnExecutableCountsAsInstalledOnlyInABinFolderBesideItsEntry) {
  struct Case {
    const char* what;
    // Both are relative to the root. An entry path listed under dirs becomes a folder, which gives
    // the right name with the wrong kind.
    std::vector<std::string> files, dirs;
    // Kept as written, because "usr/bin/" as a path has an empty last component, and the check
    // must still see the bin folder.
    std::string exeDir;
    bool installed;
  };
  const std::vector<Case> cases = {
      {"a prefix holding the desktop entry",
       {"usr/share/applications/" + kEntry},
       {"usr/bin"},
       "usr/bin",
       true},
      {"the same, named with a trailing slash",
       {"usr/share/applications/" + kEntry},
       {"usr/bin"},
       "usr/bin/",
       true},
      {"an unpacked copy with a bin folder", {}, {"copy/bin"}, "copy/bin", false},
      {"a prefix with another program's entry only",
       {"other/share/applications/org.example.Other.desktop"},
       {"other/bin"},
       "other/bin",
       false},
      {"the build tree, not a bin folder",
       {"build/share/applications/" + kEntry},
       {"build/app"},
       "build/app",
       false},
      {"an entry that is a folder",
       {},
       {"odd/share/applications/" + kEntry, "odd/bin"},
       "odd/bin",
       false},
      {"a folder that does not exist", {}, {}, "gone/bin", false},
  };
  // All trees stand before the first check, so an entry under one prefix must not make another
  // count as installed. Nothing creates "gone".
  for (const Case& c : cases) {
    for (const std::string& f : c.files) MakeFile(f);
    for (const std::string& d : c.dirs) MakeDir(d);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IsInstalledLayout(Root() / c.exeDir), c.installed);
  }
}

TEST_F(InstallLocation, APortableCopyKeepsItsProfileFileBesideTheExecutable) {
  MakeDir("copy");
  const fs::path data = Root() / "home/.local/share/Vantrosel";
  EXPECT_EQ(ProfileDirectoryRule(Root() / "copy", data).Directory(), Root() / "copy");
  EXPECT_FALSE(fs::exists(data));
}

TEST_F(InstallLocation, AnInstalledCopyGetsItsOwnDataDirectoryCreated) {
  MakeFile("usr/share/applications/" + kEntry);
  MakeDir("usr/bin");
  const fs::path data = Root() / "home/.local/share/Vantrosel";
  EXPECT_EQ(ProfileDirectoryRule(Root() / "usr/bin", data).Directory(), data);
  EXPECT_TRUE(fs::is_directory(data));
}

TEST_F(InstallLocation, ADataDirectoryThatCannotBeMadeIsStillNamedAndNothingThrows) {
  // The later write then fails with its own message instead of the start-up failing.
  MakeFile("usr/share/applications/" + kEntry);
  MakeDir("usr/bin");
  MakeFile("home/.local");  // a file where a folder belongs
  const fs::path data = Root() / "home/.local/share/Vantrosel";
  EXPECT_EQ(ProfileDirectoryRule(Root() / "usr/bin", data).Directory(), data);
  EXPECT_FALSE(fs::exists(data));
}

}  // namespace
}  // namespace vantrosel
