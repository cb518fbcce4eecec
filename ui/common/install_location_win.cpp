// Windows: an installed copy lies in a "Program Files" folder, which only an administrator may
// write; an unpacked copy anywhere else is portable and keeps the file beside itself.
#include <shlobj.h>
#include <windows.h>

#include <algorithm>
#include <optional>
#include <tuple>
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

// Which folder a path names, as the file system knows it (volume and file index): the same
// for every name that reaches it, a link or junction (C:\Programme on a German Windows) or a
// short name (C:\PROGRA~1). Nothing where the path cannot be opened.
std::optional<std::tuple<DWORD, DWORD, DWORD>> FolderIdentity(const std::filesystem::path& path) {
  const HANDLE handle =
      ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = ::GetFileInformationByHandle(handle, &info) != 0;
  ::CloseHandle(handle);
  if (!known) return std::nullopt;
  return std::tuple(info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow);
}

}  // namespace

bool IsInstalledLayout(const std::filesystem::path& exeDir) {
  const std::vector<std::filesystem::path> folders = ProgramFolders();
  std::vector<std::tuple<DWORD, DWORD, DWORD>> identities;
  for (const std::filesystem::path& folder : folders) {
    if (LiesIn(exeDir, folder)) return true;
    if (const auto identity = FolderIdentity(folder)) identities.push_back(*identity);
  }
  // By another name: the folder itself or one above it is a Program Files folder.
  std::filesystem::path at = exeDir.lexically_normal();
  for (;;) {
    if (const auto identity = FolderIdentity(at)) {
      if (std::find(identities.begin(), identities.end(), *identity) != identities.end()) {
        return true;
      }
    }
    const std::filesystem::path above = at.parent_path();
    if (above == at || above.empty()) return false;
    at = above;
  }
}

}  // namespace vantrosel
