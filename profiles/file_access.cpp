#include "profiles/file_access.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "profiles/buffered_sink.h"
#include "profiles/temporary_names.h"
#include "profiles/whole_read.h"

namespace vantrosel {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, so that an error of the close itself is seen.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// The outcome for a failure the system reported as `error`.
WriteOutcome Failed(int error) {
  WriteOutcome outcome;
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      outcome.failure = WriteFailure::kDiskFull;
      break;
    case EACCES:
    case EPERM:
    case EROFS:
      outcome.failure = WriteFailure::kWriteProtected;
      break;
    default:
      outcome.failure = WriteFailure::kSystem;
      break;
  }
  // The user reads German; the C library speaks the locale's language, English under C.
  switch (error) {
    case ENOENT:
      outcome.systemText = "Der Ordner der Datei fehlt.";
      break;
    case ENOTDIR:
      outcome.systemText = "Ein Teil des Pfades ist kein Ordner.";
      break;
    case ENAMETOOLONG:
      outcome.systemText = "Der Pfad der Datei ist zu lang.";
      break;
    case ELOOP:
      outcome.systemText = "Der Pfad führt durch zu viele symbolische Verknüpfungen.";
      break;
    case EIO:
      outcome.systemText = "Der Datenträger meldet einen Ein-/Ausgabefehler.";
      break;
    case EMFILE:
    case ENFILE:
      outcome.systemText = "Es sind zu viele Dateien geöffnet.";
      break;
    case ENOMEM:
      outcome.systemText = "Der Arbeitsspeicher reicht nicht.";
      break;
    default:
      outcome.systemText = "Systemfehler " + std::to_string(error) + " (" +
                           std::generic_category().message(error) + ")";
      break;
  }
  return outcome;
}

WriteOutcome Failed(WriteFailure failure) {
  WriteOutcome outcome;
  outcome.failure = failure;
  return outcome;
}

// 0 when everything was written, else the system's error.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

std::size_t NameMax(const std::filesystem::path& directory) {
  const long max = ::pathconf(directory.c_str(), _PC_NAME_MAX);
  return max > 0 ? static_cast<std::size_t>(max) : 255;
}

// Copies every extended attribute of the file at `from` onto `to`: 0, or the system's error.
int CopyExtendedAttributes(const std::filesystem::path& from, int to) {
  std::string names;
  for (;;) {
    const ssize_t size = ::llistxattr(from.c_str(), nullptr, 0);
    if (size < 0) return errno == ENOTSUP ? 0 : errno;
    if (size == 0) return 0;
    names.resize(static_cast<std::size_t>(size));
    const ssize_t got = ::llistxattr(from.c_str(), names.data(), names.size());
    if (got >= 0) {
      names.resize(static_cast<std::size_t>(got));
      break;
    }
    if (errno != ERANGE) return errno;  // ERANGE: the list grew meanwhile
  }
  std::string value;
  for (std::size_t at = 0; at < names.size();) {
    const char* name = names.c_str() + at;
    at += std::strlen(name) + 1;
    ssize_t size = ::lgetxattr(from.c_str(), name, nullptr, 0);
    if (size < 0) {
      if (errno == ENODATA) continue;  // removed meanwhile
      return errno;
    }
    value.resize(static_cast<std::size_t>(size));
    size = ::lgetxattr(from.c_str(), name, value.data(), value.size());
    if (size < 0) return errno;
    if (::fsetxattr(to, name, value.data(), static_cast<std::size_t>(size), 0) != 0) return errno;
  }
  return 0;
}

std::filesystem::path DirectoryOf(const std::filesystem::path& target) {
  std::filesystem::path directory = target.parent_path();
  return directory.empty() ? std::filesystem::path(".") : directory;
}

}  // namespace

ReadStatus ReadWholeFile(const std::filesystem::path& path, FileBytes& bytes) {
  bytes = FileBytes{};
  int fd;
  do {
    // Non-blocking, so that a named pipe in the file's place cannot stall the program.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    return errno == ENOENT || errno == ENOTDIR ? ReadStatus::kMissing : ReadStatus::kFailed;
  }
  FileDescriptor file(fd);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return ReadStatus::kFailed;
  return ReadGrowing(
      static_cast<std::uint64_t>(info.st_size),
      [fd](char* into, std::size_t most) {
        ssize_t got;
        do {
          got = ::read(fd, into, most);
        } while (got < 0 && errno == EINTR);
        return got;
      },
      bytes);
}

