// The main window's profile actions: loading a profile into the inputs, its caption, saving
// the inputs as a profile and opening the dialog for editing.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <new>

#include "core/clock_time.h"
#include "core/decimal.h"
#include "core/text.h"
#include "profiles/file_name_rule.h"
#include "profiles/profile_file.h"
#include "profiles/profile_names.h"
#include "profiles/profile_words.h"
#include "ui/Sg/profile_messages.h"
#include "ui/Sg/tform1.h"
#include "ui/Sg/tform1_controls.h"
#include "ui/Sg/tform1_parts.h"
#include "ui/common/announcement.h"
#include "ui/common/clock_text.h"
#include "ui/common/modal_results.h"
#include "ui/common/numeric_inputs.h"
#include "ui/common/profile_access.h"

namespace vantrosel {
namespace {

// Checks or unchecks like the program sets a radio button: checking runs the button's click
// handler and unchecks its neighbour; unchecking runs nothing and may leave neither checked.
void SetChecked(QRadioButton* radio, bool checked) {
  if (radio->isChecked() == checked) return;
  if (checked) {
    radio->setChecked(true);
    return;
  }
  radio->setAutoExclusive(false);
  radio->setChecked(false);
  radio->setAutoExclusive(true);
}

// Clears ProfileLoadBusy on every way out of a load.
class LoadBusy {
 public:
  explicit LoadBusy(bool& flag) : flag_(flag) { flag_ = true; }
  ~LoadBusy() { flag_ = false; }
  LoadBusy(const LoadBusy&) = delete;
  LoadBusy& operator=(const LoadBusy&) = delete;

