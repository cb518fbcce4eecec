// The profile viewer on its own, reading a real profile file beside the executable.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <map>

#include "tests/ui/test_support.h"
#include "ui/Anschau/tform3.h"

namespace vantrosel {
namespace {

using testing::Button;
using testing::ExpectPlaces;

// The viewer is built once per test and gets its input through the shared state: the constructor
// body sets the file name after viewer already exists, and each Show() changes the chosen name.
// state has to stay declared before viewer, so that it is constructed first and destroyed last.
class ProfileViewer : public ::testing::Test, protected testing::SeamFakes<> {
 protected:
  ProfileViewer() { state.ProfileFileName = places.BesideFile().string(); }

  // Shows the viewer on name, closes it with "&Ende" and returns what the labels showed.
  std::map<std::string, std::string> Show(const std::string& name) {
    state.ChosenProfileName = name;
    std::map<std::string, std::string> shown;
    // The labels are read inside the run, once the viewer is up for this name, and the click on
    // Button1 comes last because it ends the run.
    const int result = modals.Run(viewer, [&] {
      for (const char* label : {"Label5", "Label11", "Label13", "Label7", "Label6", "Label8",
                                "Label9", "Label14", "Label15"}) {
        shown[label] = Label(label)->text().toStdString();
      }
      shown["caption"] = viewer.windowTitle().toStdString();
      Button(viewer, "Button1")->click();
    });
    // 2 is neither QDialog::Rejected (0) nor QDialog::Accepted (1), so a run that ends with one of
    // the standard results fails here.
    EXPECT_EQ(result, 2);
    return shown;
  }
  QLabel* Label(const char* name) { return testing::Child<QLabel>(viewer, name); }

