// The main window's profile buttons with a scripted profile dialog: loading, the caption,
// saving and the edit mode.

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>
#include <system_error>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "profiles/profile_file.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/common/system_seams.h"

namespace vantrosel::main_window_testing {
namespace {

using Texts = std::vector<std::string>;

using testing::kRheinSection;

// Adds what the profile tests share: a button click, scripts for the dialog, reads of the file
// beside the executable and the caption's place. A test sets its script before the click, since
// the dialog runs inside the button's handler.
class ProfileButtons : public MainWindowTest {
 protected:
  void Click(const char* button) { QTest::mouseClick(Tool(button), Qt::LeftButton); }
  // The dialog chooses this name and confirms.
  void Choose(const std::string& name) {
    // The name is captured by value because the script runs later, at the click, when the caller's
    // string may be gone. Returning 1 is the confirmation.
    dialog.script = [name](ProgramState& s) {
      s.ChosenProfileName = name;
      return 1;
    };
  }
  // The dialog accepts a new name as the real one does: appended to the list, chosen.
  void SaveAsNew(const std::string& name) {
    // Both steps count: the name joins the list and is also the one chosen. Choose stands for
    // picking a name already listed.
    dialog.script = [name](ProgramState& s) {
      s.ProfileNames.push_back(name);
      s.ChosenProfileName = name;
      return 1;
    };
  }
  ProfileFile Beside() const {
    return ProfileFile(places.BesideFile().string(), places.WindowsDirectory());
  }
  Texts Keys(const std::string& section) const {
    Texts keys;
    Beside().ListKeys(section, keys);
    return keys;
  }
  std::string Value(const std::string& section, const std::string& key) const {
    return Beside().ReadValue(section, key, "<missing>");
  }
  QString Caption() const { return Text("Label2"); }
  // The outer width counts, frame included. An outer width of 478 and a caption of 400 give 39; a
  // caption of 600 gives -61, so one wider than the window can still be centred.
  bool CaptionCentred() const {
    const QLabel* caption = Label("Label2");
    return caption->x() == (form->frameGeometry().width() - caption->width()) / 2;
  }
};

// ---------------------------------------------------------------------------------------
// Loading

TEST_F(ProfileButtons, TheOnlyListedProfileLoadsWithoutAskingAndNamesItselfInTheCaption) {
  WriteFile(places.BesideFile(), "[Profile]\nRhein=1\n\n" + kRheinSection);
  Start(true);
  // Differs from the stored 6,5, so the later check shows that the load replaces what was typed.
  Paste("editnorm", "9");
  state.ChosenProfileName = "Mosel";  // left over from an earlier use of the dialog
  Click("SpeedButton4");
  EXPECT_EQ(dialog.shown, 0);
  EXPECT_EQ(Caption(), "Profil \"Rhein\" vom Montag, 8. Januar 1996 / 14:42");
  EXPECT_TRUE(CaptionCentred());
  EXPECT_EQ(Edit("editnorm")->text(), "6,5");
  EXPECT_EQ(Edit("editmin")->text(), "3");
  EXPECT_EQ(Edit("editmax")->text(), "7");
  EXPECT_EQ(Edit("editwo")->text(), "716,4");
  EXPECT_EQ(Edit("Edit1")->text(), "10");
  EXPECT_EQ(Edit("editzeit")->text(), "12:15");
  EXPECT_EQ(Edit("zeitvorgabeedit")->text(), "14:30");
  EXPECT_TRUE(Radio("radiofest")->isChecked());
  EXPECT_FALSE(Radio("radiojetzt")->isChecked());
  EXPECT_TRUE(Edit("zeitvorgabeedit")->isEnabled());
  EXPECT_FALSE(state.DriftInputs.UseNow);
  // 12:15 to 14:30 plus 10 minutes at 6,5, 3 and 7 km/h from km 716,4.
  EXPECT_EQ(Results(), (Texts{"2:25", "15,7", "732,1", "7,2", "723,6", "16,9", "733,3"}));
  // The profile counts to its fixed 14:30, yet the current time is still kept: 9 * 60 + 5 = 545.
  // The busy flag and the list of names serve one load and are back to false and empty after it.
  EXPECT_EQ(state.DriftInputs.NowMinutes, 545);
  EXPECT_FALSE(state.ProfileLoadBusy);
  EXPECT_TRUE(state.ProfileNames.empty());
  EXPECT_TRUE(messages.informed.empty());
}

// With no names to offer there is nothing to ask, so "Default" is taken and gives the built-in 5
// in place of the typed 9. Loading must not create the file.
TEST_F(ProfileButtons, WithoutAnyFileTheLoadButtonLoadsDefaultAndSaysSo) {
  Start(true);
  Paste("editnorm", "9");
  Click("SpeedButton4");
  EXPECT_EQ(dialog.shown, 0);
  EXPECT_EQ(Edit("editnorm")->text(), "5");
  EXPECT_EQ(Caption(), "Profil \"Default\" (Standard)");
  EXPECT_TRUE(Radio("radiojetzt")->isChecked());
  EXPECT_FALSE(std::filesystem::exists(places.BesideFile()));
}

// The section's times, flags and date differ from the window's, so reading one of them would show:
// the fields keep 9:05 against the stored 2:00 and 1:00, the mode stays "jetzt" against Fest=1.
// The five numbers are already there from the start-up load; the caption shows that the click
// loaded the profile.
TEST_F(ProfileButtons, LoadingDefaultFromTheDialogReadsOnlyItsFiveNumbers) {
  WriteFile(places.BesideFile(),
            "[Profile]\nDefault=1\nRhein=1\n\n" + kRheinSection +
                "[Default]\nNormal=8\nMin=4\nMax=9\nVon wo=300\nOffset=5\nVorgabezeit=1:00\n"
                "Von Zeit=2:00\nJetzt=0\nFest=1\nDatum=Freitag, 5. Januar 1996\nZeit=1:00\n");
  Start(true);
  state.LoadedProfileDate = "Montag, 1. Januar 1996";
  Choose("Default");
  Click("SpeedButton4");
  EXPECT_EQ(Edit("editnorm")->text(), "8");
  EXPECT_EQ(Edit("editwo")->text(), "300");
  EXPECT_EQ(Edit("Edit1")->text(), "5");
  EXPECT_TRUE(Radio("radiojetzt")->isChecked());
  EXPECT_EQ(Edit("editzeit")->text(), "9:05");
  EXPECT_EQ(Edit("zeitvorgabeedit")->text(), "9:05");
  EXPECT_EQ(state.LoadedProfileDate, "Montag, 1. Januar 1996");
  EXPECT_EQ(Caption(), "Profil \"Default\" (Standard)");
}

// The special treatment of "Default" compares the name exactly, while the section is found
// whatever its case: "default" reads [Default]. The proof is the stored 1:00 and 0:30 in the time
// fields, since the start-up load takes the speed 8 but no times.
TEST_F(ProfileButtons, ANameThatDiffersFromDefaultOnlyInCaseLoadsAllElevenKeys) {
  WriteFile(places.BesideFile(),
            "[Profile]\ndefault=1\n\n[Default]\nNormal=8\nVorgabezeit=1:00\nVon Zeit=0:30\n");
  Start(true);
  Click("SpeedButton4");
  EXPECT_EQ(Edit("editnorm")->text(), "8");
  EXPECT_EQ(Edit("zeitvorgabeedit")->text(), "1:00");
  EXPECT_EQ(Edit("editzeit")->text(), "0:30");
  // Without "Jetzt" and "Fest" the mode is "jetzt"; without "Datum" and "Zeit", now.
  EXPECT_TRUE(Radio("radiojetzt")->isChecked());
  EXPECT_EQ(Caption(), "Profil \"default\" vom Montag, 8. Januar 1996 / 9:05");
}

// One row of stored flag lines and what the window must show after the load. The name becomes part
// of the test's name, so it must be unique and hold only letters, digits or underscores.
struct Flags {
  const char* name;
  const char* lines;
  bool jetzt, fest, useNow;
};

// BothSet shows the order: "Jetzt" sets the first button, then "Fest" takes over, so useNow ends
// false. In NeitherSet useNow keeps the true it had from the start. An absent pair counts like
// Jetzt=1 and Fest=0.
const Flags kFlags[] = {
    {"BothSet", "Jetzt=1\nFest=1\n", false, true, false},
    {"NeitherSet", "Jetzt=0\nFest=0\n", false, false, true},  // neither checked; the mode stays
    {"OnlyJetzt", "Jetzt=1\nFest=0\n", true, false, true},
    {"NeitherStored", "", true, false, true},
};

class ProfileFlags : public ProfileButtons, public ::testing::WithParamInterface<Flags> {};

TEST_P(ProfileFlags, TheTwoFlagsAreAppliedJetztFirstThenFest) {
  const Flags& c = GetParam();
  WriteFile(places.BesideFile(), "[Profile]\nRhein=1\n[Rhein]\n" + std::string(c.lines));
  Start(true);
  Click("SpeedButton4");
  EXPECT_EQ(Radio("radiojetzt")->isChecked(), c.jetzt);
  EXPECT_EQ(Radio("radiofest")->isChecked(), c.fest);
  EXPECT_EQ(state.DriftInputs.UseNow, c.useNow);
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileFlags, ::testing::ValuesIn(kFlags),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ProfileButtons, TheLoadButtonDoesNothingWhileALoadIsRunning) {
  WriteFile(places.BesideFile(), "[Profile]\nDefault=1\nRhein=1\n\n" + kRheinSection);
  Start(true);
  // The script runs while the first load waits for the dialog, so the busy flag must already be
  // set. The inner call has to return at once: a second dialog would run this same script again,
  // and so on without end.
  dialog.script = [this](ProgramState& s) {
    EXPECT_TRUE(s.ProfileLoadBusy);
    form->SpeedButton4Click();  // a second click, as a queued event might bring it
    s.ChosenProfileName = "Rhein";
    return 1;
  };
  Click("SpeedButton4");
  EXPECT_EQ(dialog.shown, 1);
  EXPECT_EQ(Edit("editnorm")->text(), "6,5");
  EXPECT_FALSE(state.ProfileLoadBusy);
}

TEST_F(ProfileButtons, EveryLoadSettlesWhichFileIsUsed) {
  // Without a file beside the executable, a bare file with a speed for "Default" serves the
  // start-up load ...
  WriteFile(places.BareFile(), "[Default]\nNormal=3\n");
  Start(true);
  EXPECT_EQ(state.ProfileFileName, "vantrosel.INI");
  EXPECT_EQ(Edit("editnorm")->text(), "3");
  // ... and once a file lies beside the executable, the next load takes that one.
  WriteFile(places.BesideFile(), "[Profile]\nRhein=1\n\n" + kRheinSection);
  Click("SpeedButton4");
  EXPECT_EQ(state.ProfileFileName, places.BesideFile().string());
  EXPECT_EQ(Edit("editnorm")->text(), "6,5");
}

// Two names need a choice, and with no dialog to make it the load ends as if cancelled. The busy
// flag must be cleared on this way out too, or later loads would do nothing.
TEST_F(ProfileButtons, WithoutADialogSeveralNamesCountAsCancel) {
  WriteFile(places.BesideFile(), "[Profile]\nDefault=1\nRhein=1\n\n" + kRheinSection);
  Start(true);
  form->SetProfileDialog(nullptr);
  Click("SpeedButton4");
  EXPECT_EQ(Edit("editnorm")->text(), "5");
  EXPECT_EQ(Caption(), "aktuelles Profil");
  EXPECT_FALSE(state.ProfileLoadBusy);
}

// ---------------------------------------------------------------------------------------
// The caption

TEST_F(ProfileButtons, TheCaptionHasThreeFormsAndIsCentredEvenWhenWiderThanTheWindow) {
  Start();
  state.LoadedProfileDate = "Donnerstag, 12. September 1996";
  state.LoadedProfileTime = "23:59";
  struct Form {
    std::string name;
    bool current;
    std::string caption;
  };
  const std::string longName(120, 'W');
  // The current flag outranks the name, as the first "Rhein" row shows. "Default" is matched
  // exactly, so "default" gets a date like another name, and markup in a name stays in the text as
  // it is.
  const Form forms[] = {
      {"Rhein", true, "aktuelles Profil"},
      {"Default", false, "Profil \"Default\" (Standard)"},
      {"default", false, "Profil \"default\" vom Donnerstag, 12. September 1996 / 23:59"},
      {"Rhein", false, "Profil \"Rhein\" vom Donnerstag, 12. September 1996 / 23:59"},
      {"<b>x</b>", false, "Profil \"<b>x</b>\" vom Donnerstag, 12. September 1996 / 23:59"},
      {longName, false, "Profil \"" + longName + "\" vom Donnerstag, 12. September 1996 / 23:59"},
  };
  for (const Form& f : forms) {
    SCOPED_TRACE(f.caption);
    form->ShowProfileCaption(f.name, f.current);
    EXPECT_EQ(Caption().toStdString(), f.caption);
    EXPECT_TRUE(CaptionCentred());
    EXPECT_GE(Label("Label2")->width(), Label("Label2")->sizeHint().width());
  }
  EXPECT_LT(Label("Label2")->x(), 0);  // the long name overhangs both edges
}

// ---------------------------------------------------------------------------------------
// Saving

struct FixedTime {
  const char* name;
  const char* profile;
  bool fest;
  const char* saved;
};

// With 8:00 typed as the fixed time and the clock going from 9:05 to 9:07 during the dialog, a
// named profile in "jetzt" stores 9:07, while "fest" or "Default" stores the typed 8:00.
const FixedTime kFixedTimes[] = {
    {"RheinJetzt", "Rhein", false, "9:07"},  // the clock as shown when the dialog closed
    {"RheinFest", "Rhein", true, "8:00"},
    {"DefaultJetzt", "Default", false, "8:00"},
};

class SavedFixedTime : public ProfileButtons, public ::testing::WithParamInterface<FixedTime> {};

TEST_P(SavedFixedTime, TheFixedTimeSavedIsTheClockShownUnlessDefaultOrFest) {
  const FixedTime& c = GetParam();
  clock.now = QDateTime(QDate(1996, 1, 8), QTime(9, 5));
  Start(true);
  Paste("zeitvorgabeedit", "8:00");
  if (c.fest) QTest::mouseClick(Radio("radiofest"), Qt::LeftButton);
  const std::string profile = c.profile;
  // The clock must move before the tick, as the tick is what brings 9:07 into the window. The save
  // then uses the time at the dialog's end, not the 9:05 of the click.
  dialog.script = [this, profile](ProgramState& s) {
    clock.now = clock.now.addSecs(120);
    form->Timer1Timer();  // a tick while the dialog is open
    if (profile != "Default") s.ProfileNames.push_back(profile);
    s.ChosenProfileName = profile == "Default" ? "" : profile;  // none chosen: "Default"
    return 1;
  };
  Click("SpeedButton3");
  EXPECT_EQ(Value(c.profile, "Vorgabezeit"), c.saved);
  // The saved flags are the same in all three rows, whichever mode is on. "Zeit" is the time of
  // the save, 9:07, also where "Vorgabezeit" is 8:00.
  EXPECT_EQ(Value(c.profile, "Jetzt"), "0");
  EXPECT_EQ(Value(c.profile, "Fest"), "1");
  EXPECT_EQ(Value(c.profile, "Zeit"), "9:07");
}

INSTANTIATE_TEST_SUITE_P(Table, SavedFixedTime, ::testing::ValuesIn(kFixedTimes),
                         [](const auto& row) { return std::string(row.param.name); });

// One way for a save to fail: how names the test, readOnly write-protects the file first, and name
// is what the dialog adds.
struct Failure {
  const char* how;
  bool readOnly;
  const char* name;
};

// The second would fail only at the profile's section, after the index has been rewritten.
const Failure kFailures[] = {{"AReadOnlyFile", true, "Mosel"},
                             {"ASectionNameTheFileCannotHold", false, "Mosel]x"}};

class FailedSave : public ProfileButtons, public ::testing::WithParamInterface<Failure> {
 protected:
  // The temporary folder goes with the fixture; the file in it is made writable for that.
  ~FailedSave() override {
    // Runs before the base fixture's members go, so the folder and its path still exist. The error
    // code form is used because an exception leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::permissions(places.BesideFile(), std::filesystem::perms(0644), ignored);
  }
};

TEST_P(FailedSave, AFailedSaveShowsTheErrorAndLeavesTheFileByteForByte) {
  const Failure& f = GetParam();
  const std::string before = "[Profile]\nDefault=1\nRhein=1\n\n" + kRheinSection;
  WriteFile(places.BesideFile(), before);
  if (f.readOnly) {
    // On Windows the file's read-only attribute.
    std::error_code failed;
    std::filesystem::permissions(places.BesideFile(), std::filesystem::perms(0444), failed);
    ASSERT_FALSE(failed);
  }
  Start(true);
  Paste("editnorm", "9");
  SaveAsNew(f.name);
  Click("SpeedButton3");
  // Each says why: the read-only file, or the name its section could not hold.
  EXPECT_EQ(messages.errors,
            Texts{f.readOnly ? "Kann nicht nach " + places.BesideFile().string() +
                                   " schreiben.\nDie Datei oder ihr Ordner ist schreibgeschützt."
                             : "Der Profilname „Mosel]x“ enthält eine schließende eckige Klammer "
                               "„]“, die die Profildatei in einem Profilnamen nicht speichern "
                               "kann. Das Profil wurde nicht gespeichert."});
  // The whole file is compared, so an index already extended by the new name would show. The name
  // the dialog appended must also be gone from the list.
  EXPECT_EQ(ReadFile(places.BesideFile()), before);
  EXPECT_TRUE(state.ProfileNames.empty());
  // The window goes on as before.
  EXPECT_EQ(Edit("editnorm")->text(), "9");
  EXPECT_EQ(Caption(), "aktuelles Profil");
  Paste("editnorm", "8");
  EXPECT_EQ(state.DriftInputs.SpeedNormal, 80);
}

INSTANTIATE_TEST_SUITE_P(Table, FailedSave, ::testing::ValuesIn(kFailures),
                         [](const auto& row) { return std::string(row.param.how); });

// ---------------------------------------------------------------------------------------
// Editing

TEST_F(ProfileButtons, TheEditButtonOpensTheDialogInEditModeWithTheListedNames) {
  WriteFile(places.BesideFile(), "[Profile]\nDefault=1\nRhein=1\n\n" + kRheinSection);
  Start(true);
  // A leftover that must be cleared before the dialog sees it, as the empty chosenSeen shows. The
  // dialog then confirms with a name, just as for a load, yet in mode 2 that must change neither
  // the fields nor the file.
  state.ChosenProfileName = "Rhein";
  dialog.script = [](ProgramState& s) {
    s.ChosenProfileName = "Rhein";
    return 1;
  };
  Click("SpeedButton5");
  ASSERT_EQ(dialog.shown, 1);
  EXPECT_EQ(dialog.modes[0], 2);
  EXPECT_EQ(dialog.namesSeen[0], (Texts{"Default", "Rhein"}));
  EXPECT_EQ(dialog.chosenSeen[0], "");
  EXPECT_TRUE(state.ProfileNames.empty());
  // Nothing is loaded and nothing written.
  EXPECT_EQ(Edit("editnorm")->text(), "5");
  EXPECT_EQ(ReadFile(places.BesideFile()), "[Profile]\nDefault=1\nRhein=1\n\n" + kRheinSection);
}

#ifndef _WIN32
// A package upgrade replaces the executable while the program runs; the kernel then names the
// old one "<path> (deleted)", and the profile file must still be named after the path.
TEST(ExecutableName, AReplacedExecutableKeepsItsNameAndAFileOfThatVeryNameStays) {
  QTemporaryDir dir;
  const std::filesystem::path program =
      std::filesystem::path(dir.path().toStdString()) / "vantrosel";
  testing::WriteFile(program, "old");
  // The open descriptor keeps the removed file alive, so its /proc link gets the same mark the
  // kernel gives a running program whose file was replaced. Overwriting the old file without
  // removing it first would leave the link unmarked.
  const int fd = ::open(program.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  std::filesystem::remove(program);
  testing::WriteFile(program, "new");  // as dpkg puts the new file in its place
  const std::filesystem::path link =
      std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd));
  ::close(fd);
  ASSERT_EQ(link.string(), program.string() + " (deleted)");
  EXPECT_EQ(WithoutDeletedMark(link), program);
  // Here "vantrosel2 (deleted)" is a real file, so the ending is part of its name and must stay;
  // the marked path above names no existing file.
  const std::filesystem::path odd = program.string() + "2 (deleted)";
  testing::WriteFile(odd, "a program of that name");
  EXPECT_EQ(WithoutDeletedMark(odd), odd);
}
#endif

}  // namespace
}  // namespace vantrosel::main_window_testing
