#include "ui/common/install_location.h"

#include <string>
#include <system_error>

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

std::filesystem::path ProfileDirectory(const std::filesystem::path& exeDir,
                                       const std::filesystem::path& userDataDir) {
  if (!IsInstalledLayout(exeDir)) return exeDir;
  std::error_code error;
  std::filesystem::create_directories(userDataDir, error);
  return userDataDir;
}

}  // namespace vantrosel
