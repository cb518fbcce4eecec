// The Windows side of the file access: wide (UTF-16) names throughout, the replacement by
// MoveFileExW after FlushFileBuffers, and the lock by LockFileEx.
#include <windows.h>
// windows.h makes ReplaceFile a macro for ReplaceFileW; here it is the file layer's own.
#undef ReplaceFile

#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "profiles/buffered_sink.h"
#include "profiles/file_access.h"
#include "profiles/temporary_names.h"
#include "profiles/whole_read.h"

namespace vantrosel {
namespace {

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (valid()) ::CloseHandle(handle_);
  }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  // Hands the handle over: it is no longer closed here.
  HANDLE Release() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle;
  }
  // Closes now, so that an error of the close itself is seen.
  bool Close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return ::CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

std::string Utf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(std::max(size, 0)), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
  return out;
}

// The system's own words for `error`, in the system's language, without the line break
// FormatMessage ends them with.
std::string SystemText(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text(buffer != nullptr ? buffer : L"", length);
  if (buffer != nullptr) ::LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) {
    text.pop_back();
  }
  if (text.empty()) return "Fehler " + std::to_string(error);
  return Utf8(text);
}

WriteOutcome Failed(DWORD error) {
  WriteOutcome outcome;
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE:
      outcome.failure = WriteFailure::kDiskFull;
      break;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_NOT_READY:
    case ERROR_PRIVILEGE_NOT_HELD:
      outcome.failure = WriteFailure::kWriteProtected;
      break;
    default:
      outcome.failure = WriteFailure::kSystem;
      break;
  }
  outcome.systemText = SystemText(error);
  return outcome;
}

WriteOutcome Failed(WriteFailure failure) {
  WriteOutcome outcome;
  outcome.failure = failure;
  return outcome;
}

// ERROR_SUCCESS when everything was written, else the system's error.
DWORD WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) return ::GetLastError();
    bytes.remove_prefix(written);
  }
  return ERROR_SUCCESS;
}

// Names on Windows volumes hold up to 255 UTF-16 units.
constexpr std::size_t kNameMax = 255;
// Windows compares names without regard to case, and so does this.
bool SameName(std::wstring_view a, std::wstring_view b) {
  return ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

std::filesystem::path DirectoryOf(const std::filesystem::path& target) {
  std::filesystem::path directory = target.parent_path();
  return directory.empty() ? std::filesystem::path(L".") : directory;
}

// INVALID_FILE_ATTRIBUTES, with the error in `error`, when nothing can be seen there.
DWORD AttributesOf(const std::filesystem::path& path, DWORD& error) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  error = attributes == INVALID_FILE_ATTRIBUTES ? ::GetLastError() : ERROR_SUCCESS;
  return attributes;
}

bool IsMissing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// The file's identity: volume and file index, as a file's number on its disk.
bool IdentityOf(HANDLE file, std::uint64_t& volume, std::uint64_t& index) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file, &info)) return false;
  volume = info.dwVolumeSerialNumber;
  index = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  return true;
}

// Opens a fresh temporary for `target` in `directory`: the handle, or INVALID_HANDLE_VALUE with
// the system's error in `error`.
HANDLE CreateTemporary(const std::filesystem::path& directory, const std::filesystem::path& target,
                       std::filesystem::path& temporary, DWORD& error) {
  const std::wstring stem = TemporaryStem<wchar_t>(target.filename().native(), kNameMax);
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    temporary = directory / (stem + TemporarySuffix<wchar_t>(::GetCurrentProcessId(), attempt));
    const HANDLE created = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                         FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created != INVALID_HANDLE_VALUE) return created;
    error = ::GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return INVALID_HANDLE_VALUE;
  }
  error = ERROR_FILE_EXISTS;
  return INVALID_HANDLE_VALUE;
}

// Writes what `produce` hands its sink into the open temporary and flushes it to disk:
// ERROR_SUCCESS, or the system's error. The temporary is removed should `produce` throw.
DWORD FillTemporary(Handle& file, const std::filesystem::path& temporary,
                    const std::function<void(ByteSink&)>& produce) {
  const auto write = [handle = file.get()](std::string_view bytes) {
    return WriteAll(handle, bytes);
  };
  BufferedSink<DWORD, decltype(write)> sink(write);
  try {
    produce(sink);
  } catch (...) {
    file.Close();
    ::DeleteFileW(temporary.c_str());
    throw;
  }
  DWORD error = sink.Finish();
  if (error == ERROR_SUCCESS && !::FlushFileBuffers(file.get())) error = ::GetLastError();
  return error;
}

}  // namespace