WriteOutcome ResolveReplacedFile(const std::filesystem::path& path, std::filesystem::path& target) {
  target = path;
  const uid_t self = ::geteuid();
  // As many links in a row as the system itself follows.
  for (int links = 0; links < 40; ++links) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0) {
      // Nothing there yet: the write makes the file, or fails for want of its directory.
      if (errno == ENOENT || errno == ENOTDIR) return {};
      return Failed(errno);
    }
    if (!S_ISLNK(info.st_mode)) return {};
    if (info.st_uid != self && info.st_uid != 0) return Failed(WriteFailure::kForeignLink);
    std::error_code error;
    const std::filesystem::path named = std::filesystem::read_symlink(target, error);
    if (error) return Failed(error.value());
    // A relative link counts from its own directory, as the system reads it.
    target = named.is_absolute() ? named : target.parent_path() / named;
  }
  return Failed(ELOOP);
}

WriteOutcome MayReplace(const std::filesystem::path& target) {
  struct stat info {};
  if (::lstat(target.c_str(), &info) != 0) return errno == ENOENT ? WriteOutcome{} : Failed(errno);
  if (S_ISDIR(info.st_mode)) return Failed(EISDIR);
  if (!S_ISREG(info.st_mode)) return Failed(EINVAL);
  // access() says yes to root for any file; the permission bits say what the owner meant.
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Failed(EACCES);
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return Failed(errno);
  if (info.st_nlink > 1) return Failed(WriteFailure::kHardLinked);
  if (info.st_uid != ::geteuid() && ::geteuid() != 0) return Failed(WriteFailure::kOtherOwner);
  return {};
}

void RemoveStaleTemporaries(const std::filesystem::path& target) {
  const std::string name = target.filename().string();
  if (name.empty()) return;
  const std::filesystem::path directory = DirectoryOf(target);
  const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return;
  DIR* listing = ::fdopendir(dirFd);
  if (listing == nullptr) {
    ::close(dirFd);
    return;
  }
  // Names first, removal after, so that the listing is not read while it changes.
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(listing)) {
    if (IsTemporaryOf<char>(entry->d_name, name)) stale.emplace_back(entry->d_name);
  }
  for (const std::string& entry : stale) {
    struct stat info {};
    // Only files: a link or directory of that name is nobody's temporary.
    if (::fstatat(dirFd, entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
      ::unlinkat(dirFd, entry.c_str(), 0);
    }
  }
  ::closedir(listing);
}

namespace {

// Opens a fresh temporary for `target` in its directory: the descriptor, or -1 with the
// system's error in `error`.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary,
                    int& error) {
  const std::filesystem::path directory = DirectoryOf(target);
  const std::string stem = TemporaryStem<char>(target.filename().string(), NameMax(directory));
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    temporary = directory / (stem + TemporarySuffix<char>(::getpid(), attempt));
    // 0666 lets the umask decide for a new file, as for any file the user creates.
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST && errno != EINTR) {
      error = errno;
      return -1;
    }
  }
  error = EEXIST;
  return -1;
}

// Writes what `produce` hands its sink into the open temporary and flushes it to disk: 0, or
// the system's error. The temporary is removed should `produce` throw.
int FillTemporary(int fd, const std::filesystem::path& temporary,
                  const std::function<void(ByteSink&)>& produce) {
  const auto write = [fd](std::string_view bytes) { return WriteAll(fd, bytes); };
  BufferedSink<int, decltype(write)> sink(write);
  try {
    produce(sink);
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  int error = sink.Finish();
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  return error;
}

// The rename or link itself reaches the disk with the directory; a failure here changes
// nothing that could still be undone.
void FlushDirectory(const std::filesystem::path& directory) {
  const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

// Puts the temporary at `target` unless a file stands there: 0, or the system's error
// (EEXIST for a file found there). A file system without the no-replace rename gets a hard
// link instead, which never replaces either.
int PutInPlaceUnlessTaken(const std::filesystem::path& temporary,
                          const std::filesystem::path& target) {
  if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
    return 0;
  }
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
  if (::link(temporary.c_str(), target.c_str()) != 0) return errno;
  ::unlink(temporary.c_str());
  return 0;
}

}  // namespace

