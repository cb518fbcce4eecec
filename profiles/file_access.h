#pragma once
// The file system side of the profile file: reading it whole, replacing it in one step, and
// the lock that keeps two writers from overwriting each other's changes. One interface for
// POSIX (file_access.cpp) and Windows (file_access_win.cpp); where the systems differ, each
// function says what each keeps.
//
// One write goes: ResolveReplacedFile, then the lock beside the file it gives
// (LockPathFor(target)), then ReadWholeFile, MayReplace, RemoveStaleTemporaries and
// ReplaceFile, all with that same target, all while the lock is held.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "profiles/byte_sink.h"

namespace vantrosel {

enum class ReadStatus { kRead, kMissing, kFailed };

struct FileBytes {
  std::unique_ptr<char[]> data;
  std::size_t size = 0;
};

// Why a change of the file did not happen, sorted by what the user can do about it.
enum class WriteFailure {
  kNone,            // it happened
  kDiskFull,        // no room on the medium or in the user's quota, or the file grew too large
                    // (POSIX: ENOSPC, EDQUOT, EFBIG; Windows: ERROR_DISK_FULL, ...)
  kWriteProtected,  // the file or its folder may not be written: a read-only file, missing
                    // permission, a read-only medium
                    // (POSIX: EACCES, EPERM, EROFS; Windows: ERROR_ACCESS_DENIED, ...)
  kLocked,          // another process held the lock for longer than the patience allowed
  kUnreadable,      // the file exists but cannot be read, so its content could not be kept
  kHardLinked,      // the file has further names, which a replacement would leave behind
  kOtherOwner,      // the file is another user's, and only root could give the new one to them
  kOtherGroup,      // the file's group is one the user is not in, so the new one would lose it
  kForeignLink,     // the file's place holds another user's symbolic link, which is not followed
  kAttributesLost,  // its ACL or another extended attribute could not go onto the new file
  kSystem,          // anything else; `systemText` says what the system reported
};

struct WriteOutcome {
  WriteFailure failure = WriteFailure::kNone;
  // The cause as the system reported it: in German for the usual errors on Linux, else the
  // system's own message (FormatMessage, in Windows' language); set for kSystem, may be set
  // for the others.
  std::string systemText;

  bool Ok() const { return failure == WriteFailure::kNone; }
  explicit operator bool() const { return Ok(); }
};

// The largest file read as a profile file. Real ones hold kilobytes (10 000 profiles are
// 1.7 MB); reading a damaged one of gigabytes whole would hold up the start for minutes or
// exhaust the memory and end the program.
inline constexpr std::uint64_t kLargestProfileFile = std::uint64_t{256} << 20;

// kMissing when there is no such file (or no such directory); kFailed when something is in
// its place that cannot be read as a file, or the file is larger than kLargestProfileFile
// (or the memory to read it cannot be had).
ReadStatus ReadWholeFile(const std::filesystem::path& path, FileBytes& bytes);

// The file that writing `path` really replaces: `path` itself, or, when a symbolic link stands
// there, the file it names, link by link. POSIX follows only a link that belongs to the user or
// to the administrator (root); one of anyone else is not followed (kWriteProtected), as the
// kernel's protected-symlinks rule has it, so that nobody can aim another user's write at a
// file of that user's. Windows follows every link, since making one needs an administrator or
// developer mode. `target` may name a file that does not exist yet.
WriteOutcome ResolveReplacedFile(const std::filesystem::path& path, std::filesystem::path& target);

// Whether `target` may be replaced: it does not exist, or it is a regular file that is not
// read-only. POSIX: read-only means no write permission bit at all, so that it holds for root
// too, and the mode and owner must be readable; a file of further names (hard links) is not
// replaced, as the others would keep the old content, nor another user's file by anyone but
// root, as the new file could not be given back to that user. Windows: the read-only
// attribute, for administrators too, and the file must open for writing.
WriteOutcome MayReplace(const std::filesystem::path& target);

// Removes the temporaries that writes of `target` left behind when they were killed before
// their rename: only names of this file's temporary pattern (temporary_names.h), only in its
// directory, compared as the system compares names (exactly on POSIX, in any case on Windows).
// Call only while holding the lock of `target`: then no such temporary is still being written.
void RemoveStaleTemporaries(const std::filesystem::path& target);

// Writes what `produce` hands its sink to a new file in the same directory, flushes it to
// disk and renames it over `target`. The new file keeps what the old one had: on POSIX its
// mode, owner, group and extended attributes (a POSIX ACL among them); on Windows its hidden,
// system, archive and not-indexed attributes and its name's case as it stands on disk.
// `target` is what ResolveReplacedFile gave: a link found there now is replaced, not
// followed. The temporary's name fits wherever the file's own name fits. On failure the old
// file is untouched.
WriteOutcome ReplaceFile(const std::filesystem::path& target,
                         const std::function<void(ByteSink&)>& produce);

// Makes a file at `target` holding exactly `bytes`, unless something stands there already:
// written to a temporary in the same directory, flushed to disk and put in place in one step
// that never replaces (a file found there fails with the system's "exists" error and is left
// as it is). On failure nothing of the new file remains. `copyOf`, when given, is the file the
// bytes were copied from: as with cp, no one may read the new file whom that one shuts out, and
// its owner may write it (POSIX; on Windows the new file takes its folder's rights).
WriteOutcome CreateNewFile(const std::filesystem::path& target, std::string_view bytes,
                           const std::filesystem::path& copyOf = {});

// An exclusive lock on a lock file beside the profile file, removed again when the lock is
// released (POSIX: flock, advisory; Windows: LockFileEx). Held by one process at a time; the
// system releases it if the process dies.
class ExclusiveFileLock {
 public:
  ExclusiveFileLock() = default;
  ExclusiveFileLock(const ExclusiveFileLock&) = delete;
  ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;
  ~ExclusiveFileLock();

  // Waits up to `patience` for the lock: kLocked when another process holds it that long.
  // A symbolic link or anything but a regular file in the lock file's place is never used
  // (kSystem).
  WriteOutcome Acquire(const std::filesystem::path& lockPath, std::chrono::milliseconds patience);

 private:
  std::intptr_t handle_ = -1;  // the open lock file: a descriptor, or a HANDLE on Windows
  std::filesystem::path path_;
};

// The lock file that guards `target` (a path that ResolveReplacedFile gave).
std::filesystem::path LockPathFor(const std::filesystem::path& target);

}  // namespace vantrosel
