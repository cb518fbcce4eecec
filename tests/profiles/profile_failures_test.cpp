// Writes that cannot succeed: they must fail for root too (CI runs as root, where permission
// bits stop nothing), name the file in the message, and leave the file as it was.

#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/file.h>

#include <fcntl.h>
#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "profiles/file_name_rule.h"
#include "profiles/profile_file.h"
#include "tests/profiles/temp_profile_dir.h"

namespace vantrosel {
namespace {

using testing::ErrorOf;
using testing::kSaved;
using testing::ReadFile;
using testing::RunInChild;
using testing::SaveRhein;
using testing::TempProfileDir;
using testing::WriteFile;

void ExpectSaveFails(ProfileFile& file) {
  try {
    SaveRhein(file);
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
  WriteFile(dir / "vantrosel.INI", kSaved);
  ASSERT_EQ(::chmod((dir / "vantrosel.INI").c_str(), 0444), 0);
  struct stat before {};
  ASSERT_EQ(::stat((dir / "vantrosel.INI").c_str(), &before), 0);
  ProfileFile file("vantrosel.INI", dir.Path());
  ExpectSaveFails(file);
  struct stat after {};
  ASSERT_EQ(::stat((dir / "vantrosel.INI").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
  EXPECT_EQ(ReadFile(dir / "vantrosel.INI"), kSaved);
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
  WriteFile(dir / "v.INI", kSaved);
  ASSERT_EQ(::chmod((dir / "v.INI").c_str(), 0444), 0);
  EXPECT_NO_THROW(ProfileFile("v.INI", dir.Path()).RemoveSection("Rhein"));
  EXPECT_THROW(ProfileFile("v.INI", dir.Path()).RemoveSection("Default"), ProfileWriteError);
  EXPECT_EQ(ReadFile(dir / "v.INI"), kSaved);
}

// The directory lets anyone replace the file, the file itself is another user's: the
// permission of the file counts, not that of the directory.
TEST(ProfileFileFailure, AFileTheUserMayNotWriteIsRefusedThoughItsDirectoryIsOpen) {
  TempProfileDir dir;
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0777), 0);
  WriteFile(dir / "v.INI", kSaved);
  ASSERT_EQ(::chmod((dir / "v.INI").c_str(), 0644), 0);
  const std::optional<std::string> outcome = RunInChild(
      [&] {
        if (::access(dir.Path().c_str(), W_OK | X_OK) != 0) return std::string("<closed>");
        ProfileFile file("v.INI", dir.Path());
        return ErrorOf([&] { SaveRhein(file); });
      },
      true);
  if (!outcome) GTEST_SKIP() << "cannot act as nobody here";
  EXPECT_TRUE(outcome->starts_with("Kann nicht nach v.INI schreiben\n")) << *outcome;
  EXPECT_EQ(ReadFile(dir / "v.INI"), kSaved);
  EXPECT_EQ(dir.Listing(), "v.INI");
}

// A file that is there but cannot be read is told apart from one that is missing, so that the
// user hears of it instead of seeing the profiles gone; it is never replaced.
TEST(ProfileFileFailure, AFileThatCannotBeReadIsToldApartFromAMissingOne) {
  TempProfileDir dir;
  std::vector<std::string> names;
  EXPECT_TRUE(ProfileFile("v.INI", dir.Path()).TryListKeys("Profile", names));
  EXPECT_TRUE(names.empty());
  WriteFile(dir / "v.INI", kSaved);
  std::filesystem::create_directory(dir / "d.INI");
  ASSERT_EQ(::mkfifo((dir / "p.INI").c_str(), 0644), 0);
  EXPECT_TRUE(ProfileFile("v.INI", dir.Path()).TryListKeys("Profile", names));
  EXPECT_EQ(names, std::vector<std::string>{"Default"});
  EXPECT_TRUE(ProfileFile((dir / "gone/v.INI").string(), "").TryListKeys("Profile", names));
  EXPECT_FALSE(ProfileFile("d.INI", dir.Path()).TryListKeys("Profile", names));
  EXPECT_FALSE(ProfileFile("p.INI", dir.Path()).TryListKeys("Profile", names));
  EXPECT_EQ(names, std::vector<std::string>{"Default"});
}

// An old file the user may not read is not copied; nothing is made beside the executable.
TEST(ProfileFileFailure, AnOldFileTheUserMayNotReadIsNotCopied) {
  TempProfileDir config;
  TempProfileDir programs;
  for (const TempProfileDir* dir : {&config, &programs}) {
    ASSERT_EQ(::chmod(dir->Path().c_str(), 0777), 0);
  }
  WriteFile(config / "vantrosel.INI", "[Default]\nNormal=4,5\n");
  ASSERT_EQ(::chmod((config / "vantrosel.INI").c_str(), 0200), 0);
  const ProfilePlaces places{programs / "vantrosel", config.Path(), programs.Path()};
  const std::optional<std::string> copied =
      RunInChild([&] { return CopyOldProfileFile(places) ? "copied" : "not copied"; }, true);
  if (!copied) GTEST_SKIP() << "needs root and user nobody to act as another user";
  EXPECT_EQ(*copied, "not copied");
  EXPECT_EQ(programs.Listing(), "");
}

// Mode 000 stops only a user who is not root: the probe runs as nobody.
TEST(ProfileFileFailure, AFileTheUserMayNotReadCannotBeReadNorBeSavedInto) {
  const passwd* nobody = ::getpwnam("nobody");
  if (::geteuid() != 0 || nobody == nullptr) GTEST_SKIP() << "cannot act as nobody here";
  TempProfileDir dir;
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0777), 0);
  WriteFile(dir / "v.INI", kSaved);
  ASSERT_EQ(::chown((dir / "v.INI").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  ASSERT_EQ(::chmod((dir / "v.INI").c_str(), 0200), 0);  // its owner may write, not read
  const std::optional<std::string> outcome = RunInChild(
      [&] {
        ProfileFile file("v.INI", dir.Path());
        std::vector<std::string> names;
        if (file.TryListKeys("Profile", names)) return std::string("<read as readable>");
        return ErrorOf([&] { SaveRhein(file); });
      },
      true);
  if (!outcome) GTEST_SKIP() << "cannot act as nobody here";
  EXPECT_TRUE(outcome->starts_with("Kann nicht nach v.INI schreiben\n")) << *outcome;
  EXPECT_EQ(ReadFile(dir / "v.INI"), kSaved);
  EXPECT_EQ(dir.Listing(), "v.INI");
}

// A full disk, for root too: a file size limit makes the write of the new file fail part-way.
TEST(ProfileFileFailure, AFullDiskLeavesTheOldFileAndNoTemporaryFile) {
  TempProfileDir dir;
  WriteFile(dir / "v.INI", kSaved);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{200, 200};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ProfileFile file("v.INI", dir.Path());
    try {
      file.WriteValue("Rhein", "Datum", std::string(255, 'x'));
    } catch (const ProfileWriteError&) {
      ::_exit(0);
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail";
  EXPECT_EQ(ReadFile(dir / "v.INI"), kSaved);
  EXPECT_EQ(dir.Listing(), "v.INI");
}

// Every change reads the file first; where that read fails the change must fail too, also
// when it would change nothing (a missing section, no change at all), and the file stays.
TEST(ProfileFileFailure, EveryChangeFailsWhenTheFileCannotBeRead) {
  struct Case {
    const char* what;
    std::function<void(const TempProfileDir&)> make;
    bool asNobody;
  };
  const Case cases[] = {
      {"a directory in its place",
       [](const TempProfileDir& dir) { std::filesystem::create_directory(dir / "v.INI"); }, false},
      // The owner may not read a file of mode 0222; root could, so the owner is nobody.
      {"a file of mode 0222, for its owner",
       [](const TempProfileDir& dir) {
         WriteFile(dir / "v.INI", kSaved);
         const passwd* nobody = ::getpwnam("nobody");
         ASSERT_NE(nobody, nullptr);
         ASSERT_EQ(::chown((dir / "v.INI").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
         ASSERT_EQ(::chmod((dir / "v.INI").c_str(), 0222), 0);
       },
       true},
      // A regular file whose reading fails with EIO.
      {"a read that fails with EIO",
       [](const TempProfileDir& dir) {
         std::filesystem::create_symlink("/proc/self/mem", dir / "v.INI");
       },
       false},
  };
  const std::pair<const char*, std::function<void(ProfileFile&)>> changes[] = {
      {"RemoveSection of a section in the file",
       [](ProfileFile& f) { f.RemoveSection("Default"); }},
      {"RemoveSection of another", [](ProfileFile& f) { f.RemoveSection("Rhein"); }},
      {"WriteValue", [](ProfileFile& f) { f.WriteValue("Default", "Normal", "5"); }},
      {"WriteFlag", [](ProfileFile& f) { f.WriteFlag("Default", "Fest", true); }},
      {"RewriteIndex", [](ProfileFile& f) { RewriteIndex(f, {"Default"}); }},
      {"an edit that changes nothing", [](ProfileFile& f) { f.Edit([](ProfileEdit&) {}); }},
  };
  for (const Case& c : cases) {
    if (c.asNobody && (::geteuid() != 0 || ::getpwnam("nobody") == nullptr)) continue;
    TempProfileDir dir;
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0777), 0);
    c.make(dir);
    const std::string before = dir.Listing();
    const std::optional<std::string> passed = RunInChild(
        [&] {
          std::string passedChanges;
          for (const auto& change : changes) {
            ProfileFile file("v.INI", dir.Path());
            const std::string error = ErrorOf([&] { change.second(file); });
            if (!error.starts_with("Kann nicht nach v.INI schreiben\n")) {
              passedChanges += std::string(change.first) + ": " + error + "; ";
            }
          }
          return passedChanges;
        },
        c.asNobody);
    ASSERT_TRUE(passed.has_value()) << c.what;
    EXPECT_EQ(*passed, "") << c.what;
    EXPECT_EQ(dir.Listing(), before) << c.what;
    if (std::filesystem::is_regular_file(dir / "v.INI") &&
        !std::filesystem::is_symlink(dir / "v.INI")) {
      EXPECT_EQ(ReadFile(dir / "v.INI"), kSaved) << c.what;
    }
  }
}

// The second line says what the user can do about it; the first stays as it always was.
TEST(ProfileFileFailure, TheMessageNamesTheCause) {
  const std::string kProtected = "Die Datei oder ihr Ordner ist schreibgeschützt.";
  const std::string kFirst = "Kann nicht nach v.INI schreiben\n";
  {
    TempProfileDir dir;
    WriteFile(dir / "v.INI", kSaved);
    ASSERT_EQ(::chmod((dir / "v.INI").c_str(), 0444), 0);
    ProfileFile file("v.INI", dir.Path());
    EXPECT_EQ(ErrorOf([&] { SaveRhein(file); }), kFirst + kProtected) << "a read-only file";
  }
  {
    TempProfileDir dir;
    ProfileFile file("gone/v.INI", dir.Path());
    EXPECT_EQ(ErrorOf([&] { SaveRhein(file); }),
              "Kann nicht nach gone/v.INI schreiben\nDer Ordner der Datei fehlt.")
        << "a missing folder, in German whatever the C library's language";
  }

  {
    // A full disk, for root too: a file size limit makes the write fail part-way.
    TempProfileDir dir;
    WriteFile(dir / "v.INI", kSaved);
    const std::optional<std::string> message = RunInChild([&] {
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{200, 200};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ProfileFile file("v.INI", dir.Path());
      return ErrorOf([&] { file.WriteValue("Rhein", "Datum", std::string(255, 'x')); });
    });
    EXPECT_EQ(message, kFirst + "Der Datenträger ist voll.");
    EXPECT_EQ(ReadFile(dir / "v.INI"), kSaved);
  }
  if (::geteuid() == 0 && ::getpwnam("nobody") != nullptr) {
    // The user's own file in a folder the user may not write: no lock, no new file there.
    TempProfileDir dir;
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    WriteFile(dir / "v.INI", kSaved);
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_EQ(::chown((dir / "v.INI").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    const std::optional<std::string> message = RunInChild(
        [&] {
          ProfileFile file("v.INI", dir.Path());
          return ErrorOf([&] { SaveRhein(file); });
        },
        true);
    EXPECT_EQ(message, kFirst + kProtected) << "a write-protected folder";
    EXPECT_EQ(ReadFile(dir / "v.INI"), kSaved);
  }
}

// Another copy that holds the lock for longer than a write waits (five seconds).
TEST(ProfileFileFailure, TheMessageSaysWhenAnotherCopyHoldsTheFile) {
  TempProfileDir dir;
  WriteFile(dir / "v.INI", kSaved);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const int fd = ::open((dir / "v.INI.lock").c_str(), O_RDWR | O_CREAT, 0666);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
    [[maybe_unused]] const ssize_t said = ::write(ready[1], "x", 1);
    ::pause();
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ProfileFile file("v.INI", dir.Path());
  const std::string message = ErrorOf([&] { SaveRhein(file); });
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(message,
            "Kann nicht nach v.INI schreiben\n"
            "Eine andere Kopie des Programms hält die Datei gerade offen.");
  EXPECT_EQ(ReadFile(dir / "v.INI"), kSaved);
}

}  // namespace
}  // namespace vantrosel
