#pragma once
// Deleting one profile from the profile file.

#include <string>

#include "ui/common/program_state.h"
#include "ui/common/seams.h"

namespace vantrosel {

// Removes the profile's section and its index key from the profile file (state's
// ProfileFileName, resolved by places) in one replacement, keeping every other name the file
// lists then; ProfileNames becomes that index. True when the file was changed. When it cannot
// be written, nothing changes and nothing is said.
bool DeleteProfile(const std::string& name, ProgramState& state, const Places& places);

}  // namespace vantrosel
