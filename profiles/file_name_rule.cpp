#include "profiles/file_name_rule.h"

#include <system_error>

#include "profiles/file_access.h"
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
  std::string beside = ProfileFileNameBesideExecutable(places);
  // Once the file beside the executable exists, the old file no longer shadows what is saved.
  std::error_code error;
  if (std::filesystem::is_regular_file(PathFromUtf8(beside), error)) return beside;
  const std::string bare = BareProfileFileName(places.ExecutablePath);
  if (!profileName.empty() && !ProfileFile(bare, places.BareNameDirectory)
                                   .ReadValue(profileName, kSpeedNormalKey, "")
                                   .empty()) {
    return bare;
  }
  return beside;
}

bool CopyOldProfileFile(const ProfilePlaces& places) {
  const std::filesystem::path beside = PathFromUtf8(ProfileFileNameBesideExecutable(places));
  std::error_code error;
  // Anything at all there, even a dangling link, is the user's and stays as it is; so is
  // whatever cannot be looked at.
  if (std::filesystem::symlink_status(beside, error).type() !=
      std::filesystem::file_type::not_found) {
    return false;
  }
  const ProfileFile old(BareProfileFileName(places.ExecutablePath), places.BareNameDirectory);
  FileBytes bytes;
  if (ReadWholeFile(old.Path(), bytes) != ReadStatus::kRead) return false;
  std::filesystem::create_directories(beside.parent_path(), error);
  return CreateNewFile(beside, std::string_view(bytes.data.get(), bytes.size), old.Path()).Ok();
}

}  // namespace vantrosel
