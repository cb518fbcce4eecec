#pragma once
// Telling an installed copy of the program from a portable one, and where each keeps the
// profile file that lies "beside the executable". An installed executable's directory
// (/usr/bin) is not writable, so an installed copy keeps the file in a directory of the user's.

#include <filesystem>
#include <string_view>

namespace vantrosel {

// The reverse-DNS id of the desktop entry, the icon and the AppStream metainfo.
inline constexpr std::string_view kDesktopId = "io.github.vantrosel.Vantrosel";

// True when exeDir is the "bin" folder of an installed prefix: a folder named bin whose
// ../share/applications holds the program's desktop entry (/usr, /usr/local, any prefix).
bool IsInstalledLayout(const std::filesystem::path& exeDir);

// The directory of the profile file "beside the executable": exeDir itself for a portable
// copy (build tree, unpacked folder); userDataDir for an installed copy, created when missing
// (when that fails, saving reports that the file cannot be written). Which kind the copy is
// is settled once, when the program starts: a copy whose package is removed while it runs
// stays an installed one, and does not go on to look for its profiles beside /usr/bin. Each
// Directory() makes the user's folder again if it has gone.
class ProfileDirectoryRule {
 public:
  ProfileDirectoryRule(std::filesystem::path exeDir, std::filesystem::path userDataDir);
  std::filesystem::path Directory() const;

 private:
  std::filesystem::path exeDir_;
  std::filesystem::path userDataDir_;
  bool installed_;
};

}  // namespace vantrosel
