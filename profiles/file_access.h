#pragma once
// The file system side of the profile file: reading it whole, replacing it in one step, and
// the advisory lock that keeps two writers from overwriting each other's changes.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "profiles/byte_sink.h"

namespace vantrosel {

enum class ReadStatus { kRead, kMissing, kFailed };

struct FileBytes {
  std::unique_ptr<char[]> data;
  std::size_t size = 0;
};

// kMissing when there is no such file (or no such directory); kFailed when something is in
// its place that cannot be read as a file.
ReadStatus ReadWholeFile(const std::filesystem::path& path, FileBytes& bytes);

// Whether `path` may be replaced: it does not exist, or it is a regular file that is not
// read-only. Read-only means no write permission bit at all, so that it holds for root too.
bool MayReplace(const std::filesystem::path& path);

// Writes what `produce` hands its sink to a new file in the same directory, flushes it to
// disk and renames it over `path` (through a symbolic link to its target), keeping the old
// file's permissions. On failure the old file is untouched and false comes back.
bool ReplaceFile(const std::filesystem::path& path, const std::function<void(ByteSink&)>& produce);
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// An exclusive advisory lock on a lock file beside the profile file, removed again when the
// lock is released. Held by one process at a time; the system releases it if the process dies.
class ExclusiveFileLock {
 public:
  ExclusiveFileLock() = default;
  ExclusiveFileLock(const ExclusiveFileLock&) = delete;
  ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;
  ~ExclusiveFileLock();

  // Waits up to `patience` for the lock; false when it cannot be had.
  bool Acquire(const std::filesystem::path& lockPath, std::chrono::milliseconds patience);

 private:
  int fd_ = -1;
  std::filesystem::path path_;
};

// The lock file that guards `path`.
std::filesystem::path LockPathFor(const std::filesystem::path& path);

}  // namespace vantrosel
