#include "profiles/file_access.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <thread>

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

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Buffers small pieces and hands large ones to the system as they are.
class FileSink final : public ByteSink {
 public:
  explicit FileSink(int fd) : fd_(fd) { buffer_.reserve(kBufferSize); }

  void Append(std::string_view bytes) override {
    if (buffer_.size() + bytes.size() > kBufferSize) Flush();
    if (bytes.size() >= kBufferSize) {
      ok_ = ok_ && WriteAll(fd_, bytes);
    } else {
      buffer_.append(bytes);
    }
  }
  // Whether everything reached the file.
  bool Finish() {
    Flush();
    return ok_;
  }

 private:
  static constexpr std::size_t kBufferSize = 64 * 1024;
  void Flush() {
    ok_ = ok_ && WriteAll(fd_, buffer_);
    buffer_.clear();
  }

  int fd_;
  bool ok_ = true;
  std::string buffer_;
};

// A symbolic link is replaced through: the file it names gets the new content.
std::filesystem::path ResolveTarget(const std::filesystem::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return path;
  return std::filesystem::path(resolved);
}

std::string TemporarySuffix(unsigned attempt) {
  static constexpr char kDigits[] = "0123456789abcdef";
  auto value =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  value ^= static_cast<unsigned long long>(::getpid()) << 32;
  value += attempt * 0x9E3779B97F4A7C15ULL;
  std::string suffix;
  for (int i = 0; i < 12; ++i, value >>= 4) suffix += kDigits[value & 0xF];
  return suffix;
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
  // One byte more than the size, so that a file that grew meanwhile is noticed.
  std::size_t capacity = static_cast<std::size_t>(info.st_size) + 1;
  bytes.data = std::make_unique_for_overwrite<char[]>(capacity);
  for (;;) {
    if (bytes.size == capacity) {
      auto larger = std::make_unique_for_overwrite<char[]>(capacity * 2);
      std::copy(bytes.data.get(), bytes.data.get() + bytes.size, larger.get());
      bytes.data = std::move(larger);
      capacity *= 2;
    }
    const ssize_t got = ::read(fd, bytes.data.get() + bytes.size, capacity - bytes.size);
    if (got < 0) {
      if (errno == EINTR) continue;
      bytes = FileBytes{};
      return ReadStatus::kFailed;
    }
    if (got == 0) return ReadStatus::kRead;
    bytes.size += static_cast<std::size_t>(got);
  }
}

bool MayReplace(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return errno == ENOENT;
  if (!S_ISREG(info.st_mode)) return false;
  // access() says yes to root for any file; the permission bits say what the owner meant.
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return ::access(path.c_str(), W_OK) == 0;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  return ReplaceFile(path, [bytes](ByteSink& sink) { sink.Append(bytes); });
}

bool ReplaceFile(const std::filesystem::path& path, const std::function<void(ByteSink&)>& produce) {
  const std::filesystem::path target = ResolveTarget(path);
  std::filesystem::path directory = target.parent_path();
  if (directory.empty()) directory = ".";
  struct stat old {};
  const bool existed = ::stat(target.c_str(), &old) == 0;

  std::filesystem::path temporary;
  int fd = -1;
  for (unsigned attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "." + std::string.
    std::string name(1, '.');
    name += target.filename().string();
    name += '.';
    name += TemporarySuffix(attempt);
    temporary = directory / name;
    // 0666 lets the umask decide for a new file, as for any file the user creates.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST && errno != EINTR) return false;
  }
  if (fd < 0) return false;
  FileDescriptor file(fd);
  bool ok = true;
  if (existed) {
    ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    // Keeps the owner when root writes a user's file; refused for anyone else, and harmless.
    if (ok && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
      [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
    }
  }
  if (ok) {
    FileSink sink(fd);
    try {
      produce(sink);
    } catch (...) {
      ::unlink(temporary.c_str());
      throw;
    }
    ok = sink.Finish() && ::fsync(fd) == 0;
  }
  ok = file.Close() && ok;
  ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename itself reaches the disk with the directory; a failure here changes nothing
  // that could still be undone.
  const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

ExclusiveFileLock::~ExclusiveFileLock() {
  if (fd_ < 0) return;
  // Removed while still held: a process that opened it meanwhile sees on locking that it
  // holds a lock on a removed file and tries again with a fresh one.
  ::unlink(path_.c_str());
  ::close(fd_);
}

bool ExclusiveFileLock::Acquire(const std::filesystem::path& lockPath,
                                std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  auto pause = std::chrono::microseconds(100);
  for (;;) {
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EACCES) fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      struct stat held {};
      struct stat named {};
      if (::fstat(fd, &held) == 0 && ::stat(lockPath.c_str(), &named) == 0 &&
          held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
        fd_ = fd;
        path_ = lockPath;
        return true;
      }
      ::close(fd);  // the lock file was removed and made anew meanwhile
      continue;
    }
    const int error = errno;
    ::close(fd);
    if (error != EWOULDBLOCK && error != EINTR) return false;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::microseconds(5000));
  }
}

std::filesystem::path LockPathFor(const std::filesystem::path& path) {
  std::filesystem::path lock = path;
  lock += ".lock";
  return lock;
}

}  // namespace vantrosel
