#include "ui/Profs/delete_profile.h"

#include "profiles/profile_file.h"
#include "ui/Profs/tform2.h"
#include "ui/common/profile_access.h"

namespace vantrosel {

void DeleteProfile(const std::string& name, TForm2& dialog) {
  if (name.empty()) return;
  ProgramState& state = dialog.State();
  std::vector<std::string> remaining = state.ProfileNames;
  if (const int index = IndexOfProfileName(remaining, name); index >= 0) {
    remaining.erase(remaining.begin() + index);
  }
  try {
    ProfileFile file = OpenProfileFile(state, dialog.SeamsInUse().places);
    // Section and index go together, so a failure cannot leave an index entry without its
    // profile or a profile the index no longer names.
    file.Edit([&](ProfileEdit& edit) {
      edit.RemoveSection(name);
      RewriteIndex(edit, remaining);
    });
  } catch (const ProfileWriteError&) {
    return;
  }
  state.ProfileNames = std::move(remaining);
  dialog.RefillListBox();
}

}  // namespace vantrosel