  ProgramState state;
  TForm3 viewer{state, seams};
  testing::ModalDriver modals;
};

// No profile file is written here, so every value comes from the viewer itself. Comparing the
// whole map also pins the labels that must stay empty, Label13 and Label5.
TEST_F(ProfileViewer, TheStandardProfileWithoutASectionShowsTheDefaults) {
  const std::map<std::string, std::string> expected = {
      {"Label6", "5"},          {"Label8", "2"},
      {"Label9", "6"},          {"Label7", "716,5"},
      {"Label11", "0 min"},     {"Label13", ""},
      {"Label5", ""},           {"Label14", "Profil \"Default\""},
      {"Label15", "Standard!"}, {"caption", "Profil \"Default\""}};
  EXPECT_EQ(Show("Default"), expected);
}

// The section holds texts that are no valid values, such as "abc" for a number and "25:99" for a
// time, to prove that the viewer neither parses nor reformats them: "6,50" keeps its trailing
// zero. Label15 joins Datum and Zeit with " / ".
TEST_F(ProfileViewer, StoredTextsAreShownExactlyAsTheyStand) {
  testing::WriteFile(places.BesideFile(),
                     "[Profile]\nDefault=1\nRhein=1\n\n[Rhein]\nNormal=6,50\nMin=abc\nMax=7\n"
                     "Von wo=716,4\nOffset=\nVorgabezeit=25:99\nVon Zeit=12:15\nJetzt=0\n"
                     "Fest=1\nDatum=Montag, 8. Januar 1996\nZeit=14:42\n");
  const auto shown = Show("Rhein");
  EXPECT_EQ(shown.at("Label6"), "6,50");
  EXPECT_EQ(shown.at("Label8"), "abc");
  EXPECT_EQ(shown.at("Label9"), "7");
  EXPECT_EQ(shown.at("Label7"), "716,4");
  EXPECT_EQ(shown.at("Label11"), " min");  // an empty offset still gets its unit
  EXPECT_EQ(shown.at("Label13"), "25:99");
  EXPECT_EQ(shown.at("Label5"), "12:15");
  EXPECT_EQ(shown.at("Label14"), "Profil \"Rhein\"");
  EXPECT_EQ(shown.at("Label15"), "Montag, 8. Januar 1996 / 14:42");
}

// The section exists but has neither Datum nor Zeit, so Label15 falls back to the fake clock,
// which must be set before Show(). The hour gets no leading zero: QTime(9, 5) becomes "9:05".
TEST_F(ProfileViewer, AProfileWithoutDateAndTimeShowsTodayAndNow) {
  testing::WriteFile(places.BesideFile(), "[Mosel]\nNormal=4\n");
  clock.now = QDateTime(QDate(1996, 9, 12), QTime(9, 5));
  EXPECT_EQ(Show("Mosel").at("Label15"), "Donnerstag, 12. September 1996 / 9:05");
}

// Two comparisons with different rules meet here. The section lookup ignores case, so "default"
// finds [Default] and shows its 3; the check for the standard profile is exact, so only "Default"
// yields "Standard!", even though the section stores a date and time.
TEST_F(ProfileViewer, ANameTypedInAnotherCaseIsNotTheStandardProfile) {
  testing::WriteFile(places.BesideFile(),
                     "[Default]\nNormal=3\nDatum=Freitag, 13. September 1996\nZeit=0:00\n");
  const auto shown = Show("default");
  EXPECT_EQ(shown.at("Label6"), "3");
  EXPECT_EQ(shown.at("Label14"), "Profil \"default\"");
  EXPECT_EQ(shown.at("Label15"), "Freitag, 13. September 1996 / 0:00");
  EXPECT_EQ(Show("Default").at("Label15"), "Standard!");
}

// Both calls use the same viewer object, so values kept from the first show would still give "4"
// in the second.
TEST_F(ProfileViewer, EveryShowReadsTheFileAfresh) {
  testing::WriteFile(places.BesideFile(), "[Rhein]\nNormal=4\n");
  EXPECT_EQ(Show("Rhein").at("Label6"), "4");
  testing::WriteFile(places.BesideFile(), "[Rhein]\nNormal=9,5\n");
  EXPECT_EQ(Show("Rhein").at("Label6"), "9,5");
}

TEST_F(ProfileViewer, TheBottomLinesAreCentredAndALongNameOverhangsBothEdges) {
  for (const std::string& name : {std::string("Rhein"), std::string(120, 'W')}) {
    state.ChosenProfileName = name;
    modals.Run(viewer, [&] {
      for (const char* label : {"Label14", "Label15"}) {
        const QLabel* shown = Label(label);
        // The formula goes negative once the label is wider than the frame: a frame of 277 and a
        // label of 877 would give (277 - 877) / 2 = -300, leaving 300 pixels over at each side.
        EXPECT_EQ(shown->x(), (viewer.frameGeometry().width() - shown->width()) / 2) << label;
        EXPECT_EQ(shown->width(), shown->sizeHint().width()) << label;
      }
      EXPECT_EQ(Label("Label14")->y(), 2);
      EXPECT_EQ(Label("Label15")->y(), 18);
      if (name.size() > 100) {
        EXPECT_LT(Label("Label14")->x(), 0);
      }
      viewer.close();
    });
  }
}

TEST_F(ProfileViewer, TheWindowHasItsFixedSizeAndItsControlsTheirPlaces) {
  EXPECT_EQ(viewer.size(), QSize(277, 263));
  // Equal minimum and maximum sizes are what keep the window from being resized. The three panels
  // below fill its height exactly: 181 + 41 + 41 = 263.
  EXPECT_EQ(viewer.minimumSize(), viewer.maximumSize());
  viewer.EnsureBuilt();  // the controls come with the first show; their places are set by then
  ExpectPlaces(viewer, {{"Panel1", {0, 0, 277, 181}},
                        {"Panel3", {0, 181, 277, 41}},
                        {"Panel2", {0, 222, 277, 41}},
                        {"Button1", {0, 0, 277, 41}},
                        {"Label5", {168, 34, 0, 0}},
                        {"Label13", {168, 53, 0, 0}},
                        {"Label7", {168, 71, 0, 0}},
                        {"Label6", {168, 126, 0, 0}},
                        {"Label8", {168, 144, 0, 0}},
                        {"Label9", {168, 162, 0, 0}}});
  // The caption column ends at 139, the values begin at 168. The captions' widths come from
  // their text, which Qt's offscreen platform on Windows cannot measure: it has no fonts.
#ifndef _WIN32
  for (const char* caption :
       {"Label3", "LabelZeit", "Label12", "Labelwo", "Label4", "GLabel", "Label1", "Label2"}) {
    const QLabel* label = Label(caption);
    // The sum is the caption's right edge. The tolerance accepts 131 to 147, since text widths
    // vary with the font.
    EXPECT_NEAR(label->x() + label->width(), 139, 8) << caption;
  }
#endif
}

}  // namespace
}  // namespace vantrosel
