// Profile actions end to end: the main window's tool buttons, the real modal runs of the
// profile dialog and the viewer, and the profile file beside the executable.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "profiles/file_name_rule.h"
#include "profiles/profile_file.h"
#include "tests/ui/test_support.h"
#include "ui/Anschau/tform3.h"
#include "ui/Profs/tform2.h"
#include "ui/Sg/profile_messages.h"
#include "ui/Sg/tform1.h"
#include "ui/common/message_boxes.h"
#include "ui/common/profile_access.h"
#include "ui/common/system_seams.h"

namespace vantrosel {
namespace {

using testing::Button;
using testing::ClickEntry;
using testing::Entries;
using testing::kRheinSection;
using Names = std::vector<std::string>;

// The file the program writes, with its line ends made plain for comparing.
std::string Plain(std::string bytes) {
  std::string plain;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    plain += bytes[i];
  }
  return plain;
}

class ProfileFlows : public ::testing::Test, protected testing::SeamFakes<> {
 protected:
  ProfileFlows() {
    // The worked example's moment of saving: Monday, 8 January 1996, 14:42.
    clock.now = QDateTime(QDate(1996, 1, 8), QTime(14, 42));
  }

  // The three windows as the program creates them, once the file (if any) is in place.
  void Start() { Start(seams); }
  void Start(const Seams& with) {
    form1 = std::make_unique<TForm1>(state, with);
    form2 = std::make_unique<TForm2>(state, with);
    form3 = std::make_unique<TForm3>(state, with, form2.get());
    form2->SetViewer(form3.get());
    form1->SetProfileDialog(form2.get());
    form1->show();
    messages.informed.clear();
  }
  ~ProfileFlows() override {
    form3.reset();
    form2.reset();
    form1.reset();
  }

  // Clicks a tool button of the main window; steps runs inside the dialog it opens.
  void ClickTool(const char* button, const std::function<void()>& steps) {
    ClickToolOf(*form1, *form2, button, steps, nullptr);
  }
  // The same for any copy's windows, also while another modal run (`below`) goes on.
  void ClickToolOf(TForm1& window, TForm2& dialog, const char* button,
                   const std::function<void()>& steps, const QWidget* below) {
    bool ran = false;
    modals.OnNextModal(
        [&](QWidget* shown) {
          ran = true;
          EXPECT_EQ(shown, &dialog);
          steps();
        },
        below);
    Button(window, button)->click();
    EXPECT_TRUE(ran) << button << ": the profile dialog did not open";
  }
  void ClickToolWithoutDialog(const char* button) {
    Button(*form1, button)->click();
    EXPECT_FALSE(form2->isVisible());
  }
  void Save(const std::function<void()>& steps) { ClickTool("SpeedButton3", steps); }
  void SaveAsNew(const QString& name) {
    Save([&] {
      Button(*form2, "Button3")->click();
      testing::TypeText(*form2->Edit1(), name);
      Button(*form2, "Button1")->click();
    });
  }
  void SaveOver(const QString& name) {
    Save([&] {
      ClickEntry(*form2->ListBox1(), name);
      Button(*form2, "Button1")->click();
    });
  }
  void Load(const QString& name) {
    ClickTool("SpeedButton4", [&] {
      ClickEntry(*form2->ListBox1(), name);
      Button(*form2, "Button1")->click();
    });
  }

  QLineEdit* Edit(const char* name) { return testing::Child<QLineEdit>(*form1, name); }
  QRadioButton* Radio(const char* name) { return testing::Child<QRadioButton>(*form1, name); }
  QString Caption() { return testing::Child<QLabel>(*form1, "Label2")->text(); }
  // Types into a field of the main window as a user does: select all, then the new text.
  void Type(const char* field, const QString& text) { testing::Type(*Edit(field), text); }
  // The worked example's inputs.
  void EnterTheWorkedExample() {
    Type("editzeit", "12:15");
    Type("editwo", "716,4");
    Type("editnorm", "6,5");
    Type("editmin", "3");
    Type("editmax", "7");
    Type("Edit1", "10");
    Radio("radiofest")->click();
    Type("zeitvorgabeedit", "14:30");
  }
  std::string FileText() { return Plain(testing::ReadFile(places.BesideFile())); }
  ProfileFile File() {
    return ProfileFile(places.BesideFile().string(), places.WindowsDirectory());
  }
  Names Index() {
    Names names;
    File().ListKeys("Profile", names);
    return names;
  }

