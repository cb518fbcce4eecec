#pragma once
// Which profile file the program uses: the bare name (in the directory that stands in for
// the Windows directory) or the name beside the executable.

#include <filesystem>
#include <string>
#include <string_view>

namespace vantrosel {

struct ProfilePlaces {
  std::filesystem::path ExecutablePath;     // the running executable
  std::filesystem::path BareNameDirectory;  // where a bare file name resolves
  std::filesystem::path BesideDirectory;    // where "the name beside the executable" lies
};

// The executable's file name with its extension replaced by ".INI" ("vantrosel.INI").
std::string BareProfileFileName(const std::filesystem::path& executablePath);
// BesideDirectory followed by the bare name, as a full path.
std::string ProfileFileNameBesideExecutable(const ProfilePlaces& places);
// The file-name rule: the name beside the executable whenever a file lies there; without one,
// the bare name when its file holds a non-empty "Normal" in section profileName, otherwise
// the name beside the executable.
std::string SettleProfileFileName(const ProfilePlaces& places, std::string_view profileName);

// Once at start, before the first load: when nothing lies at the name beside the executable
// and the bare name's file is a readable file (the old program's, in the Windows directory),
// copies it there byte for byte, making the folder if need be, so that all its profiles are
// listed and saved in a place this user can write. The old file is only read. True when the
// copy was made; on any failure nothing is left behind and the old file serves as before.
bool CopyOldProfileFile(const ProfilePlaces& places);

}  // namespace vantrosel