WriteOutcome ReplaceFile(const std::filesystem::path& target,
                         const std::function<void(ByteSink&)>& produce) {
  struct stat old {};
  bool existed = ::lstat(target.c_str(), &old) == 0;
  // A file whose mode and owner cannot be read is not replaced: the new one would lose them.
  if (!existed && errno != ENOENT) return Failed(errno);
  if (existed && S_ISLNK(old.st_mode)) existed = false;  // put there meanwhile: replaced itself

  std::filesystem::path temporary;
  int error = 0;
  const int fd = CreateTemporary(target, temporary, error);
  if (fd < 0) return Failed(error);
  FileDescriptor file(fd);
  if (existed) {
    // Owner before mode: a change of owner clears the set-id bits. Only root may give a file
    // away; anyone else can keep the group only where they belong to it, and a new file in
    // their own group would shut the old group's members out.
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        if (::geteuid() == 0) {
          error = errno;
        } else if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
          ::unlink(temporary.c_str());
          return Failed(WriteFailure::kOtherGroup);
        }
      }
    }
    if (error == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
    // After the mode: an ACL carries the group bits as its mask and must win.
    if (error == 0 && CopyExtendedAttributes(target, fd) != 0) {
      ::unlink(temporary.c_str());
      return Failed(WriteFailure::kAttributesLost);
    }
  }
  if (error == 0) error = FillTemporary(fd, temporary, produce);
  if (!file.Close() && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return Failed(error);
  }
  FlushDirectory(DirectoryOf(target));
  return {};
}

WriteOutcome CreateNewFile(const std::filesystem::path& target, std::string_view bytes,
                           const std::filesystem::path& copyOf) {
  std::filesystem::path temporary;
  int error = 0;
  const int fd = CreateTemporary(target, temporary, error);
  if (fd < 0) return Failed(error);
  FileDescriptor file(fd);
  struct stat source {};
  struct stat made {};
  if (!copyOf.empty() && ::stat(copyOf.c_str(), &source) == 0 && ::fstat(fd, &made) == 0) {
    const mode_t mode = made.st_mode & 0777 & ((source.st_mode & 0666) | S_IRUSR | S_IWUSR);
    if (::fchmod(fd, mode) != 0) error = errno;
  }
  if (error == 0)
    error = FillTemporary(fd, temporary, [bytes](ByteSink& sink) { sink.Append(bytes); });
  if (!file.Close() && error == 0) error = errno;
  if (error == 0) error = PutInPlaceUnlessTaken(temporary, target);
  if (error != 0) {
    ::unlink(temporary.c_str());
    return Failed(error);
  }
  FlushDirectory(DirectoryOf(target));
  return {};
}

ExclusiveFileLock::~ExclusiveFileLock() {
  if (handle_ < 0) return;
  // Removed while still held: a process that opened it meanwhile sees on locking that it
  // holds a lock on a removed file and tries again with a fresh one.
  ::unlink(path_.c_str());
  ::close(static_cast<int>(handle_));
}

WriteOutcome ExclusiveFileLock::Acquire(const std::filesystem::path& lockPath,
                                        std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  auto pause = std::chrono::microseconds(100);
  // Never through a link, and never anything but a file: a link there would make the lock
  // create or open a file wherever it points.
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  for (;;) {
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | kFlags, 0666);
    if (fd < 0 && errno == EACCES) {
      // Someone else's lock file can still be locked; none at all the folder forbade.
      fd = ::open(lockPath.c_str(), O_RDONLY | kFlags);
      if (fd < 0 && errno == ENOENT) errno = EACCES;
    }
    if (fd < 0) {
      if (errno == EINTR) continue;
      return Failed(errno);
    }
    struct stat held {};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      const int error = S_ISDIR(held.st_mode) ? EISDIR : EINVAL;
      ::close(fd);
      return Failed(error);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      struct stat named {};
      if (::lstat(lockPath.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
          held.st_ino == named.st_ino) {
        handle_ = fd;
        path_ = lockPath;
        return {};
      }
      ::close(fd);  // the lock file was removed and made anew meanwhile
      continue;
    }
    const int error = errno;
    ::close(fd);
    if (error != EWOULDBLOCK && error != EINTR) return Failed(error);
    if (std::chrono::steady_clock::now() >= deadline) return Failed(WriteFailure::kLocked);
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::microseconds(5000));
  }
}

std::filesystem::path LockPathFor(const std::filesystem::path& target) {
  static constexpr std::string_view kLockSuffix = ".lock";
  const std::string name = target.filename().string();
  const std::size_t nameMax = NameMax(DirectoryOf(target));
  if (name.size() + kLockSuffix.size() <= nameMax) {
    std::filesystem::path lock = target;
    lock += kLockSuffix;
    return lock;
  }
  // A name too long for the suffix: its start and its hash, as for the temporaries.
  std::string shortened = TemporaryStem<char>(
      name, nameMax - kLockSuffix.size() + kTemporarySuffixLength + kTemporaryMark.size() + 1);
  shortened.erase(0, 1);
  shortened.pop_back();
  shortened += kLockSuffix;
  return target.parent_path() / shortened;
}

}  // namespace vantrosel
