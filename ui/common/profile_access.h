#pragma once
// Opening the profile file the way every window does: bound to ProfileFileName, with a bare
// name resolved in the directory that plays the part of the Windows directory.

#include <string>
#include <vector>

#include "profiles/file_name_rule.h"
#include "profiles/profile_file.h"
#include "profiles/profile_words.h"
#include "ui/common/program_state.h"
#include "ui/common/seams.h"

namespace vantrosel {

inline ProfileFile OpenProfileFile(const ProgramState& state, const Places& places) {
  return ProfileFile(state.ProfileFileName, places.WindowsDirectory());
}

inline ProfilePlaces ToProfilePlaces(const Places& places) {
  return ProfilePlaces{places.ExecutablePath(), places.WindowsDirectory(),
                       places.BesideDirectory()};
}

// The profiles the index lists as the file stands inside edit's replacement; a file without
// an index lists "Default" alone.
inline std::vector<std::string> ListedProfiles(const ProfileEdit& edit) {
  std::vector<std::string> names;
  edit.ListKeys(kIndexSection, names);
  if (names.empty()) names.emplace_back(kDefaultProfile);
  return names;
}

}  // namespace vantrosel