 private:
  bool& flag_;
};

}  // namespace

bool TForm1::FillProfileNames() {
  state_.ProfileNames.clear();
  const ProfileFile file = OpenProfileFile(state_, seams_.places);
  // Otherwise the user's profiles would just seem gone, with only "Default" listed.
  const bool readable = file.TryListKeys(kIndexSection, state_.ProfileNames);
  if (!readable) seams_.messages.Error(UnreadableFileText(file.Path().string()));
  if (state_.ProfileNames.empty()) state_.ProfileNames.emplace_back(kDefaultProfile);
  return readable;
}

bool TForm1::StillListed(const std::string& name) {
  std::vector<std::string> index;
  const ProfileFile file = OpenProfileFile(state_, seams_.places);
  if (!file.TryListKeys(kIndexSection, index)) {
    seams_.messages.Error(UnreadableFileText(file.Path().string()));
    return false;
  }
  // An empty index lists "Default" alone, as the dialog showed it.
  if (index.empty()) index.emplace_back(kDefaultProfile);
  if (IndexOfNameInFile(index, name) >= 0) return true;
  seams_.messages.Error(QString::fromStdString(GoneMeanwhileText(name)));
  return false;
}

bool TForm1::ProfileDialogConfirmed() {
  return profileDialog_ != nullptr && profileDialog_->exec() == kModalOk;
}

void TForm1::LoadProfile(const std::string& requested) { LoadNamedProfile(requested); }

bool TForm1::LoadNamedProfile(const std::string& requested) {
  LoadBusy busy(state_.ProfileLoadBusy);
  std::string name = CutToCharacters(requested, kMaxTextCharacters);

  // Every load decides anew which file the following accesses use. The bare name is set
  // first as the fallback: settling looks into the file at that name, and should that fail
  // (only memory can run out there), the load goes on with the bare name in use.
  const ProfilePlaces places = ToProfilePlaces(seams_.places);
  state_.ProfileFileName = BareProfileFileName(places.ExecutablePath);
  try {
    state_.ProfileFileName = SettleProfileFileName(places, name);
  } catch (const std::bad_alloc&) {
  }
  const bool fromButton = requested.empty();
  // The built-in values would stand in for the profiles that could not be read.
  if (!FillProfileNames() && fromButton) {
    state_.ProfileNames.clear();
    return false;
  }

  bool asked = false;
  if (name.empty() && state_.ProfileNames.size() > 1) {
    asked = true;
    if (!ProfileDialogConfirmed()) {
      state_.ProfileNames.clear();
      return false;
    }
    name = state_.ChosenProfileName;
    // Another copy may have deleted it while the dialog was open: its built-in values would
    // show as if they were the profile.
    if (!StillListed(name)) {
      state_.ProfileNames.clear();
      return false;
    }
  } else if (name.empty() && state_.ProfileNames.size() == 1) {
    name = state_.ProfileNames.front();
  }
  state_.ProfileNames.clear();
  if (name.empty()) name = kDefaultProfile;
  // Taken without asking: the caption must name this profile, not an earlier choice.
  if (fromButton && !asked) state_.ChosenProfileName = name;
  ApplyProfile(name);
  return true;
}

void TForm1::ApplyProfile(const std::string& name) {
  const ProfileFile file = OpenProfileFile(state_, seams_.places);
  DriftInputs& inputs = state_.DriftInputs;
  for (std::size_t i = 0; i < std::size(kNumericInputs); ++i) {
    const NumericInput& row = kNumericInputs[i];
    std::string text = file.ReadValue(name, row.key, row.emptyLoadsAsFallback ? "" : row.fallback);
    if (text.empty() && row.emptyLoadsAsFallback) text = row.fallback;
    const std::int32_t value = ParseDecimal(text, row.decimals);
    inputs.*row.input = value;
    if (const std::unique_ptr<TWerte>& werte = state_.*row.werte) werte->Value = value;
    ui_->numericEdits[i]->setText(QString::fromStdString(text));
  }
  if (name == kDefaultProfile) return;

  const std::string fixed = file.ReadValue(name, kFixedTimeKey, state_.StartupTimeText);
  inputs.FixedMinutes = ParseClockTime(fixed);
  ui_->zeitvorgabeedit->setText(QString::fromStdString(fixed));
  SetChecked(ui_->radiojetzt, file.ReadFlag(name, kNowSwitchKey, true));
  SetChecked(ui_->radiofest, file.ReadFlag(name, kFixedSwitchKey, false));
  const std::string start = file.ReadValue(name, kStartTimeKey, state_.StartupTimeText);
  inputs.StartMinutes = ParseClockTime(start);
  ui_->editzeit->setText(QString::fromStdString(start));
  state_.LoadedProfileDate = file.ReadValue(name, kSavedDateKey, TodayText(seams_.clock));
  state_.LoadedProfileTime = file.ReadValue(name, kSavedTimeKey, NowText(seams_.clock));
}

void TForm1::ShowProfileCaption(const std::string& name, bool current) {
  std::string caption;
  if (current) {
    caption = "aktuelles Profil";
  } else if (name == kDefaultProfile) {
    caption = "Profil \"" + name + "\" (Standard)";
  } else {
    caption = "Profil \"" + name + "\" vom " + state_.LoadedProfileDate + " / " +
              state_.LoadedProfileTime;
  }
  SetFittedText(ui_->label2, QString::fromStdString(CutToCharacters(caption, kMaxTextCharacters)));
  // Centred on the window; a caption wider than the window overhangs both edges.
  ui_->label2->move((OuterWidth() - ui_->label2->width()) / 2, ui_->label2->y());
}

void TForm1::SpeedButton4Click() {
  if (state_.ProfileLoadBusy) return;
  state_.ProfileDialogMode = kProfileLoad;
  // Only a load names a profile: after a cancelled or closed dialog ChosenProfileName may
  // still hold a name that was viewed or deleted.
  if (LoadNamedProfile("") && !state_.ChosenProfileName.empty()) {
    ShowProfileCaption(state_.ChosenProfileName, false);
    Announce(this, ui_->label2->text());
  }
  RunNumericChangeHandlers();
  Timer1Timer();
  state_.DriftInputs.NowMinutes = ParseClockTime(ui_->zeitjetzt->text().toStdString());
}

void TForm1::SpeedButton3Click() {
  FillProfileNames();
  state_.ProfileDialogMode = kProfileSave;
  state_.ChosenProfileName.clear();
  const std::size_t listed = state_.ProfileNames.size();
  if (!ProfileDialogConfirmed()) {
    state_.ProfileNames.clear();
    return;
  }
  if (state_.ChosenProfileName.empty()) state_.ChosenProfileName = kDefaultProfile;
  QString error;
  try {
    // The dialog appends the name it accepted as new.
    SaveProfile(state_.ChosenProfileName, state_.ProfileNames.size() > listed);
  } catch (const SaveRefused& refused) {
    error = QString::fromStdString(refused.what());
  } catch (const ProfileWriteError& e) {
    error = SaveErrorText(e.what());
  }
  state_.ProfileNames.clear();
  if (!error.isEmpty()) seams_.messages.Error(error);
}

void TForm1::SaveProfile(const std::string& profile, bool asNew) {
  const std::string fixed = profile != kDefaultProfile && ui_->radiojetzt->isChecked()
                                ? ui_->zeitjetzt->text().toStdString()
                                : ui_->zeitvorgabeedit->text().toStdString();
  const std::string date = TodayText(seams_.clock);
  const std::string time = NowText(seams_.clock);
  auto text = [](const QLineEdit* edit) { return edit->text().toStdString(); };
  // The texts in the order they are written, each with the words its field goes by.
  struct Field {
    std::string_view key;
    std::string value;
    const char* caption;
  };
  std::vector<Field> fields;
  for (std::size_t i = 0; i < std::size(kNumericInputs); ++i) {
    fields.push_back(
        {kNumericInputs[i].key, text(ui_->numericEdits[i]), kNumericInputs[i].caption});
  }
  fields.push_back({kFixedTimeKey, fixed, "vorgegebene Uhrzeit"});
  fields.push_back({kStartTimeKey, text(ui_->editzeit), "Uhrzeit"});
  // Written there, the keys would turn into names of profiles.
  if (IsIndexSectionName(profile)) throw SaveRefused(ProfileNameProblem(profile));
  // An old hand-edited index may list such a name; its section could never be read back.
  if (profile.find(']') != std::string::npos) {
    throw SaveRefused(UnstorableSectionNameText(profile) + " Das Profil wurde nicht gespeichert.");
  }
  // A pasted text may end in a line break, which would end the key's line in the file.
  for (const Field& field : fields) {
    if (field.value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
      throw SaveRefused(LineBreakInFieldText(field.caption));
    }
  }

  // The index and the profile in one replacement: a failure leaves the file as it was. The
  // index is the file's as it stands now, so that what another copy of the program wrote
  // since the dialog opened stays listed.
  std::vector<std::string> index;
  // The user's profile folder, gone since the load (moved away, a home tidied up), is made
  // again: the save goes where the profiles are kept instead of failing.
  seams_.places.BesideDirectory();
  ProfileFile file = OpenProfileFile(state_, seams_.places);
  file.Edit([&](ProfileEdit& edit) {
    if (const std::string c = edit.FirstCharacterNotHeld(profile); !c.empty()) {
      throw SaveRefused(UnstorableNameText(c));
    }
    for (const Field& field : fields) {
      if (const std::string c = edit.FirstCharacterNotHeld(field.value); !c.empty()) {
        throw SaveRefused(UnstorableFieldText(field.caption, c));
      }
    }
    index = ListedProfiles(edit);
    if (IndexOfNameInFile(index, profile) < 0) {
      index.push_back(profile);
    } else if (asNew) {
      throw SaveRefused(TakenMeanwhileText(profile));
    }
    RewriteIndex(edit, index);
    for (const Field& field : fields) edit.WriteValue(profile, field.key, field.value);
    edit.WriteFlag(profile, kNowSwitchKey, false);
    edit.WriteFlag(profile, kFixedSwitchKey, true);
    edit.WriteValue(profile, kSavedDateKey, date);
    edit.WriteValue(profile, kSavedTimeKey, time);
  });
  state_.ProfileNames = std::move(index);
}

void TForm1::SpeedButton5Click() {
  FillProfileNames();
  state_.ProfileDialogMode = kProfileEdit;
  state_.ChosenProfileName.clear();
  if (profileDialog_ != nullptr) profileDialog_->exec();
  state_.ProfileNames.clear();
}

}  // namespace vantrosel
