#pragma once
// Opening the profile file the way every window does: bound to ProfileFileName, with a bare
// name resolved in the directory that plays the part of the Windows directory.

#include "profiles/file_name_rule.h"
#include "profiles/profile_file.h"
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

}  // namespace vantrosel
