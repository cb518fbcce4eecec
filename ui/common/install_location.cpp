#include "ui/common/install_location.h"

#include <string>
#include <system_error>
#include <utility>

namespace vantrosel {

#ifndef _WIN32
// Windows tells an installed copy by its program folders instead (install_location_win.cpp).
bool IsInstalledLayout(const std::filesystem::path& exeDir) {
  // "/usr/bin/" has an empty file name; the folder's own name is what counts.
  const std::filesystem::path dir = exeDir.has_filename() ? exeDir : exeDir.parent_path();
  if (dir.filename() != "bin") return false;
  const std::filesystem::path entry =
      dir.parent_path() / "share" / "applications" / (std::string(kDesktopId) + ".desktop");
  std::error_code error;
  return std::filesystem::is_regular_file(entry, error);
}
#endif

ProfileDirectoryRule::ProfileDirectoryRule(std::filesystem::path exeDir,
                                           std::filesystem::path userDataDir)
    : exeDir_(std::move(exeDir)),
      userDataDir_(std::move(userDataDir)),
      installed_(IsInstalledLayout(exeDir_)) {}

std::filesystem::path ProfileDirectoryRule::Directory() const {
  if (!installed_) return exeDir_;
  std::error_code error;
  std::filesystem::create_directories(userDataDir_, error);
  return userDataDir_;
}

}  // namespace vantrosel