ReadStatus ReadWholeFile(const std::filesystem::path& path, FileBytes& bytes) {
  bytes = FileBytes{};
  // Shared for writing and deletion, so that a reader never stands in a writer's way.
  Handle file(::CreateFileW(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) {
    return IsMissing(::GetLastError()) ? ReadStatus::kMissing : ReadStatus::kFailed;
  }
  // A device or pipe in the file's place is not read.
  if (::GetFileType(file.get()) != FILE_TYPE_DISK) return ReadStatus::kFailed;
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) return ReadStatus::kFailed;
  return ReadGrowing(
      static_cast<std::uint64_t>(size.QuadPart),
      [&file](char* into, std::size_t most) -> long long {
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(most, 1u << 30));
        DWORD got = 0;
        if (!::ReadFile(file.get(), into, want, &got, nullptr)) return -1;
        return got;
      },
      bytes);
}

// Making a symbolic link needs an administrator or developer mode on Windows, so every link
// there is the machine owner's own and is followed, link by link.
WriteOutcome ResolveReplacedFile(const std::filesystem::path& path, std::filesystem::path& target) {
  target = path;
  for (int links = 0; links < 40; ++links) {
    DWORD error = ERROR_SUCCESS;
    const DWORD attributes = AttributesOf(target, error);
    if (attributes == INVALID_FILE_ATTRIBUTES)
      return IsMissing(error) ? WriteOutcome{} : Failed(error);
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return {};
    std::error_code failure;
    if (!std::filesystem::is_symlink(target, failure)) return {};
    const std::filesystem::path named = std::filesystem::read_symlink(target, failure);
    if (failure) return Failed(static_cast<DWORD>(failure.value()));
    target = named.is_absolute() ? named : target.parent_path() / named;
  }
  return Failed(static_cast<DWORD>(ERROR_CANT_RESOLVE_FILENAME));
}