  ProgramState state;
  std::unique_ptr<TForm1> form1;
  std::unique_ptr<TForm2> form2;
  std::unique_ptr<TForm3> form3;
  testing::ModalDriver modals;
};

TEST_F(ProfileFlows, TheFirstSaveWithoutAFileWritesTheIndexAndTheNewProfile) {
  Start();
  EnterTheWorkedExample();
  messages.informed.clear();
  const QString caption = Caption();
  Save([&] {
    EXPECT_EQ(form2->windowTitle(), "Profil speichern");
    EXPECT_EQ(Entries(*form2->ListBox1()), (Names{"Default"}));
    Button(*form2, "Button3")->click();
    testing::TypeText(*form2->Edit1(), "Rhein");
    Button(*form2, "Button1")->click();
  });
  EXPECT_EQ(messages.confirmed, (Names{"Profil \"Rhein\"\nwird angelegt"}));
  EXPECT_EQ(FileText(), std::string("[Profile]\nDefault=1\nRhein=1\n\n") + kRheinSection);
  EXPECT_TRUE(state.ProfileNames.empty());
  EXPECT_EQ(Caption(), caption);  // saving changes nothing in the window
  EXPECT_TRUE(messages.informed.empty());
  EXPECT_TRUE(messages.errors.empty());
}

TEST_F(ProfileFlows, ASecondNewProfileMovesTheIndexBehindTheFirstAndFollowsIt) {
  Start();
  EnterTheWorkedExample();
  SaveAsNew("Rhein");
  Radio("radiojetzt")->click();
  clock.now = QDateTime(QDate(1996, 1, 8), QTime(15, 7));
  form1->Timer1Timer();
  SaveAsNew("Mosel");
  EXPECT_EQ(FileText(), std::string(kRheinSection) +
                            "\n[Profile]\nDefault=1\nRhein=1\nMosel=1\n\n"
                            "[Mosel]\nNormal=6,5\nMin=3\nMax=7\nVon wo=716,4\nOffset=10\n"
                            "Vorgabezeit=15:07\nVon Zeit=12:15\nJetzt=0\nFest=1\n"
                            "Datum=Montag, 8. Januar 1996\nZeit=15:07\n");
}

TEST_F(ProfileFlows, SavingOverAProfileKeepsItsKeysInPlaceAndAsksNothing) {
  testing::WriteFile(places.BesideFile(), std::string("[Profile]\nDefault=1\nRhein=1\n\n") +
                                              kRheinSection + "Notiz=Pegel Kaub\n");
  Start();
  Type("editnorm", "8");
  Type("editwo", "500");
  SaveOver("Rhein");
  EXPECT_TRUE(messages.confirmed.empty());
  const std::string text = FileText();
  EXPECT_EQ(text.find("[Rhein]\nNormal=8\nMin=2\nMax=6\nVon wo=500\n"), 0u) << text;
  EXPECT_NE(text.find("Zeit=14:42\nNotiz=Pegel Kaub\n"), std::string::npos) << text;
  EXPECT_EQ(Index(), (Names{"Default", "Rhein"}));
  EXPECT_GT(text.find("[Profile]"), text.find("Notiz"));  // the index is written anew at the end
}

// The old program's file in the Windows directory, with several profiles and a "Default"
// without a speed: copied beside the executable at start, every profile is reachable and a
// save goes into the copy, never into the old file.
TEST_F(ProfileFlows, AnOldFileInTheWindowsDirectoryIsCopiedAndAllItsProfilesAreListed) {
  const std::string old =
      "[Profile]\r\nDefault=1\r\nGro\xdf"
      "er Flu\xdf=1\r\nMosel=1\r\n\r\n[Default]\r\nVon wo=12,5\r\n\r\n[Gro\xdf"
      "er Flu\xdf]\r\nNormal=7\r\nVon wo=Kl\xe4ranlage\r\n\r\n[Mosel]\r\nNormal=3\r\n";
  testing::WriteFile(places.BareFile(), old);
  // As the program does before its windows exist.
  ASSERT_TRUE(CopyOldProfileFile(ToProfilePlaces(places)));
  Start();
  EXPECT_EQ(Edit("editwo")->text(), "12,5") << "the start-up values are the old file's Default";
  ClickTool("SpeedButton4", [&] {
    EXPECT_EQ(Entries(*form2->ListBox1()), (Names{"Default", "Großer Fluß", "Mosel"}));
    ClickEntry(*form2->ListBox1(), "Großer Fluß");
    Button(*form2, "Button1")->click();
  });
  EXPECT_EQ(Edit("editwo")->text(), "Kläranlage");
  EXPECT_TRUE(Caption().startsWith("Profil \"Großer Fluß\"")) << Caption().toStdString();
  Type("editnorm", "8");
  SaveOver("Mosel");
  EXPECT_EQ(File().ReadValue("Mosel", "Normal", ""), "8");
  EXPECT_EQ(Index(), (Names{"Default", "Großer Fluß", "Mosel"}));
  EXPECT_EQ(testing::ReadFile(places.BareFile()), old);
  // The next start reads what was saved, not the old file's values.
  form3.reset();
  form2.reset();
  form1.reset();
  EXPECT_FALSE(CopyOldProfileFile(ToProfilePlaces(places)));
  Start();
  Load("Mosel");
  EXPECT_EQ(Edit("editnorm")->text(), "8");
  EXPECT_TRUE(messages.errors.empty());
}

TEST_F(ProfileFlows, CancelInTheSaveDialogWritesNothing) {
  Start();
  Save([&] { Button(*form2, "Button2")->click(); });
  EXPECT_FALSE(std::filesystem::exists(places.BesideFile()));
  EXPECT_TRUE(state.ProfileNames.empty());
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(ProfileFlows, LoadingFromSeveralNamesTakesTheChosenProfile) {
  testing::WriteFile(places.BesideFile(),
                     std::string("[Profile]\nDefault=1\nRhein=1\n\n") + kRheinSection);
  Start();
  ClickTool("SpeedButton4", [&] {
    EXPECT_EQ(form2->windowTitle(), "Profil laden");
    EXPECT_EQ(Entries(*form2->ListBox1()), (Names{"Default", "Rhein"}));
    ClickEntry(*form2->ListBox1(), "Rhein");
    Button(*form2, "Button1")->click();
  });
  const std::pair<const char*, const char*> fields[] = {
      {"editnorm", "6,5"},         {"editmin", "3"}, {"editmax", "7"},
      {"editwo", "716,4"},         {"Edit1", "10"},  {"editzeit", "12:15"},
      {"zeitvorgabeedit", "14:30"}};
  for (const auto& [field, text] : fields) EXPECT_EQ(Edit(field)->text(), text) << field;
  EXPECT_TRUE(Radio("radiofest")->isChecked());
  EXPECT_FALSE(Radio("radiojetzt")->isChecked());
  EXPECT_EQ(state.DriftInputs.SpeedNormal, 65);
  EXPECT_EQ(state.DriftInputs.AddedMinutes, 10);
  EXPECT_EQ(state.DriftInputs.StartMinutes, 12 * 60 + 15);
  EXPECT_EQ(state.DriftInputs.FixedMinutes, 14 * 60 + 30);
  EXPECT_EQ(state.WoWerte->Value, 7164);
  EXPECT_EQ(state.LoadedProfileDate, "Montag, 8. Januar 1996");
  EXPECT_EQ(Caption(), "Profil \"Rhein\" vom Montag, 8. Januar 1996 / 14:42");
  EXPECT_TRUE(state.ProfileNames.empty());
  EXPECT_TRUE(messages.informed.empty());
}

TEST_F(ProfileFlows, CancellingTheLoadChangesNoInputAndNoCaption) {
  testing::WriteFile(places.BesideFile(),
                     std::string("[Profile]\nDefault=1\nRhein=1\n\n") + kRheinSection);
  Start();
  Type("editnorm", "9");
  const QString caption = Caption();
  const std::int32_t start = state.DriftInputs.StartMinutes;
  ClickTool("SpeedButton4", [&] {
    ClickEntry(*form2->ListBox1(), "Rhein");
    Button(*form2, "Button2")->click();
  });
  EXPECT_EQ(Edit("editnorm")->text(), "9");
  EXPECT_EQ(Edit("editwo")->text(), "716,5");
  EXPECT_EQ(state.DriftInputs.SpeedNormal, 90);
  EXPECT_EQ(state.DriftInputs.StartMinutes, start);
  EXPECT_TRUE(state.DriftInputs.UseNow);
  EXPECT_TRUE(Radio("radiojetzt")->isChecked());
  EXPECT_EQ(Caption(), caption);
  EXPECT_FALSE(state.ProfileLoadBusy);
  EXPECT_TRUE(state.ProfileNames.empty());
}

TEST_F(ProfileFlows, AProfileSavedWhileNowRanLoadsAsFixedAtTheTimeOfSaving) {
  Start();
  clock.now = QDateTime(QDate(1996, 1, 8), QTime(15, 7));
  form1->Timer1Timer();
  SaveAsNew("Mosel");
  clock.now = QDateTime(QDate(1996, 1, 8), QTime(18, 30));
  form1->Timer1Timer();
  Type("zeitvorgabeedit", "9:00");
  Load("Mosel");
  EXPECT_TRUE(Radio("radiofest")->isChecked());
  EXPECT_EQ(Edit("zeitvorgabeedit")->text(), "15:07");
  EXPECT_EQ(state.DriftInputs.FixedMinutes, 15 * 60 + 7);
  EXPECT_FALSE(state.DriftInputs.UseNow);
  EXPECT_EQ(testing::Child<QLabel>(*form1, "Label12")->text(), "0:25");  // from 14:42
  EXPECT_EQ(Caption(), "Profil \"Mosel\" vom Montag, 8. Januar 1996 / 15:07");
}

TEST_F(ProfileFlows, TheViewerShowsWhatTheFileHoldsFromEveryMode) {
  testing::WriteFile(places.BesideFile(), "[Profile]\nDefault=1\nRhein=1\nSaar=1\n\n" +
                                              std::string(kRheinSection) +
                                              "\n[Saar]\nNormal=abc\n\n[Default]\nNormal=3\n"
                                              "Datum=Freitag, 5. Januar 1996\nZeit=7:00\n");
  Start();
  const auto view = [&](const char* entry, const std::string& bottom, const char* normal) {
    modals.OnNextModal(
        [&, bottom, normal](QWidget* shown) {
          EXPECT_EQ(shown, form3.get());
          EXPECT_EQ(testing::Child<QLabel>(*form3, "Label15")->text().toStdString(), bottom);
          EXPECT_EQ(testing::Child<QLabel>(*form3, "Label6")->text().toStdString(), normal);
          Button(*form3, "Button1")->click();
        },
        form2.get());
    if (entry != nullptr) ClickEntry(*form2->ListBox1(), entry);
    Button(*form2, "Button5")->click();
  };
  ClickTool("SpeedButton4", [&] {
    view("Default", "Standard!", "3");
    view("Saar", "Montag, 8. Januar 1996 / 14:42", "abc");  // no date, no time: the clock's
    Button(*form2, "Button2")->click();
  });
  Save([&] {
    Button(*form2, "Button3")->click();
    testing::TypeText(*form2->Edit1(), "default");
    view(nullptr, "Freitag, 5. Januar 1996 / 7:00", "3");
    Button(*form2, "Button2")->click();
  });
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(ProfileFlows, DeletingInTheEditDialogRemovesTheProfileAtOnce) {
  testing::WriteFile(places.BesideFile(),
                     std::string("[Profile]\nDefault=1\nRhein=1\nMosel=1\n\n") + kRheinSection +
                         "\n[Mosel]\nNormal=4\n");
  Start();
  ClickTool("SpeedButton5", [&] {
    EXPECT_EQ(form2->windowTitle(), "Profil bearbeiten");
    ClickEntry(*form2->ListBox1(), "Default");
    Button(*form2, "Button4")->click();
    EXPECT_EQ(messages.informed, (Names{"Standard kann nicht gelöscht werden"}));
    ClickEntry(*form2->ListBox1(), "Rhein");
    Button(*form2, "Button4")->click();
    EXPECT_EQ(Entries(*form2->ListBox1()), (Names{"Default", "Mosel"}));
    EXPECT_TRUE(form2->ListBox1()->selectedItems().isEmpty());
    Button(*form2, "Button1")->click();
  });
  EXPECT_EQ(Index(), (Names{"Default", "Mosel"}));
  EXPECT_EQ(File().ReadValue("Rhein", "Normal", "gone"), "gone");
  EXPECT_EQ(File().ReadValue("Mosel", "Normal", "gone"), "4");
}

TEST_F(ProfileFlows, ASaveIntoAReadOnlyFileShowsTheErrorAndChangesNothing) {
  const std::string before = std::string("[Profile]\nDefault=1\nRhein=1\n\n") + kRheinSection;
  testing::WriteFile(places.BesideFile(), before);
  namespace fs = std::filesystem;
  fs::permissions(places.BesideFile(),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  Start();
  Type("editnorm", "8");
  const QString caption = Caption();
  SaveAsNew("Mosel");
  EXPECT_EQ(messages.errors,
            (Names{"Kann nicht nach " + places.BesideFile().string() +
                   " schreiben.\nDie Datei oder ihr Ordner ist schreibgeschützt."}));
  EXPECT_EQ(testing::ReadFile(places.BesideFile()), before);
  // The window goes on as before.
  EXPECT_EQ(Caption(), caption);
  Type("editnorm", "7");
  EXPECT_EQ(state.DriftInputs.SpeedNormal, 70);
  EXPECT_TRUE(form1->isVisible());
}

// The toolkit's boxes themselves, each a modal run of its own above the dialog or the window.
TEST_F(ProfileFlows, TheRealBoxesAskAndTellAboveTheDialogAndTheWindow) {
  testing::WriteFile(places.BesideFile(), "[Profile]\nDefault=1\n");
  namespace fs = std::filesystem;
  fs::permissions(places.BesideFile(),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  SystemMessages boxes;
  Start(Seams{clock, boxes, printing, places});
  struct Shown {
    std::string text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<std::string> buttons;
  };
  std::vector<Shown> shown;
  // Records the box that opens above `below` and presses its button labelled `press`.
  const std::function<void(const QWidget*, QString, std::function<void()>)> answer =
      [&](const QWidget* below, QString press, std::function<void()> then) {
        modals.OnNextModal(
            [&, press, then](QWidget* modal) {
              auto* box = qobject_cast<QMessageBox*>(modal);
              ASSERT_NE(box, nullptr);
              Shown seen{
                  box->text().toStdString(), box->windowTitle().toStdString(), box->icon(), {}};
              for (QAbstractButton* b : box->buttons())
                seen.buttons.push_back(b->text().toStdString());
              shown.push_back(seen);
              if (then) then();
              for (QAbstractButton* b : box->buttons()) {
                if (b->text() == press) b->click();
              }
            },
            below);
      };
  Save([&] {
    answer(form2.get(), "&OK", {});
    Button(*form2, "Button1")->click();  // nothing selected
    EXPECT_TRUE(form2->isVisible());
    Button(*form2, "Button3")->click();
    testing::TypeText(*form2->Edit1(), "Rhein");
    // Confirmed; then the failed write's box above the main window.
    answer(form2.get(), "&OK", [&] { answer(form2.get(), "&OK", {}); });
    Button(*form2, "Button1")->click();
  });
  const std::string title = MessageBoxTitle().toStdString();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].text, "nicht ausgewählt");
  EXPECT_EQ(shown[0].buttons, (Names{"&OK"}));
  EXPECT_EQ(shown[1].text, "Profil \"Rhein\"\nwird angelegt");
  EXPECT_EQ(shown[1].buttons, (Names{"&OK", "&Abbrechen"}));
  EXPECT_EQ(shown[2].text, "Kann nicht nach " + places.BesideFile().string() +
                               " schreiben.\nDie Datei oder ihr Ordner ist schreibgeschützt.");
  EXPECT_EQ(shown[2].icon, QMessageBox::Critical);
  for (const Shown& box : shown) EXPECT_EQ(box.title, title);
  EXPECT_EQ(testing::ReadFile(places.BesideFile()), "[Profile]\nDefault=1\n");
  EXPECT_TRUE(form1->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ProfileFlows, AStoredValueThatDoesNotConvertBecomesMinusOneWithItsMessages) {
  testing::WriteFile(places.BesideFile(),
                     "[Profile]\nDefault=1\nRhein=1\n\n[Rhein]\nNormal=6.5\nVon Zeit=25:99\n");
  Start();
  Load("Rhein");
  EXPECT_EQ(Edit("editnorm")->text(), "6.5");
  EXPECT_EQ(state.DriftInputs.SpeedNormal, -1);
  EXPECT_EQ(state.NormWerte->Value, -1);
  EXPECT_EQ(Edit("editzeit")->text(), "25:99");
  EXPECT_EQ(state.DriftInputs.StartMinutes, -1);
  // Once when the loader sets each text, once more for the number when the load button
  // runs the change handlers.
  EXPECT_EQ(messages.informed, (Names{"falscher Wert", "falsche Zeit", "falscher Wert"}));
}

// A second running copy of the program over the same file: its own state and windows.
struct OtherCopy {
  explicit OtherCopy(const Seams& seams)
      : form1(state, seams), form2(state, seams), form3(state, seams, &form2) {
    form2.SetViewer(&form3);
    form1.SetProfileDialog(&form2);
    form1.show();
  }
  ProgramState state;
  TForm1 form1;
  TForm2 form2;
  TForm3 form3;
};

// Another copy saves and deletes while this one's dialog is open: the index each change
// writes is the file's as it stands then, so no profile of either copy is lost or comes back.
TEST_F(ProfileFlows, TwoCopiesSavingAndDeletingAroundEachOthersDialogKeepEveryProfile) {
  testing::WriteFile(places.BesideFile(),
                     std::string("[Profile]\nDefault=1\nMosel=1\n\n") + "[Mosel]\nNormal=4\n");
  Start();
  OtherCopy other(seams);
  const auto otherSavesAsNew = [&](const QString& name) {
    ClickToolOf(
        other.form1, other.form2, "SpeedButton3",
        [&] {
          Button(other.form2, "Button3")->click();
          testing::TypeText(*other.form2.Edit1(), name);
          Button(other.form2, "Button1")->click();
        },
        form2.get());
  };
  const auto otherDeletes = [&](const QString& name) {
    ClickToolOf(
        other.form1, other.form2, "SpeedButton5",
        [&] {
          ClickEntry(*other.form2.ListBox1(), name);
          Button(other.form2, "Button4")->click();
          Button(other.form2, "Button1")->click();
        },
        form2.get());
  };
  Save([&] {
    otherSavesAsNew("Saar");
    otherDeletes("Mosel");
    Button(*form2, "Button3")->click();
    testing::TypeText(*form2->Edit1(), "Rhein");
    Button(*form2, "Button1")->click();
  });
  EXPECT_EQ(Index(), (Names{"Default", "Saar", "Rhein"}));
  ClickTool("SpeedButton5", [&] {
    otherSavesAsNew("Lahn");
    ClickEntry(*form2->ListBox1(), "Saar");
    Button(*form2, "Button4")->click();
    // The list is the file's after the deletion, the other copy's new profile included.
    EXPECT_EQ(Entries(*form2->ListBox1()), (Names{"Default", "Lahn", "Rhein"}));
    otherDeletes("Rhein");
    otherSavesAsNew("Ahr");
    ClickEntry(*form2->ListBox1(), "Lahn");
    Button(*form2, "Button4")->click();
    EXPECT_EQ(Entries(*form2->ListBox1()), (Names{"Ahr", "Default"}));
    Button(*form2, "Button1")->click();
  });
  EXPECT_EQ(Index(), (Names{"Default", "Ahr"}));
  for (const char* gone : {"Mosel", "Saar", "Rhein", "Lahn"}) {
    EXPECT_EQ(File().ReadValue(gone, "Normal", "gone"), "gone") << gone;
  }
  EXPECT_EQ(File().ReadValue("Ahr", "Normal", "gone"), "5");
  EXPECT_TRUE(messages.errors.empty());
}

// A name the dialog took as new, saved by the other copy while the dialog was open: the
// other copy's profile is not overwritten.
TEST_F(ProfileFlows, ANewNameTheOtherCopySavedMeanwhileOverwritesNothing) {
  Start();
  OtherCopy other(seams);
  Type("editnorm", "8");
  Save([&] {
    ClickToolOf(
        other.form1, other.form2, "SpeedButton3",
        [&] {
          Button(other.form2, "Button3")->click();
          testing::TypeText(*other.form2.Edit1(), "Mosel");
          Button(other.form2, "Button1")->click();
        },
        form2.get());
    Button(*form2, "Button3")->click();
    testing::TypeText(*form2->Edit1(), "mosel");
    Button(*form2, "Button1")->click();
  });
  EXPECT_EQ(messages.errors, (Names{"Ein Profil „mosel“ ist inzwischen von einer anderen Kopie "
                                    "des Programms gespeichert worden. Es wurde nicht "
                                    "überschrieben."}));
  EXPECT_EQ(Index(), (Names{"Default", "Mosel"}));
  EXPECT_EQ(File().ReadValue("Mosel", "Normal", ""), "5");
}

// The file folds Ä/ä, Š/š and the other letter pairs of Windows-1252: a name it takes for a
// listed one would have overwritten that profile.
TEST_F(ProfileFlows, ANewNameTheFileTakesForAListedOneIsRefusedAndOverwritesNothing) {
  // As the Windows program writes it: Windows-1252, Ä = C4, Š = 8A.
  const std::string bytes =
      "[Profile]\nDefault=1\n\xC4pfel=1\n\x8Aolta=1\n\n[\xC4pfel]\nNormal=4\n\n[\x8Aolta]\nNormal="
      "3\n";
  testing::WriteFile(places.BesideFile(), bytes);
  Start();
  for (const QString& typed : {QString("äpfel"), QString("šolta")}) {
    Save([&] {
      Button(*form2, "Button3")->click();
      testing::TypeText(*form2->Edit1(), typed);
      Button(*form2, "Button1")->click();
      EXPECT_TRUE(form2->isVisible());
      Button(*form2, "Button2")->click();
    });
  }
  EXPECT_EQ(messages.informed,
            (Names{"\"äpfel\" existiert bereits", "\"šolta\" existiert bereits"}));
  EXPECT_TRUE(messages.confirmed.empty());
  EXPECT_EQ(testing::ReadFile(places.BesideFile()), bytes);
}

// Load Rhein; view another profile in the edit dialog and leave it with OK; then a load
// dialog closed by the window manager: nothing was loaded, so the caption stays Rhein's.
TEST_F(ProfileFlows, TheCaptionChangesOnlyWhenAProfileWasLoaded) {
  testing::WriteFile(places.BesideFile(), std::string("[Profile]\nDefault=1\nRhein=1\nBare=1\n\n") +
                                              kRheinSection + "\n[Bare]\nNormal=4\n");
  Start();
  Load("Rhein");
  const QString caption = Caption();
  ASSERT_EQ(caption, "Profil \"Rhein\" vom Montag, 8. Januar 1996 / 14:42");
  ClickTool("SpeedButton5", [&] {
    modals.OnNextModal([&](QWidget*) { Button(*form3, "Button1")->click(); }, form2.get());
    ClickEntry(*form2->ListBox1(), "Bare");
    Button(*form2, "Button5")->click();
    // The viewer is the dialog's child and has a Button1 of its own.
    Button(*testing::Child<QWidget>(*form2, "Panel2"), "Button1")->click();
  });
  ClickTool("SpeedButton4", [&] { form2->close(); });
  EXPECT_EQ(Caption(), caption);
  EXPECT_EQ(Edit("editnorm")->text(), "6,5");
  // A load that does take place still names its profile.
  ClickTool("SpeedButton4", [&] {
    ClickEntry(*form2->ListBox1(), "Bare");
    Button(*testing::Child<QWidget>(*form2, "Panel2"), "Button1")->click();
  });
  EXPECT_EQ(Edit("editnorm")->text(), "4");
  EXPECT_TRUE(Caption().startsWith("Profil \"Bare\" vom ")) << Caption().toStdString();
}

// "5Ω" would be stored as "5?" in a Windows-1252 file: refused, naming the field, with the
// file byte for byte as it was. A UTF-8 file holds it.
TEST_F(ProfileFlows, AValueTheFileCannotHoldIsRefusedNamingTheFieldAndNothingIsWritten) {
  const std::string before =
      std::string("[Profile]\r\nDefault=1\r\nRhein=1\r\n\r\n") + kRheinSection;
  testing::WriteFile(places.BesideFile(), before);
  Start();
  Type("editmax", "5Ω");
  messages.informed.clear();
  SaveOver("Rhein");
  SaveAsNew("Lahn");
  const std::string refusal =
      "Das Feld „maximale Strömungsgeschwindigkeit“ enthält das Zeichen „Ω“, das die "
      "Profildatei nicht speichern kann. Das Profil wurde nicht gespeichert.";
  EXPECT_EQ(messages.errors, (Names{refusal, refusal}));
  EXPECT_EQ(testing::ReadFile(places.BesideFile()), before);

  messages.errors.clear();
  testing::WriteFile(places.BesideFile(), "\xEF\xBB\xBF" + before);
  SaveOver("Rhein");
  SaveAsNew("Łódź Ω");
  EXPECT_TRUE(messages.errors.empty());
  EXPECT_TRUE(messages.informed.empty());
  EXPECT_EQ(File().ReadValue("Rhein", "Max", ""), "5Ω");
  EXPECT_EQ(File().ReadValue("Łódź Ω", "Max", ""), "5Ω");
  EXPECT_EQ(Index(), (Names{"Default", "Rhein", "Łódź Ω"}));
}

// A hand-edited index listing "Profile": saving under that name would write the eleven keys
// into the index and list them as profiles from then on.
TEST_F(ProfileFlows, SavingUnderTheIndexSectionsNameIsRefusedWhenItIsListed) {
  const std::string before = "[Profile]\nDefault=1\nProfile=1\n";
  testing::WriteFile(places.BesideFile(), before);
  Start();
  Save([&] {
    ClickEntry(*form2->ListBox1(), "Profile");
    Button(*form2, "Button1")->click();
    EXPECT_TRUE(form2->isVisible());
    Button(*form2, "Button2")->click();
  });
  EXPECT_EQ(messages.informed,
            (Names{"Der Name „Profile“ ist für die Liste der Profile vergeben."}));
  EXPECT_EQ(testing::ReadFile(places.BesideFile()), before);
}

// A directory in the file's place reads as no file at all; the user is told at start-up and
// before every profile dialog, and nothing is saved into it.
TEST_F(ProfileFlows, AFileThatCannotBeReadIsReportedAndStaysAsItIs) {
  std::filesystem::create_directories(places.BesideFile());
  Start();
  const std::string report = "Die Profildatei „" + places.BesideFile().string() +
                             "“ lässt sich nicht lesen. Ihre Profile werden nicht angezeigt, "
                             "und Speichern in sie ist nicht möglich.";
  EXPECT_EQ(messages.errors, (Names{report}));
  messages.errors.clear();
  ClickToolWithoutDialog("SpeedButton4");  // only "Default" to load: no dialog
  EXPECT_EQ(messages.errors, (Names{report}));
  messages.errors.clear();
  ClickTool("SpeedButton5", [&] { Button(*form2, "Button1")->click(); });
  EXPECT_EQ(messages.errors, (Names{report}));
  messages.errors.clear();
  SaveOver("Default");
  ASSERT_EQ(messages.errors.size(), 2u);
  EXPECT_EQ(messages.errors[0], report);
  const std::string refused = "Kann nicht nach " + places.BesideFile().string() + " schreiben.";
  EXPECT_EQ(messages.errors[1].substr(0, refused.size()), refused);
  EXPECT_TRUE(std::filesystem::is_directory(places.BesideFile()));
  EXPECT_TRUE(std::filesystem::is_empty(places.BesideFile()));
}

// After the report that the file cannot be read, the load button must not put the built-in
// numbers in place of what the crew typed.
class UnreadableFileLoad : public ProfileFlows, public ::testing::WithParamInterface<bool> {};

TEST_P(UnreadableFileLoad, ChangesNothing) {
  if (GetParam()) {
#ifdef _WIN32
    GTEST_SKIP() << "no named pipes in the file system";
#else
    ASSERT_EQ(::mkfifo(places.BesideFile().c_str(), 0644), 0);
#endif
  } else {
    std::filesystem::create_directories(places.BesideFile());
  }
  Start();
  Type("editnorm", "8,5");
  Type("editwo", "650,2");
  messages.errors.clear();
  messages.informed.clear();
  ClickToolWithoutDialog("SpeedButton4");
  ASSERT_EQ(messages.errors.size(), 1u);
  EXPECT_NE(messages.errors[0].find("lässt sich nicht lesen"), std::string::npos);
  EXPECT_TRUE(messages.informed.empty());
  EXPECT_EQ(Edit("editnorm")->text(), "8,5");
  EXPECT_EQ(Edit("editwo")->text(), "650,2");
  EXPECT_EQ(state.NormWerte->Value, 85);
  EXPECT_EQ(state.WoWerte->Value, 6502);
  EXPECT_EQ(state.DriftInputs.SpeedNormal, 85);
  EXPECT_EQ(state.DriftInputs.StartPlace, 6502);
  EXPECT_EQ(Caption(), "aktuelles Profil");
}

INSTANTIATE_TEST_SUITE_P(Table, UnreadableFileLoad, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "NamedPipe" : "Directory"; });

// Another copy deletes Rhein while this one's load dialog is open: its built-in numbers must
// not appear under Rhein's name. A name the file still lists without a section loads them.
TEST_F(ProfileFlows, AProfileDeletedWhileTheLoadDialogWasOpenIsNotLoaded) {
  const std::string listed = "[Profile]\nDefault=1\nRhein=1\nBare=1\n\n";
  testing::WriteFile(places.BesideFile(), listed + kRheinSection);
  Start();
  Type("editnorm", "8,5");
  ClickTool("SpeedButton4", [&] {
    testing::WriteFile(places.BesideFile(), "[Profile]\nDefault=1\nBare=1\n");
    ClickEntry(*form2->ListBox1(), "Rhein");
    Button(*form2, "Button1")->click();
  });
  EXPECT_EQ(messages.errors, (Names{"Das Profil „Rhein“ ist nicht mehr vorhanden."}));
  EXPECT_EQ(Edit("editnorm")->text(), "8,5");
  EXPECT_EQ(state.NormWerte->Value, 85);
  EXPECT_EQ(Caption(), "aktuelles Profil");
  messages.errors.clear();
  Load("Bare");
  EXPECT_TRUE(messages.errors.empty());
  EXPECT_EQ(Edit("editnorm")->text(), "5");
  EXPECT_TRUE(Caption().startsWith("Profil \"Bare\" vom ")) << Caption().toStdString();
}

// A copied spreadsheet cell ends in a line break; an input method can commit one too. The
// box names the field and the cause, and nothing is written.
TEST_F(ProfileFlows, ALineBreakInAFieldIsRefusedNamingTheField) {
  const std::string before = "[Profile]\nDefault=1\nRhein=1\n\n" + kRheinSection;
  testing::WriteFile(places.BesideFile(), before);
  Start();
  QLineEdit* editwo = Edit("editwo");
  editwo->setFocus();
  editwo->selectAll();
  QInputMethodEvent commit;
  commit.setCommitString("716,4\n");
  QCoreApplication::sendEvent(editwo, &commit);
  ASSERT_EQ(editwo->text(), "716,4\n");
  SaveOver("Rhein");
  EXPECT_EQ(messages.errors,
            (Names{"Das Feld „von wo“ enthält einen Zeilenumbruch oder ein Nullzeichen, das die "
                   "Profildatei nicht speichern kann. Das Profil wurde nicht gespeichert."}));
  EXPECT_EQ(testing::ReadFile(places.BesideFile()), before);
}

// An old hand-edited index lists "Boot]2": its section could never be read back under that
// name, so saving over it and deleting it are refused, saying which name and why.
TEST_F(ProfileFlows, AListedNameWithAClosingBracketIsRefusedByName) {
  const std::string before = "[Profile]\nDefault=1\nBoot]2=1\n\n[Boot]2]\nNormal=4\n";
  testing::WriteFile(places.BesideFile(), before);
  Start();
  SaveOver("Boot]2");
  ClickTool("SpeedButton5", [&] {
    ClickEntry(*form2->ListBox1(), "Boot]2");
    Button(*form2, "Button4")->click();
    EXPECT_EQ(Entries(*form2->ListBox1()), (Names{"Boot]2", "Default"}));
    Button(*form2, "Button1")->click();
  });
  const std::string why =
      "Der Profilname „Boot]2“ enthält eine schließende eckige Klammer „]“, die die "
      "Profildatei in einem Profilnamen nicht speichern kann.";
  EXPECT_EQ(messages.errors, (Names{why + " Das Profil wurde nicht gespeichert.",
                                    why + " Das Profil wurde nicht gelöscht."}));
  EXPECT_EQ(testing::ReadFile(places.BesideFile()), before);
}

// The explicit change handlers after a load run for the expected, the maximum, then the
// minimum speed. Seen from the box of the invalid minimum: the two before it have run.
TEST_F(ProfileFlows, AfterALoadTheChangeHandlersRunNormMaxMinWoEdit1) {
  testing::WriteFile(places.BesideFile(),
                     "[Default]\nNormal=6,5\nMin=y\nMax=7\nVon wo=700\nOffset=z\n");
  std::vector<bool> ranBeforeMin;
  int boxes = 0;
  constexpr std::int32_t kStale = -7;
  messages.whileShown = [&](const std::string& text) {
    if (text != "falscher Wert") return;
    // Each load gives four boxes: the loader's for Min and Offset, then the handlers'.
    ++boxes;
    if (boxes % 4 == 2) {
      state.DriftInputs.SpeedNormal = kStale;
      state.DriftInputs.SpeedMax = kStale;
    } else if (boxes % 4 == 3) {
      ranBeforeMin.push_back(state.DriftInputs.SpeedNormal == 65 &&
                             state.DriftInputs.SpeedMax == 70);
    }
  };
  Start();
  // So that the loader sets both texts again and shows its two boxes.
  Type("editmin", "2");
  Type("Edit1", "0");
  ClickToolWithoutDialog("SpeedButton4");
  EXPECT_EQ(boxes, 8);
  EXPECT_EQ(ranBeforeMin, (std::vector<bool>{true, true})) << "at start-up, after the button";
}

// The save's error box keeps the error's first line with its full stop, as it always was, and
// shows the cause the error names below it.
TEST(SaveErrorText, KeepsTheFirstLineAndAddsTheCause) {
  const auto shown = [](const std::string& what) {
    return SaveErrorText(ProfileWriteError(what).what()).toStdString();
  };
  EXPECT_EQ(shown("Kann nicht nach X schreiben\nDer Datenträger ist voll."),
            "Kann nicht nach X schreiben.\nDer Datenträger ist voll.");
  EXPECT_EQ(shown("Kann nicht nach /a/vantrosel.INI schreiben"),
            "Kann nicht nach /a/vantrosel.INI schreiben.");
}

}  // namespace
}  // namespace vantrosel
