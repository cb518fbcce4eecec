// Windows: an installed copy lies in a "Program Files" folder, which only an administrator may
// write; an unpacked copy anywhere else is portable and keeps the file beside itself.
#include <shlobj.h>
#include <windows.h>

#include <vector>

#include "ui/common/install_location.h"

namespace vantrosel {
namespace {

std::vector<std::filesystem::path> ProgramFolders() {
  std::vector<std::filesystem::path> folders;
  for (const KNOWNFOLDERID& id : {FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86}) {
    wchar_t* path = nullptr;
    if (::SHGetKnownFolderPath(id, 0, nullptr, &path) == S_OK) folders.emplace_back(path);
    ::CoTaskMemFree(path);
  }
  return folders;
}

// Windows compares names without regard to case, and so does this.
bool SameName(const std::wstring& a, const std::wstring& b) {
  return ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// Whether dir is folder or lies below it, part by part: C:\Program Files Extra does not.
bool LiesIn(const std::filesystem::path& dir, const std::filesystem::path& folder) {
  const std::filesystem::path normalDir = dir.lexically_normal().make_preferred();
  const std::filesystem::path normalFolder = folder.lexically_normal().make_preferred();
  auto part = normalDir.begin();
  for (const std::filesystem::path& want : normalFolder) {
    if (want.empty()) continue;  // the empty last part of a trailing separator
    if (part == normalDir.end() || !SameName(part->native(), want.native())) return false;
    ++part;
  }
  return true;
}

}  // namespace

bool IsInstalledLayout(const std::filesystem::path& exeDir) {
  for (const std::filesystem::path& folder : ProgramFolders()) {
    if (LiesIn(exeDir, folder)) return true;
  }
  return false;
}

}  // namespace vantrosel
