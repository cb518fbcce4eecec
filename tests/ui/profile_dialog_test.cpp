// The profile dialog on its own: a filled program state, the three modes, every refusal, and
// the delete routine against a real profile file.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "profiles/profile_file.h"
#include "profiles/profile_names.h"
#include "tests/ui/test_support.h"
#include "ui/Anschau/tform3.h"
#include "ui/Profs/delete_profile.h"
#include "ui/Profs/tform2.h"
#include "ui/common/accessible_text.h"
#include "ui/common/focus_style.h"

namespace vantrosel {
namespace {

using testing::Button;
using testing::ClickEntry;
using testing::Entries;
using testing::ExpectPlaces;
using Names = std::vector<std::string>;

// Drives the profile dialog inside its modal run and checks what it leaves behind in the program
// state, the recorded messages and the profile file. A test prepares the state, passes Run a mode
// and a lambda of steps, and checks the result afterwards: 1 for OK, 2 for cancelling or closing.
// The dialog, the viewer and the test work on the same state, so the steps see a change as soon as
// a click returns. The list is emptied when a run ends, so its entries have to be checked inside
// the steps. Derived fixtures add tables of names or a real profile file.
class ProfileDialog : public ::testing::Test, protected testing::SeamFakes<> {
 protected:
  // The viewer is constructed after the dialog and needs its address, so the dialog can be given
  // its viewer only here, once both exist. The names are deliberately not in alphabetical order:
  // the list shows Default, Mosel, Rhein, which keeps the sorted list and the order in the state
  // distinguishable. No file is written here, only its path is set.
  ProfileDialog() {
    dialog.SetViewer(&viewer);
    state.ProfileFileName = places.BesideFile().string();
    state.ProfileNames = {"Default", "Rhein", "Mosel"};
  }

  // The dialog takes its mode from the state, so the mode has to be there before the run starts.
  // The steps must end the dialog themselves, by a button or by closing it, because the result
  // comes back only when the run is over.
  int Run(std::uint8_t mode, const std::function<void()>& steps) {
    state.ProfileDialogMode = mode;
    return modals.Run(dialog, steps);
  }
  void Click(const char* button) { Button(dialog, button)->click(); }
  // The name field is hidden until Button3 opens it, and Button3 is shown in mode 1 alone, so this
  // helper belongs in runs of that mode.
  void TypeNewName(const QString& text) {
    Click("Button3");
    testing::TypeText(*dialog.Edit1(), text);
  }
  QListWidget& List() { return *dialog.ListBox1(); }
  // Asks for the selection and not the current row, since a Qt list can have a current entry that
  // is not selected. -1 means that nothing is selected.
  int SelectedRow() {
    const auto selected = List().selectedItems();
    return selected.isEmpty() ? -1 : List().row(selected.first());
  }
  QString SelectedText() {
    const auto selected = List().selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
  }

