#include "profiles/file_name_rule.h"

#include "profiles/path_text.h"
#include "profiles/profile_file.h"
#include "profiles/profile_words.h"

namespace vantrosel {

std::string BareProfileFileName(const std::filesystem::path& executablePath) {
  std::string name = Utf8FromPath(executablePath.filename());
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  return name + ".INI";
}

std::string ProfileFileNameBesideExecutable(const ProfilePlaces& places) {
  std::filesystem::path directory = places.BesideDirectory;
  if (directory.empty()) directory = places.ExecutablePath.parent_path();
  // Without any directory the name would be taken for the bare name and land elsewhere.
  if (directory.empty()) directory = ".";
  // In the system's own separators: on Windows C:\Vantrosel\vantrosel.INI, as users know it.
  return Utf8FromPath(
      (directory / PathFromUtf8(BareProfileFileName(places.ExecutablePath))).make_preferred());
}

std::string SettleProfileFileName(const ProfilePlaces& places, std::string_view profileName) {
  const std::string bare = BareProfileFileName(places.ExecutablePath);
  if (!profileName.empty() && !ProfileFile(bare, places.BareNameDirectory)
                                   .ReadValue(profileName, kSpeedNormalKey, "")
                                   .empty()) {
    return bare;
  }
  return ProfileFileNameBesideExecutable(places);
}

}  // namespace vantrosel
