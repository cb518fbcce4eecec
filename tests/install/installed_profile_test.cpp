// A profile saved by one run is found by the next, for an installed and for a portable copy,
// through the same place rule as the production seam. The installed copy must leave its
// bin folder alone and keep the file in the user's data directory.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/ui/test_support.h"
#include "ui/Sg/tform1.h"
#include "ui/common/install_location.h"
#include "ui/common/program_state.h"
#include "ui/common/seams.h"

namespace vantrosel {
namespace {

namespace fs = std::filesystem;

// Like the production places, with the executable, the home and the data directory in a
// temporary tree.
class TreePlaces final : public Places {
 public:
  TreePlaces(fs::path exeDir, fs::path home)
      : exeDir_(std::move(exeDir)),
        home_(std::move(home)),
        beside_(exeDir_, home_ / ".local/share/Vantrosel") {}
  fs::path ExecutablePath() const override { return exeDir_ / "vantrosel"; }
  fs::path WindowsDirectory() const override { return home_ / ".config"; }
  fs::path BesideDirectory() const override { return beside_.Directory(); }

 private:
  fs::path exeDir_, home_;
  ProfileDirectoryRule beside_;
};

// Stands in for the profile dialog: on being shown it does what a user's choice would do
// to the shared state, then ends with OK.
class ChoosingDialog final : public QDialog {
 public:
  explicit ChoosingDialog(std::function<void()> choose) : choose_(std::move(choose)) {}
  int shown = 0;

 protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    ++shown;
    QTimer::singleShot(0, this, [this] {
      choose_();
      done(1);
    });
  }

 private:
  std::function<void()> choose_;
};

std::vector<std::string> FilesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  return names;
}

struct Layout {
  const char* what;
  fs::path exeDir;        // relative to the temporary root
  bool withDesktopEntry;  // an installed prefix
  fs::path profileFile;   // where the file must land, relative to the root
};

TEST(InstalledCopy, SavesAProfileAndFindsItAgainAfterARestartInItsOwnPlace) {
  const std::vector<Layout> layouts = {
      {"installed into a prefix", "usr/bin", true, "home/.local/share/Vantrosel/vantrosel.INI"},
      {"portable, unpacked into a folder", "vantrosel-1.0", false, "vantrosel-1.0/vantrosel.INI"},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.what);
    QTemporaryDir tmp;
    const fs::path root = tmp.path().toStdString();
    fs::create_directories(root / layout.exeDir);
    fs::create_directories(root / "home/.config");
    if (layout.withDesktopEntry) {
      fs::create_directories(root / "usr/share/applications");
      testing::WriteFile(root / "usr/share/applications" / (std::string(kDesktopId) + ".desktop"),
                         "[Desktop Entry]\n");
    }
    TreePlaces places(root / layout.exeDir, root / "home");
    testing::FakeClock clock;
    clock.now = QDateTime(QDate(1996, 1, 8), QTime(14, 42));
    testing::RecordingMessages messages;
    testing::NoPrinting printing;
    const Seams seams{clock, messages, printing, places};
    testing::ModalDriver modals;

    {  // First run: type two values and save them as the new profile "Rhein".
      ProgramState state;
      TForm1 form(state, seams);
      ChoosingDialog dialog([&state] {
        state.ProfileNames.push_back("Rhein");
        state.ChosenProfileName = "Rhein";
      });
      form.SetProfileDialog(&dialog);
      testing::Child<QLineEdit>(form, "editnorm")->setText("6,5");
      testing::Child<QLineEdit>(form, "editwo")->setText("712,3");
      form.SpeedButton3Click();
      EXPECT_EQ(dialog.shown, 1);
      EXPECT_EQ(state.ProfileFileName, (root / layout.profileFile).string());
    }
    EXPECT_TRUE(fs::is_regular_file(root / layout.profileFile));
    if (layout.withDesktopEntry) {
      EXPECT_TRUE(FilesIn(root / layout.exeDir).empty()) << "nothing may be written into bin";
    }

    {  // Restart: a new state and window find the index and load "Rhein" back.
      ProgramState state;
      TForm1 form(state, seams);
      std::vector<std::string> offered;
      ChoosingDialog dialog([&state, &offered] {
        offered = state.ProfileNames;
        state.ChosenProfileName = "Rhein";
      });
      form.SetProfileDialog(&dialog);
      form.SpeedButton4Click();
      EXPECT_EQ(offered, (std::vector<std::string>{"Default", "Rhein"}));
      EXPECT_EQ(testing::Child<QLineEdit>(form, "editnorm")->text(), "6,5");
      EXPECT_EQ(testing::Child<QLineEdit>(form, "editwo")->text(), "712,3");
      EXPECT_EQ(testing::Child<QLabel>(form, "Label2")->text(),
                "Profil \"Rhein\" vom Montag, 8. Januar 1996 / 14:42");
    }
    EXPECT_EQ(messages.All(), std::vector<std::string>{});
  }
}

// The package removed while the program runs (dpkg takes the desktop entry too), and the
// user's profile folder moved away: the running copy stays an installed one.
TEST(InstalledCopy, OutlivesItsPackageAndItsProfileFolderWhileItRuns) {
  QTemporaryDir tmp;
  const fs::path root = tmp.path().toStdString();
  const fs::path entry = root / "usr/share/applications" / (std::string(kDesktopId) + ".desktop");
  fs::create_directories(root / "usr/bin");
  fs::create_directories(entry.parent_path());
  fs::create_directories(root / "home/.config");
  testing::WriteFile(entry, "[Desktop Entry]\n");
  const fs::path folder = root / "home/.local/share/Vantrosel";
  TreePlaces places(root / "usr/bin", root / "home");
  testing::FakeClock clock;
  testing::RecordingMessages messages;
  testing::NoPrinting printing;
  testing::ModalDriver modals;
  ProgramState state;
  TForm1 form(state, Seams{clock, messages, printing, places});
  ASSERT_TRUE(fs::is_directory(folder));
  fs::remove(entry);
  fs::remove_all(folder);

  ChoosingDialog save([&state] {
    state.ProfileNames.push_back("Mosel");
    state.ChosenProfileName = "Mosel";
  });
  form.SetProfileDialog(&save);
  form.SpeedButton3Click();
  EXPECT_EQ(messages.All(), std::vector<std::string>{});
  EXPECT_TRUE(fs::is_regular_file(folder / "vantrosel.INI")) << "the folder made again";

  std::vector<std::string> offered;
  ChoosingDialog load([&state, &offered] {
    offered = state.ProfileNames;
    state.ChosenProfileName = "Mosel";
  });
  form.SetProfileDialog(&load);
  form.SpeedButton4Click();
  EXPECT_EQ(offered, (std::vector<std::string>{"Default", "Mosel"}));
  EXPECT_EQ(state.ProfileFileName, (folder / "vantrosel.INI").string());
  EXPECT_TRUE(FilesIn(root / "usr/bin").empty()) << "nothing may be written into bin";
}

}  // namespace
}  // namespace vantrosel