  // The order of these members matters: the state must exist before the two windows that use it,
  // and the dialog before the viewer that receives its address. Destruction runs the other way, so
  // the viewer goes first.
  ProgramState state;
  TForm2 dialog{state, seams};
  TForm3 viewer{state, seams, &dialog};
  testing::ModalDriver modals;
};

// A typed name counts as listed when it differs from a listed one in the case of A-Z only;
// every other character, umlauts included, must match exactly.
TEST_F(ProfileDialog, ViewingATypedNameIgnoresTheCaseOfAToZOnly) {
  state.ProfileNames = {"Default", "Äpfel", "rhein"};
  // "RHEIN" finds the listed "rhein" because only A-Z differ, while "äpfel" misses "Äpfel" because
  // the umlaut's case counts. "Defaul" shows that the beginning of a listed name is not enough.
  const std::pair<const char*, bool> cases[] = {{"default", true}, {"DEFAULT", true},
                                                {"RHEIN", true},   {"Äpfel", true},
                                                {"äpfel", false},  {"Defaul", false}};
  for (const auto& [typed, listed] : cases) {
    SCOPED_TRACE(typed);
    // The passes share one fixture, so a refusal from an earlier name would otherwise be counted
    // again.
    messages.informed.clear();
    std::string viewed;
    // The two names are copied in the capture list because a lambda cannot capture structured
    // bindings before C++20.
    Run(1, [&, typed = typed, listed = listed] {
      TypeNewName(QString::fromUtf8(typed));
      if (listed) {
        // The viewer runs modally inside the click on Button5, so its handler has to be registered
        // before that click. For an unlisted name no viewer is expected, and none is prepared.
        modals.OnNextModal(
            [&](QWidget*) {
              viewed = state.ChosenProfileName;
              viewer.close();
            },
            &dialog);
      }
      Click("Button5");
      Click("Button2");
    });
    // The chosen name is the spelling that was typed, not the listed one: "DEFAULT" stays
    // "DEFAULT". For a refused name the handler never ran and the string is still empty.
    EXPECT_EQ(viewed, listed ? typed : "");
    EXPECT_EQ(messages.informed, listed ? Names{} : Names{"was wolln wir denn anschaun?"});
  }
}

struct ModeCase {
  std::uint8_t mode;
  const char* caption;
  bool newShown, deleteShown;
};

TEST_F(ProfileDialog, EachModeShowsItsCaptionAndButtonsAndASortedListWithNothingSelected) {
  const ModeCase cases[] = {{0, "Profil laden", false, false},
                            {1, "Profil speichern", true, false},
                            {2, "Profil bearbeiten", false, true}};
  // A plain byte order would put "Ähre" last, since its first UTF-8 byte is greater than any ASCII
  // letter. The expected list has it first.
  state.ProfileNames = {"Default", "zeller", "Mosel", "Ähre", "rhein"};
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.caption);
    // Planted before each run, so that the check for an empty label proves that opening clears it,
    // and does not merely find a label that was never filled.
    dialog.Label2()->setText("left over");
    const int result = Run(c.mode, [&] {
      EXPECT_EQ(dialog.windowTitle().toStdString(), c.caption);
      EXPECT_EQ(Button(dialog, "Button3")->isVisible(), c.newShown);
      EXPECT_EQ(Button(dialog, "Button4")->isVisible(), c.deleteShown);
      EXPECT_TRUE(Button(dialog, "Button1")->isVisible());
      EXPECT_TRUE(Button(dialog, "Button5")->isVisible());
      // German alphabetical order: the umlaut sorts with its letter, case does not split.
      EXPECT_EQ(Entries(List()), (Names{"Ähre", "Default", "Mosel", "rhein", "zeller"}));
      EXPECT_EQ(SelectedRow(), -1);
      EXPECT_TRUE(dialog.Label2()->text().isEmpty());
      EXPECT_TRUE(dialog.Edit1()->isHidden());
      Click("Button2");
    });
    EXPECT_EQ(result, 2);
    // After every run the list is empty and the mode buttons are hidden.
    EXPECT_EQ(List().count(), 0);
    // After the run isVisible() would be false for any child of the closed dialog. isHidden()
    // tells whether the button itself was hidden.
    EXPECT_TRUE(Button(dialog, "Button3")->isHidden());
    EXPECT_TRUE(Button(dialog, "Button4")->isHidden());
  }
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(ProfileDialog, CancelEndsEveryModeWithResultTwoAndNoChosenName) {
  for (std::uint8_t mode : {0, 1, 2}) {
    // Set anew for each mode, because the cancel of the pass before has emptied it.
    state.ChosenProfileName = "Rhein";
    EXPECT_EQ(Run(mode, [&] { Click("Button2"); }), 2) << int(mode);
    EXPECT_EQ(state.ChosenProfileName, "") << int(mode);
  }
  EXPECT_EQ(state.ProfileNames, (Names{"Default", "Rhein", "Mosel"}));
}

// Button2 empties the chosen name, but close() and reject() leave it as it was. The result 2 is
// the same for all three, so it is the result and not the name that tells whether a choice was
// made.
TEST_F(ProfileDialog, ClosingTheWindowGivesCancelsResultAndKeepsTheChosenName) {
  state.ChosenProfileName = "Mosel";
  EXPECT_EQ(Run(1, [&] { dialog.close(); }), 2);
  EXPECT_EQ(state.ChosenProfileName, "Mosel");
  EXPECT_EQ(Run(0, [&] { dialog.reject(); }), 2);
  EXPECT_EQ(state.ChosenProfileName, "Mosel");
}

// Qt 6.4's own text answers hang the program on a word question at the end of the name.
TEST_F(ProfileDialog, TheNewNameAnswersAScreenReadersTextQuestionsItself) {
  const int result = Run(1, [&] {
    TypeNewName("Saar 2");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(dialog.Edit1());
    // Proves that the dialog's field is answered by the program's own class. If the cast fails,
    // the ASSERT leaves the steps before the question that could hang is put.
    ASSERT_NE(dynamic_cast<LineEditAccessible*>(accessible), nullptr);
    int start = 0, end = 0;
    // "Saar 2" has six characters, so offset 6 is the position just after the last one. The word
    // expected there is the one that ends at it, "2".
    EXPECT_EQ(accessible->textInterface()->textAtOffset(6, QAccessible::WordBoundary, &start, &end),
              "2");
    EXPECT_EQ(accessible->textInterface()->text(0, 6), "Saar 2");
    Click("Button2");
  });
  EXPECT_EQ(result, 2);
}

TEST_F(ProfileDialog, EnterEscapeAndAltLettersDoNothingOfTheirOwn) {
  const int result = Run(1, [&] {
    ClickEntry(List(), "Rhein");
    // A QDialog by default presses its default button on Enter and rejects on Escape. With an
    // entry selected, either key getting through would end the run early, so both the list and the
    // dialog itself are tried.
    for (QWidget* target : {static_cast<QWidget*>(&List()), static_cast<QWidget*>(&dialog)}) {
      QTest::keyClick(target, Qt::Key_Return);
      QTest::keyClick(target, Qt::Key_Enter);
      QTest::keyClick(target, Qt::Key_Escape);
    }
    TypeNewName("Saar");
    QTest::keyClick(dialog.Edit1(), Qt::Key_Return);
    QTest::keyClick(dialog.Edit1(), Qt::Key_Escape);
    // Alt with a letter is no text either; Ctrl+Alt is AltGr on Windows and types.
    QTest::keyClick(dialog.Edit1(), Qt::Key_U, Qt::AltModifier);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Edit1()->text(), "Saar");
    QTest::keyClick(dialog.Edit1(), Qt::Key_U, Qt::AltModifier | Qt::ControlModifier);
    EXPECT_EQ(dialog.Edit1()->text(), "Saaru");
    dialog.Edit1()->setText("Saar");
    Click("Button2");
  });
  EXPECT_EQ(result, 2);
  // Enter in the name field did not act as OK either: that would have asked to confirm "Saar".
  EXPECT_TRUE(messages.All().empty());
  EXPECT_EQ(state.ProfileNames.size(), 3u);
}

