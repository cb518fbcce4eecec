#pragma once
// The program-wide state, one instance created in main and handed to the three windows.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/decimal.h"
#include "core/drift.h"

namespace vantrosel {

// What the profile dialog is shown for: the values ProfileDialogMode takes.
enum ProfileDialogPurpose : std::uint8_t { kProfileLoad = 0, kProfileSave = 1, kProfileEdit = 2 };

struct ProgramState {
  vantrosel::DriftInputs DriftInputs;
  // Created by TForm1::FormCreate, freed by TForm1::FormClose.
  std::unique_ptr<TWerte> NormWerte, MinWerte, MaxWerte, OffsetWerte, WoWerte;
  std::string StartupTimeText;
  std::string ProfileFileName;
  std::uint8_t ProfileDialogMode = kProfileLoad;  // a ProfileDialogPurpose
  std::string ChosenProfileName;
  std::vector<std::string> ProfileNames;  // filled for one profile action
  bool ProfileLoadBusy = false;
  std::string LoadedProfileDate, LoadedProfileTime;
};

}  // namespace vantrosel
