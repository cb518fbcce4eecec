// The replacement of the file itself, where a failure of the system must be shown to stop it.

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "profiles/file_access.h"
#include "tests/profiles/temp_profile_dir.h"

namespace vantrosel {
namespace {

using testing::ReadFile;
using testing::TempProfileDir;
using testing::WriteFile;

#if defined(__x86_64__)
constexpr unsigned kAuditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kAuditArch = AUDIT_ARCH_AARCH64;
#else
constexpr unsigned kAuditArch = 0;
#endif

// From now on each of these system calls fails with `error` in this process; anything else
// works.
bool FailSystemCalls(std::initializer_list<unsigned> calls, unsigned error) {
  if (kAuditArch == 0) return false;
  std::vector<sock_filter> program = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAuditArch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  // Each call that matches jumps past the others and the "allow" to the failure.
  auto left = static_cast<unsigned char>(calls.size());
  for (const unsigned call : calls) {
    --left;
    program.push_back(
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, static_cast<unsigned char>(left + 1), 0));
  }
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | error));
  const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

bool FailEveryStat() { return FailSystemCalls({__NR_newfstatat, __NR_statx}, EIO); }

// Runs `body` in a forked child under `filter`: its exit code, or -1 when the filter could
// not be set.
int ExitCodeUnder(const std::function<bool()>& filter, const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child < 0) return -2;
  if (child == 0) {
    if (!filter()) ::_exit(255);
    ::_exit(body());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -2;
  return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

// Without the old file's mode and owner the new one would get the umask's mode and the
// writer as owner: a private file would become readable by all.
TEST(FileReplacement, IsRefusedWhenTheOldFilesModeCannotBeRead) {
  TempProfileDir dir;
  WriteFile(dir / "v.INI", "old");
  ASSERT_EQ(::chmod((dir / "v.INI").c_str(), 0600), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!FailEveryStat()) ::_exit(2);
    ::_exit(ReplaceFile(dir / "v.INI", [](ByteSink& sink) { sink.Append("new"); }) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "no system call filter here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the file was replaced";
  EXPECT_EQ(ReadFile(dir / "v.INI"), "old");
  struct stat after {};
  ASSERT_EQ(::stat((dir / "v.INI").c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 07777, 0600u);
  EXPECT_EQ(dir.Listing(), "v.INI");
}

// A new file is put in place only where nothing stands, even when a file appears there between
// the program's look and its write; a file system without the no-replace rename gets the same
// by a hard link.
TEST(NewFile, IsNeverPutOverAFileThatStandsThere) {
  for (const bool withoutNoReplaceRename : {false, true}) {
    SCOPED_TRACE(withoutNoReplaceRename ? "by a hard link" : "by a no-replace rename");
    TempProfileDir dir;
    WriteFile(dir / "taken.INI", "the user's");
    const int code = ExitCodeUnder(
        [&] { return !withoutNoReplaceRename || FailSystemCalls({__NR_renameat2}, EINVAL); },
        [&] {
          const WriteOutcome taken = CreateNewFile(dir / "taken.INI", "copy");
          const WriteOutcome fresh = CreateNewFile(dir / "fresh.INI", "copy\r\n");
          return (taken ? 1 : 0) | (fresh ? 0 : 2);
        });
    if (code == -1) GTEST_SKIP() << "no system call filter here";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadFile(dir / "taken.INI"), "the user's");
    EXPECT_EQ(ReadFile(dir / "fresh.INI"), "copy\r\n");
    EXPECT_EQ(dir.Listing(), "fresh.INI taken.INI") << "no temporary is left";
  }
}

TEST(NewFile, LeavesNothingWhenItCannotBeWritten) {
  TempProfileDir dir;
  EXPECT_FALSE(CreateNewFile(dir / "missing" / "v.INI", "copy"));
  const int code = ExitCodeUnder([] { return FailSystemCalls({__NR_fsync}, EIO); },
                                 [&] { return CreateNewFile(dir / "v.INI", "copy") ? 1 : 0; });
  if (code == -1) GTEST_SKIP() << "no system call filter here";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(dir.Listing(), "");
}

}  // namespace
}  // namespace vantrosel