TEST_F(ProfileDialog, LoadModeRefusesOkWithoutASelectionAndTakesTheClickedEntry) {
  const int result = Run(0, [&] {
    Click("Button1");
    EXPECT_EQ(messages.informed, (Names{"nicht ausgewählt"}));
    EXPECT_TRUE(dialog.isVisible());
    ClickEntry(List(), "Mosel");
    EXPECT_EQ(dialog.Label2()->text(), "Mosel");
    Click("Button1");
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(state.ChosenProfileName, "Mosel");
  // Still the one refusal from the first click: the second OK was accepted without a message.
  EXPECT_EQ(messages.informed.size(), 1u);
}

TEST_F(ProfileDialog, KeyboardSelectionShowsTheNameAsAClickDoes) {
  Run(0, [&] {
    List().setFocus(Qt::TabFocusReason);
    // With no current entry the first Down goes to the first row. The second reaches "Mosel", not
    // "Rhein", because the keys follow the sorted list and not the order in the state.
    QTest::keyClick(&List(), Qt::Key_Down);
    EXPECT_EQ(SelectedText(), "Default");
    EXPECT_EQ(dialog.Label2()->text(), "Default");
    QTest::keyClick(&List(), Qt::Key_Down);
    EXPECT_EQ(dialog.Label2()->text(), "Mosel");
    Click("Button2");
  });
}

// Saving over a listed profile picked from the list asks nothing. The confirmation is for names
// that are new.
TEST_F(ProfileDialog, SaveModeTakesTheSelectedEntryWithoutAsking) {
  EXPECT_EQ(Run(1,
                [&] {
                  ClickEntry(List(), "Rhein");
                  Click("Button1");
                }),
            1);
  EXPECT_EQ(state.ChosenProfileName, "Rhein");
  EXPECT_TRUE(messages.All().empty());
  EXPECT_EQ(state.ProfileNames, (Names{"Default", "Rhein", "Mosel"}));
}

TEST_F(ProfileDialog, ConfirmedNewNameTakesItsSortedPlaceAndEndsTheList) {
  // Runs while the confirmation is up, and so proves that the dialog stays open behind the
  // question until it is answered.
  messages.whileShown = [&](const std::string&) { EXPECT_TRUE(dialog.isVisible()); };
  Names listWhenAdded;
  // The same click adds the entry, ends the run and empties the list, so no step could look at it
  // in between. The model's signal catches the list at the moment of the insertion.
  QObject::connect(List().model(), &QAbstractItemModel::rowsInserted,
                   [&] { listWhenAdded = Entries(List()); });
  const int result = Run(1, [&] {
    ClickEntry(List(), "Rhein");  // a typed name takes precedence over the selection
    TypeNewName("Neckar");
    EXPECT_TRUE(dialog.Label2()->text().isEmpty());
    // The focus comes with the window's activation, which a busy machine may deliver late.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.Edit1()->hasFocus(); }, 2000));
    // Filling the list at the opening inserts rows too, so what was recorded then is dropped
    // before the click that counts.
    listWhenAdded.clear();
    Click("Button1");
  });
  EXPECT_EQ(listWhenAdded, (Names{"Default", "Mosel", "Neckar", "Rhein"}));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(messages.confirmed, (Names{"Profil \"Neckar\"\nwird angelegt"}));
  EXPECT_EQ(state.ChosenProfileName, "Neckar");
  // The new name takes its sorted place in the list, but goes to the end of the names in the
  // state.
  EXPECT_EQ(state.ProfileNames, (Names{"Default", "Rhein", "Mosel", "Neckar"}));
}

struct TakenName {
  const char* name;
  const char* typed;
  const char* message;  // empty: new, offered for creation
};

// The rule for new names is wider than the one for viewing: "äpfel" cannot be viewed as "Äpfel",
// yet it counts as taken here. The last two rows guard the other side, since a letter without its
// umlaut or caron makes a different name that may be created.
const TakenName kTakenNames[] = {
    {"AUmlautInSmallLetters", "äpfel", "\"äpfel\" existiert bereits"},
    {"AUmlautInCapitals", "ÄPFEL", "\"ÄPFEL\" existiert bereits"},
    {"SCaronInSmallLetters", "šolta", "\"šolta\" existiert bereits"},
    {"YDiaeresisInSmallLetters", "ÿsselmeer", "\"ÿsselmeer\" existiert bereits"},
    {"AWithoutItsUmlautIsNew", "Apfel", ""},
    {"SWithoutItsCaronIsNew", "Solta", ""}};

class ListedName : public ProfileDialog, public ::testing::WithParamInterface<TakenName> {};

// Whatever the file takes for a listed name would overwrite that profile: it exists.
TEST_P(ListedName, ANameTheFileTakesForAListedOneExists) {
  const TakenName& c = GetParam();
  state.ProfileNames = {"Default", "Äpfel", "Šolta", "Ÿsselmeer"};
  // Answers no to the confirmation that the two new names lead to, so the state's names must be
  // unchanged for every row.
  messages.answers = {false};
  const int result = Run(1, [&] {
    TypeNewName(QString::fromUtf8(c.typed));
    Click("Button1");
    EXPECT_TRUE(dialog.Edit1()->isHidden());
    Click("Button2");
  });
  EXPECT_EQ(result, 2);
  if (*c.message != 0) {
    EXPECT_EQ(messages.informed, (Names{c.message}));
    EXPECT_TRUE(messages.confirmed.empty());
  } else {
    EXPECT_TRUE(messages.informed.empty());
    EXPECT_EQ(messages.confirmed.size(), 1u);
  }
  EXPECT_EQ(state.ProfileNames, (Names{"Default", "Äpfel", "Šolta", "Ÿsselmeer"}));
}

// GoogleTest accepts only ASCII letters, digits and underscores in a test's name, so each row
// carries a name of its own beside the typed text.
INSTANTIATE_TEST_SUITE_P(Table, ListedName, ::testing::ValuesIn(kTakenNames),
                         [](const auto& row) { return std::string(row.param.name); });

// A hand-edited index that lists its own section: saving there would turn the eleven keys
// into profiles, whether the name is picked from the list or typed.
TEST_F(ProfileDialog, TheIndexSectionsNameIsRefusedForEverySave) {
  state.ProfileNames = {"Default", "Profile", "Rhein"};
  const std::string refusal = "Der Name „Profile“ ist für die Liste der Profile vergeben.";
  const int result = Run(1, [&] {
    ClickEntry(List(), "Profile");
    Click("Button1");
    EXPECT_TRUE(dialog.isVisible());
    // The capitals show that the case does not matter. The name is also listed, yet the refusal is
    // the one for the index section and not "existiert bereits".
    TypeNewName("PROFILE");
    Click("Button1");
    EXPECT_TRUE(dialog.isVisible());
    Click("Button2");
  });
  EXPECT_EQ(result, 2);
  EXPECT_EQ(messages.informed, (Names{refusal, refusal}));
  EXPECT_TRUE(messages.confirmed.empty());
  // Loading or viewing it is harmless, and stays possible.
  EXPECT_EQ(Run(0,
                [&] {
                  ClickEntry(List(), "Profile");
                  Click("Button1");
                }),
            1);
  EXPECT_EQ(state.ChosenProfileName, "Profile");
}

TEST_F(ProfileDialog, CancelledConfirmationAddsNothingAndLeavesNewNameEntry) {
  // With the confirmation refused, the field closes and is emptied, and the user is back at the
  // unchanged list with the dialog still open.
  messages.answers = {false};
  const int result = Run(1, [&] {
    TypeNewName("Neckar");
    Click("Button1");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Edit1()->isHidden());
    EXPECT_TRUE(dialog.Edit1()->text().isEmpty());
    EXPECT_EQ(Entries(List()), (Names{"Default", "Mosel", "Rhein"}));
    Click("Button2");
  });
  EXPECT_EQ(result, 2);
  EXPECT_EQ(messages.confirmed.size(), 1u);
  EXPECT_EQ(state.ProfileNames, (Names{"Default", "Rhein", "Mosel"}));
}

struct NoName {
  const char* name;
  const char* typed;
};

const NoName kNoNames[] = {{"Empty", ""}, {"Blank", "   "}};

class NoNewName : public ProfileDialog, public ::testing::WithParamInterface<NoName> {};

// An entry was clicked before, but OK does not fall back on it while the name field is open. The
// field stays with its blanks as typed, so the user can go on typing.
TEST_P(NoNewName, AnEmptyOrBlankNewNameIsNotAChoice) {
  const QString typed = GetParam().typed;
  Run(1, [&] {
    ClickEntry(List(), "Rhein");
    TypeNewName(typed);
    Click("Button1");
    EXPECT_EQ(messages.informed, (Names{"nicht ausgewählt"}));
    EXPECT_TRUE(dialog.Edit1()->isVisible());
    EXPECT_EQ(dialog.Edit1()->text(), typed);
    Click("Button2");
  });
  EXPECT_TRUE(messages.confirmed.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, NoNewName, ::testing::ValuesIn(kNoNames),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ProfileDialog, ClickingAnEntryAbandonsTheNewNameAndOkTakesTheEntry) {
  const int result = Run(1, [&] {
    TypeNewName("Neckar");
    ClickEntry(List(), "Mosel");
    EXPECT_TRUE(dialog.Edit1()->isHidden());
    EXPECT_TRUE(dialog.Edit1()->text().isEmpty());
    EXPECT_EQ(dialog.Label2()->text(), "Mosel");
    Click("Button1");
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(state.ChosenProfileName, "Mosel");
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(ProfileDialog, ClickingTheAlreadySelectedEntryAlsoAbandonsTheNewName) {
  Run(1, [&] {
    ClickEntry(List(), "Mosel");
    TypeNewName("Neckar");
    // If the entry is still selected, clicking it again changes no selection, and a selection
    // signal alone would not report it. The click itself has to close the field.
    ClickEntry(List(), "Mosel");
    EXPECT_TRUE(dialog.Edit1()->isHidden());
    EXPECT_EQ(dialog.Label2()->text(), "Mosel");
    Click("Button2");
  });
}

struct LandingName {
  std::string name, typed, shown;
};

// 127 characters is the longest name the file keeps, as the tests below expect it. Three more are
// typed after it, 130 in all, and the cut makes them equal to this listed name.
const std::string kLong127(127, 'x');

std::vector<LandingName> LandingNames() {
  return {{"TheStandardInSmallLetters", "default", "default"},
          {"RheinInCapitals", "RHEIN", "RHEIN"},
          {"RheinBetweenBlanks", "  Rhein  ", "Rhein"},
          {"RheinAfterATab", "\tRhein", "Rhein"},
          {"ALongNameCutToAListedOne", kLong127 + "yyy", kLong127}};
}

class LandingOnAListedName : public ProfileDialog,
                             public ::testing::WithParamInterface<LandingName> {};

// Every typed name that the file would keep as a listed name is refused, with the name as
// the file would store it.
TEST_P(LandingOnAListedName, ANewNameThatWouldLandOnAListedProfileExistsAlready) {
  const LandingName& c = GetParam();
  // The long name is listed in its cut form, so the typed one can match only after it has been
  // shortened. The blanks and the tab around "Rhein" likewise have to go before the comparison.
  state.ProfileNames = {"Default", "Rhein", kLong127};
  const int result = Run(1, [&] {
    Click("Button3");
    dialog.Edit1()->insert(QString::fromStdString(c.typed));  // pasted: a tab cannot be typed
    Click("Button1");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Edit1()->isHidden());
    EXPECT_TRUE(dialog.Edit1()->text().isEmpty());
    Click("Button2");
  });
  EXPECT_EQ(result, 2);
  EXPECT_EQ(messages.informed, (Names{"\"" + c.shown + "\" existiert bereits"}));
  EXPECT_TRUE(messages.confirmed.empty());
  EXPECT_EQ(state.ProfileNames.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Table, LandingOnAListedName, ::testing::ValuesIn(LandingNames()),
                         [](const auto& row) { return row.param.name; });

TEST_F(ProfileDialog, ANewNameIsConfirmedAndKeptAsTheFileStoresIt) {
  // 144 characters are typed: two blanks, 140 letters, two blanks. The blanks must go before the
  // cut, since cutting first would leave just 125 letters where 127 are expected.
  const std::string typed = "  " + std::string(140, 'n') + "  ";
  const std::string stored(127, 'n');
  Run(1, [&] {
    TypeNewName(QString::fromStdString(typed));
    Click("Button1");
  });
  EXPECT_EQ(messages.confirmed, (Names{"Profil \"" + stored + "\"\nwird angelegt"}));
  EXPECT_EQ(state.ChosenProfileName, stored);
  EXPECT_EQ(state.ProfileNames.back(), stored);
}

struct UnstorableName {
  std::string name, typed, message;
};

// The first five messages are taken from ProfileNameProblem, so the dialog must pass on its
// wording unchanged. The last is written out, as it is the refusal that saving under the index
// section's name gives.
std::vector<UnstorableName> UnstorableNames() {
  return {
      {"AnEqualsSign", "Saar=Mosel", ProfileNameProblem("Saar=Mosel")},
      {"AClosingBracket", "Saar]", ProfileNameProblem("Saar]")},
      {"ALeadingSemicolon", ";Saar", ProfileNameProblem(";Saar")},
      {"AnOpeningBracket", "[Saar", ProfileNameProblem("[Saar")},
      {"ACharacterOutsideTheCodePage", "Saar\xE6\x97\xA5", ProfileNameProblem("Saar\xE6\x97\xA5")},
      {"TheIndexSectionsName", "profile",
       "Der Name „Profile“ ist für die Liste der Profile vergeben."}};
}

class Unstorable : public ProfileDialog, public ::testing::WithParamInterface<UnstorableName> {};

TEST_P(Unstorable, ANameThatCannotBeStoredIsRefusedAndStaysForCorrection) {
  const UnstorableName& c = GetParam();
  // Guards the table: an empty message would mean that ProfileNameProblem has no objection to the
  // name, and the row would then test nothing.
  ASSERT_FALSE(c.message.empty());
  const int result = Run(1, [&] {
    TypeNewName(QString::fromStdString(c.typed));
    Click("Button1");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Edit1()->isVisible());
    // Unlike a name that already exists, which closes and empties the field, an unstorable one
    // stays exactly as typed.
    EXPECT_EQ(dialog.Edit1()->text().toStdString(), c.typed);
    Click("Button2");
  });
  EXPECT_EQ(result, 2);
  EXPECT_EQ(messages.informed, (Names{c.message}));
  EXPECT_TRUE(messages.confirmed.empty());
  EXPECT_EQ(state.ProfileNames.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Table, Unstorable, ::testing::ValuesIn(UnstorableNames()),
                         [](const auto& row) { return row.param.name; });

// Mode 2 has nothing to choose, so OK needs no selection here, whereas mode 0 refuses it with
// "nicht ausgewählt".
TEST_F(ProfileDialog, EditModeOkEndsAtOnceAndLeavesTheChosenName) {
  state.ChosenProfileName = "Rhein";
  EXPECT_EQ(Run(2, [&] { Click("Button1"); }), 1);
  EXPECT_EQ(state.ChosenProfileName, "Rhein");
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(ProfileDialog, DeleteRefusesNoSelectionAndTheStandardProfile) {
  const std::string before = "[Profile]\nDefault=1\nRhein=1\n\n[Default]\nNormal=4\n";
  testing::WriteFile(places.BesideFile(), before);
  // Planted to show that a refused delete empties the chosen name, even though nothing was
  // selected.
  state.ChosenProfileName = "Mosel";
  Run(2, [&] {
    Click("Button4");
    EXPECT_EQ(messages.informed, (Names{"Keine Auswahl getroffen"}));
    EXPECT_EQ(state.ChosenProfileName, "");
    ClickEntry(List(), "Default");
    Click("Button4");
    EXPECT_EQ(messages.informed.back(), "Standard kann nicht gelöscht werden");
    EXPECT_EQ(state.ChosenProfileName, "");
    EXPECT_EQ(Entries(List()), (Names{"Default", "Mosel", "Rhein"}));
    Click("Button2");
  });
  EXPECT_EQ(messages.informed.size(), 2u);
  // The whole file is compared, so even a rewrite with the same values in another layout would be
  // noticed.
  EXPECT_EQ(testing::ReadFile(places.BesideFile()), before);
  EXPECT_EQ(state.ProfileNames, (Names{"Default", "Rhein", "Mosel"}));
}

TEST_F(ProfileDialog, ViewingNothingIsRefused) {
  // "Neckar" is in neither the list nor the state, so the typed name is refused with the same
  // message as the missing selection.
  state.ProfileNames = {"Default", "Rhein"};
  Run(1, [&] {
    Click("Button5");
    TypeNewName("Neckar");  // typed but not listed
    Click("Button5");
    EXPECT_TRUE(dialog.isVisible());
    Click("Button2");
  });
  EXPECT_EQ(messages.informed,
            (Names{"was wolln wir denn anschaun?", "was wolln wir denn anschaun?"}));
}

TEST_F(ProfileDialog, ViewingShowsTheSelectionAndReturnsToTheDialogAsItWas) {
  Run(0, [&] {
    ClickEntry(List(), "Rhein");
    modals.OnNextModal(
        [&](QWidget* shown) {
          // The window that opens must be the very viewer handed over by SetViewer, not a second
          // one.
          EXPECT_EQ(shown, &viewer);
          EXPECT_EQ(viewer.windowTitle(), "Profil \"Rhein\"");
          Button(viewer, "Button1")->click();
        },
        &dialog);
    Click("Button5");
    // The click on Button5 returns only after the viewer has closed, so from here on the checks
    // see the dialog as the viewer left it. A count of 3 shows that the entries were not added a
    // second time.
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(state.ChosenProfileName, "Rhein");
    EXPECT_EQ(SelectedText(), "Rhein");
    EXPECT_EQ(List().count(), 3);
    Click("Button2");
  });
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(ProfileDialog, ViewingATypedListedNameShowsItAsTypedBeforeTheSelection) {
  Run(1, [&] {
    ClickEntry(List(), "Rhein");
    TypeNewName("default");
    modals.OnNextModal(
        [&](QWidget*) {
          // The title shows the typed small letters although the list has "Default". The typed
          // name also wins over the selected "Rhein".
          EXPECT_EQ(viewer.windowTitle(), "Profil \"default\"");
          viewer.close();
        },
        &dialog);
    Click("Button5");
    EXPECT_EQ(state.ChosenProfileName, "default");
    EXPECT_TRUE(dialog.Edit1()->isVisible());
    Click("Button2");
  });
}

TEST_F(ProfileDialog, ControlsStandWhereTheLayoutPutsThemAndFollowAResize) {
  EXPECT_EQ(dialog.size(), QSize(336, 233));
  dialog.EnsureBuilt();  // the controls come with the first show; their places are set by then
  // The places fit together: Panel3 and Panel2 fill the width, 215 + 121 = 336, and inside Panel3
  // a margin of one pixel remains around Panel1 and the list, which starts at 1 + 44 = 45.
  ExpectPlaces(dialog, {{"Panel2", {215, 0, 121, 233}},
                        {"Button1", {16, 12, 89, 33}},
                        {"Button2", {16, 52, 89, 33}},
                        {"Button5", {16, 108, 89, 33}},
                        {"Button3", {16, 148, 89, 33}},
                        {"Button4", {16, 188, 89, 33}},
                        {"Panel3", {0, 0, 215, 233}},
                        {"Panel1", {1, 1, 213, 44}},
                        {"Edit1", {52, 8, 153, 24}},
                        {"ListBox1", {1, 45, 213, 187}},
                        {"Label1", {8, 12, 0, 0}},
                        {"Label2", {64, 12, 0, 0}}});
  Run(0, [&] {
    // The window grows by 100 both ways. Panel2 keeps its width of 121 and moves from 215 to 315,
    // while the list takes up the whole gain, from 213 x 187 to 313 x 287.
    dialog.resize(436, 333);
    EXPECT_EQ(testing::Child<QWidget>(dialog, "Panel2")->geometry(), QRect(315, 0, 121, 333));
    EXPECT_EQ(List().geometry(), QRect(1, 45, 313, 287));
    Click("Button2");
  });
}

// A sighted keyboard user sees where the keys go in each mode, also on the list while it has
// no current entry, as when the dialog opens with the focus there.
TEST_F(ProfileDialog, EveryControlTabReachesShowsThatItHasTheFocus) {
  MarkTheFocusPlainly(*qApp);
  for (const std::uint8_t mode : {0, 1, 2}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Run(mode, [&] {
      ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
      // Opened by the program, not by a key: the walk starts once a key has moved the focus.
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Backtab);
      const auto shown = testing::FocusShownAlongTab(dialog);
      // Makes sure that the walk really reached the list. Without this an empty or shortened walk
      // would pass the contrast check below.
      EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                              [](const auto& control) { return control.control == "ListBox1"; }));
      for (const auto& [control, contrast] : shown) EXPECT_GE(contrast, 3.0) << control;
      Click("Button2");
    });
  }
}

TEST_F(ProfileDialog, AssistiveTechnologyFindsEveryControlByItsName) {
  Run(2, [&] {
    // Mode 2 is the one that shows Button4, and Button3 is left out because it is hidden there.
    // Edit1 is hidden too, but must still have its name.
    const std::pair<const char*, const char*> named[] = {
        {"Button1", "Ok"},      {"Button2", "Abbrechen"}, {"Button5", "Schau an"},
        {"Button4", "Löschen"}, {"ListBox1", "Profile"},  {"Edit1", "Profil:"}};
    for (const auto& [object, name] : named) {
      QAccessibleInterface* control =
          QAccessible::queryAccessibleInterface(dialog.findChild<QWidget*>(object));
      ASSERT_NE(control, nullptr) << object;
      EXPECT_EQ(control->text(QAccessible::Name).toStdString(), name) << object;
    }
    // The first control of the tab order has the focus, and Tab walks the buttons in order.
    // The focus comes with the activation, which the window system may deliver later.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), Button(dialog, "Button1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Button(dialog, "Button2"));
    // Back past the first, the list: where a keyboard user goes first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // Two steps back are needed: the first returns from Button2 to Button1, the second goes past
    // it. The focus widget is asked for again before each key because it has just moved.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QWidget*>("ListBox1"));
    Click("Button2");
  });
}

// The delete routine with a real profile file beside the executable.
class DeletingProfiles : public ProfileDialog {
 protected:
  // Saar stands in the index but has no section of its own, which is the case of a listed profile
  // that was never filled. The state repeats the index in the same order.
  DeletingProfiles() {
    testing::WriteFile(places.BesideFile(),
                       "[Profile]\nDefault=1\nRhein=1\nMosel=1\nSaar=1\n\n"
                       "[Rhein]\nNormal=6,5\n\n[Mosel]\nNormal=4\n\n[Default]\nNormal=3\n");
    state.ProfileNames = {"Default", "Rhein", "Mosel", "Saar"};
  }
  // Built anew at each call, so no check depends on an object that was opened before the delete.
  ProfileFile File() { return ProfileFile(state.ProfileFileName, places.WindowsDirectory()); }
  Names Index() {
    Names names;
    File().ListKeys("Profile", names);
    return names;
  }
};

TEST_F(DeletingProfiles, RemovesSectionIndexKeyAndListEntryWithNothingSelectedAfterwards) {
  Run(2, [&] {
    ClickEntry(List(), "Rhein");
    Click("Button4");
    EXPECT_EQ(Entries(List()), (Names{"Default", "Mosel", "Saar"}));
    EXPECT_EQ(SelectedRow(), -1);
    // The label and the chosen name still hold the deleted profile, although the list has no
    // selection any more.
    EXPECT_EQ(dialog.Label2()->text(), "Rhein");
    EXPECT_EQ(state.ChosenProfileName, "Rhein");
    EXPECT_TRUE(dialog.isVisible());
    Click("Button1");
  });
  EXPECT_TRUE(messages.All().empty());
  EXPECT_EQ(Index(), (Names{"Default", "Mosel", "Saar"}));
  EXPECT_EQ(state.ProfileNames, (Names{"Default", "Mosel", "Saar"}));
  // The third argument is the value returned when the key is missing, so "gone" proves that the
  // section's entry was removed. The two lines after it show that the neighbouring sections kept
  // theirs.
  EXPECT_EQ(File().ReadValue("Rhein", "Normal", "gone"), "gone");
  EXPECT_EQ(File().ReadValue("Mosel", "Normal", "gone"), "4");
  EXPECT_EQ(File().ReadValue("Default", "Normal", "gone"), "3");
}

// The missing section must not count as a failure: the index key goes all the same, and the other
// profiles keep their values.
TEST_F(DeletingProfiles, AListedProfileWithoutASectionLosesOnlyItsIndexKey) {
  Run(2, [&] {
    ClickEntry(List(), "Saar");
    Click("Button4");
    Click("Button1");
  });
  EXPECT_EQ(Index(), (Names{"Default", "Rhein", "Mosel"}));
  EXPECT_EQ(File().ReadValue("Rhein", "Normal", "gone"), "6,5");
  EXPECT_EQ(File().ReadValue("Mosel", "Normal", "gone"), "4");
}

TEST_F(DeletingProfiles, TheNameIsLookedUpWithTheListsCaseRule) {
  Run(2, [&] {
    // Called directly, because the list could offer only the listed spelling "Mosel". The routine
    // does not refresh the dialog, so the caller refills the list when it returns true.
    if (DeleteProfile("MOSEL", state, places)) dialog.RefillListBox();
    EXPECT_EQ(Entries(List()), (Names{"Default", "Rhein", "Saar"}));
    Click("Button1");
  });
  EXPECT_EQ(Index(), (Names{"Default", "Rhein", "Saar"}));
  EXPECT_EQ(File().ReadValue("Mosel", "Normal", "gone"), "gone");
}

TEST_F(DeletingProfiles, AFailedDeleteChangesNothingAndSaysNothing) {
  const std::string before = testing::ReadFile(places.BesideFile());
  // A file that may only be read makes the write fail, which is the failure this test needs.
  std::filesystem::permissions(places.BesideFile(), std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::group_read |
                                                        std::filesystem::perms::others_read);
  Run(2, [&] {
    ClickEntry(List(), "Rhein");
    Click("Button4");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Entries(List()), (Names{"Default", "Mosel", "Rhein", "Saar"}));
    // After a successful delete nothing is selected. Here the entry stays both listed and
    // selected, and that is the one sign of the failure, as no message appears.
    EXPECT_EQ(SelectedText(), "Rhein");
    Click("Button1");
  });
  EXPECT_TRUE(messages.All().empty());
  EXPECT_EQ(testing::ReadFile(places.BesideFile()), before);
  EXPECT_EQ(state.ProfileNames, (Names{"Default", "Rhein", "Mosel", "Saar"}));
}

}  // namespace
}  // namespace vantrosel
