// Writes that cannot succeed: they must fail for root too (CI runs as root, where permission
// bits stop nothing), name the file in the message, and leave the file as it was.

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "profiles/profile_file.h"
#include "tests/profiles/temp_profile_dir.h"

namespace vantrosel {
namespace {

using test::ReadBytes;
using test::TempProfileDir;
using test::WriteBytes;

const std::string kSaved = "[Profile]\r\nDefault=1\r\n\r\n[Default]\r\nNormal=5\r\n";

// A whole save, as one replacement: the index and a profile's keys.
void Save(ProfileFile& file) {
  file.Edit([](ProfileEdit& edit) {
    edit.RemoveSection("Profile");
    edit.WriteValue("Profile", "Default", "1");
    edit.WriteValue("Profile", "Rhein", "1");
    edit.WriteValue("Rhein", "Normal", "6,5");
    edit.WriteFlag("Rhein", "Fest", true);
  });
}

void ExpectSaveFails(ProfileFile& file) {
  try {
    Save(file);
    ADD_FAILURE() << "the save did not fail";
  } catch (const ProfileWriteError& error) {
    const std::string message = error.what();
    const std::string firstLine = "Kann nicht nach " + file.FileName() + " schreiben\n";
    EXPECT_EQ(message.substr(0, firstLine.size()), firstLine);
    EXPECT_EQ(message.find('\n', firstLine.size()), std::string::npos) << message;
    EXPECT_TRUE(message.size() > firstLine.size() + 1 && message.back() == '.') << message;
  }
  EXPECT_THROW(file.WriteValue("A", "k", "1"), ProfileWriteError);
  EXPECT_THROW(file.WriteFlag("A", "k", true), ProfileWriteError);
}

TEST(ProfileFileFailure, AMissingDirectoryFailsAndCreatesNothing) {
  TempProfileDir dir;
  ProfileFile file((dir / "gone/vantrosel.INI").string(), "/unused");
  ExpectSaveFails(file);
  EXPECT_EQ(dir.Listing(), "");
}

TEST(ProfileFileFailure, ADirectoryInTheFilesPlaceFailsAndStays) {
  TempProfileDir dir;
  std::filesystem::create_directory(dir / "vantrosel.INI");
  ProfileFile file("vantrosel.INI", dir.Path());
  ExpectSaveFails(file);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "vantrosel.INI"));
  EXPECT_TRUE(std::filesystem::is_empty(dir / "vantrosel.INI"));
  EXPECT_EQ(dir.Listing(), "vantrosel.INI");
}

TEST(ProfileFileFailure, AReadOnlyFileIsRefusedNotReplaced) {
  TempProfileDir dir;
  WriteBytes(dir / "vantrosel.INI", kSaved);
  ASSERT_EQ(::chmod((dir / "vantrosel.INI").c_str(), 0444), 0);
  struct stat before {};
  ASSERT_EQ(::stat((dir / "vantrosel.INI").c_str(), &before), 0);
  ProfileFile file("vantrosel.INI", dir.Path());
  ExpectSaveFails(file);
  struct stat after {};
  ASSERT_EQ(::stat((dir / "vantrosel.INI").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
  EXPECT_EQ(ReadBytes(dir / "vantrosel.INI"), kSaved);
  EXPECT_EQ(dir.Listing(), "vantrosel.INI");
}

TEST(ProfileFileFailure, ANamedPipeInTheFilesPlaceNeitherBlocksNorIsReplaced) {
  TempProfileDir dir;
  ASSERT_EQ(::mkfifo((dir / "vantrosel.INI").c_str(), 0644), 0);
  ProfileFile file("vantrosel.INI", dir.Path());
  EXPECT_EQ(file.ReadValue("Default", "Normal", "5"), "5");
  ExpectSaveFails(file);
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "vantrosel.INI"));
}

TEST(ProfileFileFailure, RemovingAMissingSectionSucceedsEvenWhereNothingCanBeWritten) {
  TempProfileDir dir;
  EXPECT_NO_THROW(ProfileFile((dir / "gone/v.INI").string(), "").RemoveSection("Rhein"));
  WriteBytes(dir / "v.INI", kSaved);
  ASSERT_EQ(::chmod((dir / "v.INI").c_str(), 0444), 0);
  EXPECT_NO_THROW(ProfileFile("v.INI", dir.Path()).RemoveSection("Rhein"));
  EXPECT_THROW(ProfileFile("v.INI", dir.Path()).RemoveSection("Default"), ProfileWriteError);
  EXPECT_EQ(ReadBytes(dir / "v.INI"), kSaved);
}

// The directory lets anyone replace the file, the file itself is another user's: the
// permission of the file counts, not that of the directory.
TEST(ProfileFileFailure, AFileTheUserMayNotWriteIsRefusedThoughItsDirectoryIsOpen) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) GTEST_SKIP() << "no user nobody";
  TempProfileDir dir;
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0777), 0);
  WriteBytes(dir / "v.INI", kSaved);
  ASSERT_EQ(::chmod((dir / "v.INI").c_str(), 0644), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
        ::setuid(nobody->pw_uid) != 0) {
      ::_exit(2);
    }
    if (::access(dir.Path().c_str(), W_OK | X_OK) != 0) ::_exit(3);
    ProfileFile file("v.INI", dir.Path());
    try {
      Save(file);
    } catch (const ProfileWriteError&) {
      ::_exit(0);
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) >= 2) GTEST_SKIP() << "cannot act as nobody here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not fail";
  EXPECT_EQ(ReadBytes(dir / "v.INI"), kSaved);
  EXPECT_EQ(dir.Listing(), "v.INI");
}

// A full disk, for root too: a file size limit makes the write of the new file fail part-way.
TEST(ProfileFileFailure, AFullDiskLeavesTheOldFileAndNoTemporaryFile) {
  TempProfileDir dir;
  WriteBytes(dir / "v.INI", kSaved);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ProfileFile file("v.INI", dir.Path());
    try {
      file.WriteValue("Rhein", "Datum", std::string(5000, 'x'));
    } catch (const ProfileWriteError&) {
      ::_exit(0);
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail";
  EXPECT_EQ(ReadBytes(dir / "v.INI"), kSaved);
  EXPECT_EQ(dir.Listing(), "v.INI");
}

}  // namespace
}  // namespace vantrosel
