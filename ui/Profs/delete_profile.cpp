#include "ui/Profs/delete_profile.h"

#include "profiles/ini_names.h"
#include "profiles/profile_file.h"
#include "profiles/profile_words.h"
#include "ui/common/profile_access.h"

namespace vantrosel {

bool DeleteProfile(const std::string& name, ProgramState& state, const Places& places) {
  if (name.empty()) return false;
  std::vector<std::string> index;
  try {
    ProfileFile file = OpenProfileFile(state, places);
    // Section and index go together, so a failure cannot leave an index entry without its
    // profile or a profile the index no longer names. The index is the file's as it stands
    // now: what another copy of the program listed since the dialog opened stays listed.
    file.Edit([&](ProfileEdit& edit) {
      index = ListedProfiles(edit);
      edit.RemoveSection(name);
      std::erase_if(index, [&](const std::string& listed) { return SameNameInFile(listed, name); });
      RewriteIndex(edit, index);
    });
  } catch (const ProfileWriteError&) {
    return false;
  }
  if (index.empty()) index.emplace_back(kDefaultProfile);
  state.ProfileNames = std::move(index);
  return true;
}

}  // namespace vantrosel