WriteOutcome MayReplace(const std::filesystem::path& target) {
  DWORD error = ERROR_SUCCESS;
  const DWORD attributes = AttributesOf(target, error);
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    return error == ERROR_FILE_NOT_FOUND ? WriteOutcome{} : Failed(error);
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return Failed(static_cast<DWORD>(ERROR_DIRECTORY));
  // The read-only attribute is what the user set in the file's properties; it is kept as
  // the user meant it, for administrators too.
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
    return Failed(static_cast<DWORD>(ERROR_ACCESS_DENIED));
  // Whether the user may write it: opened for writing, and closed again at once.
  Handle file(::CreateFileW(target.c_str(), GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return Failed(::GetLastError());
  if (::GetFileType(file.get()) != FILE_TYPE_DISK)
    return Failed(static_cast<DWORD>(ERROR_INVALID_FUNCTION));
  return {};
}

void RemoveStaleTemporaries(const std::filesystem::path& target) {
  const std::wstring name = target.filename().native();
  if (name.empty()) return;
  const std::filesystem::path directory = DirectoryOf(target);
  WIN32_FIND_DATAW found{};
  const std::wstring pattern = (directory / L".*").native();
  HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  // Names first, removal after, so that the listing is not read while it changes.
  std::vector<std::wstring> stale;
  do {
    // Only files: a link or directory of that name is nobody's temporary.
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
        IsTemporaryOf<wchar_t>(found.cFileName, name, SameName)) {
      stale.emplace_back(found.cFileName);
    }
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  for (const std::wstring& entry : stale) ::DeleteFileW((directory / entry).c_str());
}

WriteOutcome ReplaceFile(const std::filesystem::path& target,
                         const std::function<void(ByteSink&)>& produce) {
  const std::filesystem::path directory = DirectoryOf(target);
  DWORD error = ERROR_SUCCESS;
  const DWORD attributes = AttributesOf(target, error);
  if (attributes == INVALID_FILE_ATTRIBUTES && !IsMissing(error)) return Failed(error);
  const bool existed = attributes != INVALID_FILE_ATTRIBUTES;
  // An existing file keeps its name as it stands on disk: an old VANTROSEL.INI reached as
  // vantrosel.INI stays VANTROSEL.INI.
  std::filesystem::path destination = target;
  if (existed) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(target.c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      ::FindClose(search);
      destination = target.parent_path() / found.cFileName;
    }
  }

  std::filesystem::path temporary;
  Handle file(CreateTemporary(directory, target, temporary, error));
  if (!file.valid()) return Failed(error);
  error = FillTemporary(file, temporary, produce);
  if (!file.Close() && error == ERROR_SUCCESS) error = ::GetLastError();
  // The attributes the user gave the old file (hidden, system, archive) go to the new one;
  // read-only cannot occur here, as such a file is never replaced.
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                          FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  if (error == ERROR_SUCCESS && existed && (attributes & kKept) != 0 &&
      !::SetFileAttributesW(temporary.c_str(), attributes & kKept)) {
    error = ::GetLastError();
  }
  if (error == ERROR_SUCCESS) {
    // One rename over the old file, which readers see as the old or the new file, never a
    // part. ReplaceFileW would also keep the old file's security and creation time, but Wine
    // does it in steps, through a temporary of its own that a killed process leaves behind.
    if (!::MoveFileExW(temporary.c_str(), destination.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      error = ::GetLastError();
    }
  }
  if (error != ERROR_SUCCESS) {
    ::DeleteFileW(temporary.c_str());
    return Failed(error);
  }
  return {};
}

WriteOutcome CreateNewFile(const std::filesystem::path& target, std::string_view bytes,
                           const std::filesystem::path& /*copyOf*/) {
  std::filesystem::path temporary;
  DWORD error = ERROR_SUCCESS;
  Handle file(CreateTemporary(DirectoryOf(target), target, temporary, error));
  if (!file.valid()) return Failed(error);
  error = FillTemporary(file, temporary, [bytes](ByteSink& sink) { sink.Append(bytes); });
  if (!file.Close() && error == ERROR_SUCCESS) error = ::GetLastError();
  // Without MOVEFILE_REPLACE_EXISTING the move fails on a file that stands there meanwhile.
  if (error == ERROR_SUCCESS &&
      !::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
    error = ::GetLastError();
  }
  if (error != ERROR_SUCCESS) {
    ::DeleteFileW(temporary.c_str());
    return Failed(error);
  }
  return {};
}

ExclusiveFileLock::~ExclusiveFileLock() {
  if (handle_ == -1) return;
  const HANDLE handle = reinterpret_cast<HANDLE>(handle_);
  // Removed while still held: a process that opened it meanwhile finds, once it has the
  // lock, that the name no longer leads to its file, and tries again with a fresh one.
  ::DeleteFileW(path_.c_str());
  ::CloseHandle(handle);
}

WriteOutcome ExclusiveFileLock::Acquire(const std::filesystem::path& lockPath,
                                        std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  auto pause = std::chrono::microseconds(100);
  constexpr DWORD kShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  // Never through a link: the link itself is opened and refused.
  constexpr DWORD kFlags = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;
  auto wait = [&]() {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::microseconds(5000));
    return true;
  };
  for (;;) {
    HANDLE opened = ::CreateFileW(lockPath.c_str(), GENERIC_READ | GENERIC_WRITE, kShare, nullptr,
                                  OPEN_ALWAYS, kFlags, nullptr);
    if (opened == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_ACCESS_DENIED) {
      // Someone else's lock file can still be locked for reading.
      opened = ::CreateFileW(lockPath.c_str(), GENERIC_READ, kShare, nullptr, OPEN_EXISTING, kFlags,
                             nullptr);
      if (opened == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (IsMissing(error)) return Failed(static_cast<DWORD>(ERROR_ACCESS_DENIED));
        DWORD ignored = ERROR_SUCCESS;
        const DWORD there = AttributesOf(lockPath, ignored);
        if (there != INVALID_FILE_ATTRIBUTES && (there & FILE_ATTRIBUTE_DIRECTORY) != 0) {
          return Failed(static_cast<DWORD>(ERROR_DIRECTORY));
        }
        // A lock file that its last holder removed stays in the way until every handle on
        // it is closed; that takes moments.
        if (error == ERROR_ACCESS_DENIED && wait()) continue;
        return Failed(error);
      }
    }
    if (opened == INVALID_HANDLE_VALUE) return Failed(::GetLastError());
    Handle file(opened);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file.get(), &info)) return Failed(::GetLastError());
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      return Failed(static_cast<DWORD>(ERROR_DIRECTORY));
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ||
        ::GetFileType(file.get()) != FILE_TYPE_DISK) {
      return Failed(static_cast<DWORD>(ERROR_INVALID_FUNCTION));
    }
    OVERLAPPED whole{};
    if (::LockFileEx(file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                     &whole)) {
      // Still the file the name leads to, and not one its last holder removed meanwhile.
      std::uint64_t heldVolume = 0, heldIndex = 0, namedVolume = 0, namedIndex = 0;
      Handle named(::CreateFileW(lockPath.c_str(), 0, kShare, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS,
                                 nullptr));
      if (named.valid() && IdentityOf(file.get(), heldVolume, heldIndex) &&
          IdentityOf(named.get(), namedVolume, namedIndex) && heldVolume == namedVolume &&
          heldIndex == namedIndex) {
        handle_ = reinterpret_cast<std::intptr_t>(file.Release());
        path_ = lockPath;
        return {};
      }
      if (wait()) continue;  // the lock file was removed and made anew meanwhile
      return Failed(WriteFailure::kLocked);
    }
    const DWORD error = ::GetLastError();
    if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) return Failed(error);
    if (!wait()) return Failed(WriteFailure::kLocked);
  }
}

std::filesystem::path LockPathFor(const std::filesystem::path& target) {
  static constexpr std::wstring_view kLockSuffix = L".lock";
  const std::wstring name = target.filename().native();
  if (name.size() + kLockSuffix.size() <= kNameMax) {
    std::filesystem::path lock = target;
    lock += kLockSuffix;
    return lock;
  }
  // A name too long for the suffix: its start and its hash, as for the temporaries.
  std::wstring shortened(
      NameStart<wchar_t>(name, kNameMax - kLockSuffix.size() - kNameHashLength - 1));
  shortened += L'~';
  shortened += NameHash<wchar_t>(name);
  shortened += kLockSuffix;
  return target.parent_path() / shortened;
}

}  // namespace vantrosel
