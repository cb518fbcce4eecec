// What a write does to the file system around the profile file: which links it follows, what
// it keeps of the old file, the names it makes, what it leaves behind, what memory it needs.

#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "profiles/profile_file.h"
#include "profiles/temporary_names.h"
#include "tests/profiles/temp_profile_dir.h"

namespace vantrosel {
namespace {

using testing::ErrorOf;
using testing::kSaved;
using testing::ReadFile;
using testing::RunInChild;
using testing::TempProfileDir;
using testing::WriteFile;

const passwd* Nobody() {
  if (::geteuid() != 0) return nullptr;
  return ::getpwnam("nobody");
}

// The names in the folder, without lock files: a killed writer's stays until the next write.
std::set<std::string> Names(const std::filesystem::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".lock")) names.insert(name);
  }
  return names;
}

const std::string kForeignLink =
    "Kann nicht nach v.INI schreiben\nAn ihrer Stelle steht eine symbolische Verknüpfung eines "
    "anderen Benutzers; ihr folgt das Speichern nicht.";

// Root's write through a link that another user put into a shared folder would write into a
// file of root's that the other user could never touch.
TEST(ProfileFileLinks, ALinkOfAnotherUserIsNotFollowed) {
  const passwd* nobody = Nobody();
  if (nobody == nullptr) GTEST_SKIP() << "needs root and a user nobody";
  TempProfileDir dir;
  ASSERT_EQ(::chmod(dir.Path().c_str(), 01777), 0);
  WriteFile(dir / "root.INI", kSaved);
  ASSERT_EQ(::chmod((dir / "root.INI").c_str(), 0600), 0);
  std::filesystem::create_symlink("root.INI", dir / "v.INI");
  ASSERT_EQ(::lchown((dir / "v.INI").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  ProfileFile file("v.INI", dir.Path());
  EXPECT_EQ(ErrorOf([&] { file.WriteValue("Default", "Normal", "6"); }), kForeignLink);
  EXPECT_EQ(ReadFile(dir / "root.INI"), kSaved);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "v.INI"));
  EXPECT_EQ(dir.Listing(), "root.INI v.INI");
}

// Reading changes nothing, so a read follows another user's link as any program's does; outside
// a shared sticky folder, where the kernel's protected symlinks (Debian's default) stop it.
TEST(ProfileFileLinks, ALinkOfAnotherUserIsReadThroughButNotWrittenThrough) {
  const passwd* nobody = Nobody();
  if (nobody == nullptr) GTEST_SKIP() << "needs root and a user nobody";
  TempProfileDir dir;
  WriteFile(dir / "root.INI", kSaved);
  std::filesystem::create_symlink("root.INI", dir / "v.INI");
  ASSERT_EQ(::lchown((dir / "v.INI").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  ProfileFile file("v.INI", dir.Path());
  EXPECT_EQ(file.ReadValue("Default", "Normal", ""), "5");
  EXPECT_EQ(ErrorOf([&] { file.WriteValue("Default", "Normal", "6"); }), kForeignLink);
  EXPECT_EQ(ReadFile(dir / "root.INI"), kSaved);
}

TEST(ProfileFileLinks, LinksOfTheUserAndOfRootAreFollowedLinkByLink) {
  const passwd* nobody = Nobody();
  if (nobody == nullptr) GTEST_SKIP() << "needs root and a user nobody";
  TempProfileDir dir;
  ASSERT_EQ(::chmod(dir.Path().c_str(), 01777), 0);
  WriteFile(dir / "n.INI", kSaved);
  ASSERT_EQ(::chown((dir / "n.INI").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  std::filesystem::create_symlink("n.INI", dir / "mine.INI");
  ASSERT_EQ(::lchown((dir / "mine.INI").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  std::filesystem::create_symlink("n.INI", dir / "roots.INI");
  std::filesystem::create_symlink(dir / "roots.INI", dir / "chain.INI");
  const std::optional<std::string> errors = RunInChild(
      [&] {
        std::string all;
        for (const char* name : {"mine.INI", "roots.INI", "chain.INI"}) {
          ProfileFile file(name, dir.Path());
          all += ErrorOf([&] { file.WriteValue(name, "k", "1"); }) + ";";
        }
        return all;
      },
      true);
  ASSERT_TRUE(errors.has_value());
  EXPECT_EQ(*errors, "<no error>;<no error>;<no error>;");
  const ProfileFile file("n.INI", dir.Path());
  for (const char* name : {"mine.INI", "roots.INI", "chain.INI"}) {
    EXPECT_EQ(file.ReadValue(name, "k", ""), "1") << name;
    EXPECT_TRUE(std::filesystem::is_symlink(dir / name)) << name;
  }
  EXPECT_EQ(dir.Listing(), "chain.INI mine.INI n.INI roots.INI");
}

// The lock file is made or opened only as a file of its own: never through a link, which
// would make the write create or lock a file wherever the link points.
TEST(ProfileFileLinks, NothingButARegularFileServesAsTheLock) {
  struct Case {
    const char* what;
    std::function<void(const TempProfileDir&)> make;
  };
  const Case cases[] = {
      {"a link to a file that does not exist",
       [](const TempProfileDir& dir) {
         std::filesystem::create_symlink(dir / "elsewhere/made", dir / "v.INI.lock");
       }},
      {"a link to an existing file",
       [](const TempProfileDir& dir) {
         WriteFile(dir / "elsewhere/victim", "x");
         std::filesystem::create_symlink(dir / "elsewhere/victim", dir / "v.INI.lock");
       }},
      {"a named pipe", [](const TempProfileDir& dir) {
         ASSERT_EQ(::mkfifo((dir / "v.INI.lock").c_str(), 0644), 0);
       }}};
  for (const Case& c : cases) {
    TempProfileDir dir;
    WriteFile(dir / "v.INI", kSaved);
    std::filesystem::create_directory(dir / "elsewhere");
    c.make(dir);
    const std::string before = dir.Listing();
    const std::set<std::string> elsewhere = Names(dir / "elsewhere");
    ProfileFile file("v.INI", dir.Path());
    EXPECT_THROW(file.WriteValue("Default", "Normal", "6"), ProfileWriteError) << c.what;
    EXPECT_EQ(ReadFile(dir / "v.INI"), kSaved) << c.what;
    EXPECT_EQ(dir.Listing(), before) << c.what;
    EXPECT_EQ(Names(dir / "elsewhere"), elsewhere) << c.what;
    if (std::filesystem::exists(dir / "elsewhere/victim")) {
      EXPECT_EQ(ReadFile(dir / "elsewhere/victim"), "x") << c.what;
    }
  }
}

TEST(ProfileFileKeeping, ARootWriteKeepsOwnerGroupAndModeOfAUsersFile) {
  const passwd* nobody = Nobody();
  if (nobody == nullptr) GTEST_SKIP() << "needs root and a user nobody";
  TempProfileDir dir;
  WriteFile(dir / "v.INI", kSaved);
  ASSERT_EQ(::chown((dir / "v.INI").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  ASSERT_EQ(::chmod((dir / "v.INI").c_str(), 0640), 0);
  ProfileFile file("v.INI", dir.Path());
  file.WriteValue("Default", "Normal", "6");
  struct stat after {};
  ASSERT_EQ(::stat((dir / "v.INI").c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, nobody->pw_uid);
  EXPECT_EQ(after.st_gid, nobody->pw_gid);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(file.ReadValue("Default", "Normal", ""), "6");
}

// Two names of one file: replacing one would leave the other with the old profiles, and two
// copies saving through their own names would each keep only their own.
TEST(ProfileFileKeeping, AFileOfFurtherNamesIsRefusedAndStaysOneFile) {
  TempProfileDir dir;
  std::filesystem::create_directories(dir / "a");
  std::filesystem::create_directories(dir / "b");
  WriteFile(dir / "a/v.INI", kSaved);
  std::filesystem::create_hard_link(dir / "a/v.INI", dir / "b/v.INI");
  for (const char* name : {"a/v.INI", "b/v.INI"}) {
    ProfileFile file((dir / name).string(), "");
    EXPECT_EQ(ErrorOf([&] { file.WriteValue("Default", "Normal", "6"); }),
              "Kann nicht nach " + (dir / name).string() +
                  " schreiben\nDie Datei hat weitere Namen (harte Verknüpfungen); ersetzt würde "
                  "nur dieser eine, die anderen behielten den alten Inhalt.");
  }
  EXPECT_EQ(std::filesystem::hard_link_count(dir / "a/v.INI"), 2u);
  EXPECT_EQ(ReadFile(dir / "a/v.INI"), kSaved);
  EXPECT_EQ(Names(dir / "a"), (std::set<std::string>{"v.INI"}));
  // With one name left it is written as ever.
  std::filesystem::remove(dir / "b/v.INI");
  ProfileFile file((dir / "a/v.INI").string(), "");
  EXPECT_EQ(ErrorOf([&] { file.WriteValue("Default", "Normal", "6"); }), "<no error>");
  EXPECT_EQ(file.ReadValue("Default", "Normal", ""), "6");
}

// An ACL that gives a named user access, and an attribute of the user's own: both stay.
TEST(ProfileFileKeeping, AWriteKeepsTheAclAndTheExtendedAttributes) {
  TempProfileDir dir;
  WriteFile(dir / "v.INI", kSaved);
  const std::filesystem::path path = dir / "v.INI";
  const std::string note = "Wache Rhein";
  if (::setxattr(path.c_str(), "user.vantrosel.note", note.data(), note.size(), 0) != 0) {
    GTEST_SKIP() << "no extended attributes here";
  }
  // The kernel's ACL form: version 2, then (tag, permissions, id) sorted by tag: the owner
  // rw, user 65534 rw, the group r, the mask rw, others nothing.
  std::string acl;
  const auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) acl += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  put(2, 4);
  for (const auto& [tag, perm, id] : {std::tuple{0x01u, 6u, 0xFFFFFFFFu},
                                      {0x02u, 6u, 65534u},
                                      {0x04u, 4u, 0xFFFFFFFFu},
                                      {0x10u, 6u, 0xFFFFFFFFu},
                                      {0x20u, 0u, 0xFFFFFFFFu}}) {
    put(tag, 2);
    put(perm, 2);
    put(id, 4);
  }
  if (::setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
    GTEST_SKIP() << "no ACLs here";
  }
  const auto attribute = [&](const char* name) {
    std::string value(256, '\0');
    const ssize_t size = ::getxattr(path.c_str(), name, value.data(), value.size());
    value.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
    return value;
  };
  const std::string aclBefore = attribute("system.posix_acl_access");
  ASSERT_FALSE(aclBefore.empty());
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);

  ProfileFile file("v.INI", dir.Path());
  file.WriteValue("Default", "Normal", "6");
  EXPECT_EQ(file.ReadValue("Default", "Normal", ""), "6");
  EXPECT_EQ(attribute("user.vantrosel.note"), note);
  EXPECT_EQ(attribute("system.posix_acl_access"), aclBefore);
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
}

// A save by nobody of v.INI in `dir`, a folder anyone may write: the error it ends with.
std::optional<std::string> SaveAsNobody(const TempProfileDir& dir) {
  EXPECT_EQ(::chmod(dir.Path().c_str(), 0777), 0);
  return RunInChild(
      [&] {
        ProfileFile file("v.INI", dir.Path());
        return ErrorOf([&] { file.WriteValue("Default", "Normal", "6"); });
      },
      true);
}

// The refused file is as it was: its content, owner and group, and nothing beside it.
void ExpectUntouched(const TempProfileDir& dir, uid_t owner, gid_t group) {
  struct stat after {};
  ASSERT_EQ(::stat((dir / "v.INI").c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, owner);
  EXPECT_EQ(after.st_gid, group);
  EXPECT_EQ(ReadFile(dir / "v.INI"), kSaved);
  EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"v.INI"}));
}

// A shared file saved by someone other than its owner would become theirs, and the owner
// could be locked out of it: only root can give the new file back, anyone else is refused.
TEST(ProfileFileKeeping, AnotherUsersFileIsRefusedUnlessTheSaverIsRoot) {
  const passwd* nobody = Nobody();
  if (nobody == nullptr) GTEST_SKIP() << "needs root and a user nobody";
  TempProfileDir dir;
  WriteFile(dir / "v.INI", kSaved);
  ASSERT_EQ(::chmod((dir / "v.INI").c_str(), 0666), 0);
  const std::optional<std::string> message = SaveAsNobody(dir);
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message,
            "Kann nicht nach v.INI schreiben\nDie Datei gehört einem anderen Benutzer; ersetzt "
            "gehörte sie Ihnen, und er könnte sie nicht mehr lesen.");
  ExpectUntouched(dir, 0, 0);
}

// The owner's save of a file whose group they are not in would make the new file theirs in
// their own group, and the old group's members would lose it: refused, and nothing changes.
TEST(ProfileFileKeeping, AGroupTheSaverIsNotInIsKeptByRefusing) {
  const passwd* nobody = Nobody();
  if (nobody == nullptr) GTEST_SKIP() << "needs root and a user nobody";
  TempProfileDir dir;
  WriteFile(dir / "v.INI", kSaved);
  ASSERT_EQ(::chown((dir / "v.INI").c_str(), nobody->pw_uid, 0), 0);  // group root
  ASSERT_EQ(::chmod((dir / "v.INI").c_str(), 0660), 0);
  const std::optional<std::string> message = SaveAsNobody(dir);
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message,
            "Kann nicht nach v.INI schreiben\nDie Datei gehört einer Gruppe, der Sie nicht "
            "angehören; ersetzt gehörte sie Ihrer eigenen, und die Mitglieder jener Gruppe "
            "verlören den Zugriff.");
  ExpectUntouched(dir, nobody->pw_uid, 0);
}

// Whatever name the folder takes can be written, up to the longest (255 bytes), and leaves
// nothing else behind; a name that ends inside a letter of UTF-8 is not cut apart either.
TEST(ProfileFileKeeping, NamesAsLongAsTheFolderTakesCanBeWritten) {
  std::string umlauts;
  while (umlauts.size() + 2 + 4 <= 255) umlauts += "\xC3\xA4";  // "ä"
  for (const std::string& name : {std::string(238, 'p') + ".INI", std::string(242, 'p') + ".INI",
                                  std::string(251, 'p') + ".INI", umlauts + "x.INI"}) {
    ASSERT_LE(name.size(), 255u);
    TempProfileDir dir;
    WriteFile(dir / name, kSaved);
    ProfileFile file(name, dir.Path());
    EXPECT_EQ(ErrorOf([&] { file.WriteValue("Default", "Normal", "6"); }), "<no error>")
        << name.size() << " bytes";
    EXPECT_EQ(file.ReadValue("Default", "Normal", ""), "6") << name.size() << " bytes";
    EXPECT_EQ(dir.Listing(), name);
  }
}

// A file of nothing but "[" lines is a section a line, the most a file can hold.
TEST(ProfileFileKeeping, AWriteNeedsNoMoreMemoryThanASmallMultipleOfTheFile) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's own memory says nothing about the program's";
#endif
  TempProfileDir dir;
  constexpr std::size_t kSize = 21'000'000;
  {
    std::ofstream out(dir / "v.INI", std::ios::binary);
    std::string chunk;
    for (int i = 0; i < 1000; ++i) chunk += "[\n";
    for (std::size_t written = 0; written < kSize; written += chunk.size()) out << chunk;
  }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ProfileFile file("v.INI", dir.Path());
    try {
      file.WriteValue("Rhein", "Normal", "5");
    } catch (const ProfileWriteError&) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  rusage usage{};
  ASSERT_EQ(::wait4(child, &status, 0, &usage), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const auto peakBytes = static_cast<std::size_t>(usage.ru_maxrss) * 1024;
  EXPECT_LT(peakBytes, 5 * kSize) << peakBytes / 1'000'000 << " MB for a " << kSize / 1'000'000
                                  << " MB file";
  EXPECT_EQ(ProfileFile("v.INI", dir.Path()).ReadValue("Rhein", "Normal", ""), "5");
}

// Kills writers of `name` until one leaves its temporary file behind; its name.
std::string LeaveTemporaryOf(const std::filesystem::path& directory, const std::string& name) {
  // A large file, so that a write spends its time writing and syncing the temporary.
  {
    std::ofstream out(directory / name, std::ios::binary);
    out << "[Big]\n";
    for (int i = 0; i < 100'000; ++i) out << "Key" << i << "=some value to copy\n";
  }
  // Kills spread over three writes' time as this machine takes them now (a sanitizer, a busy
  // machine): a fixed span could end every writer before its first temporary exists.
  const auto start = std::chrono::steady_clock::now();
  ProfileFile(name, directory).WriteValue("Rhein", "Normal", "0");
  const auto write = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);
  std::mt19937 random(7);
  std::uniform_int_distribution<long> delayMicroseconds(
      500, std::max(8000L, 3 * static_cast<long>(write.count())));
  for (int attempt = 0; attempt < 300; ++attempt) {
    const std::set<std::string> before = Names(directory);
    const pid_t child = ::fork();
    if (child < 0) return "";
    if (child == 0) {
      ProfileFile file(name, directory);
      for (int i = 0;; ++i) file.WriteValue("Rhein", "Normal", std::to_string(i));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    for (const std::string& entry : Names(directory)) {
      if (entry.front() == '.' && !before.contains(entry)) return entry;
    }
  }
  return "";
}

// Only temporaries of this file go, only in its folder: another file's, even of a name that
// begins the same, and whatever merely looks alike stay.
TEST(ProfileFileTemporaries, AWriteRemovesWhatKilledWritesOfTheSameFileLeft) {
  const std::string longName = std::string(246, 'p') + ".INI";
  const std::string longSibling = std::string(246, 'p') + ".IN2";
  for (const auto& [name, sibling] : {std::pair<std::string, std::string>{"v.INI", "v.INI.bak"},
                                      {"v.INI", "v"},
                                      {longName, longSibling}}) {
    TempProfileDir dir;
    std::filesystem::create_directory(dir / "sub");
    const std::string siblingTemporary = LeaveTemporaryOf(dir.Path(), sibling);
    const std::string otherFolders = LeaveTemporaryOf(dir / "sub", name);
    const std::string own = LeaveTemporaryOf(dir.Path(), name);
    ASSERT_FALSE(siblingTemporary.empty() || otherFolders.empty() || own.empty()) << name;
    // Names like the temporary's, but of no write of this file; a folder of such a name.
    const auto changedAt = [&](std::size_t fromEnd, char c) {
      std::string changed = own;
      changed[changed.size() - fromEnd] = c;
      return changed;
    };
    // Without the mark, the name is also one a person gives a copy: ".v.INI.202601021530".
    const std::size_t hexEnd = kTemporaryMark.size() + 1;
    std::vector<std::string> lookalikes = {own.substr(1),
                                           own.substr(0, own.size() - 1),
                                           changedAt(1, 'A'),
                                           changedAt(hexEnd, 'A'),
                                           changedAt(hexEnd + 8, '-'),
                                           own.substr(0, own.size() - kTemporaryMark.size())};
    if (name == "v.INI") lookalikes.push_back(".v.INI.202601021530");
    // A long name's temporary holds the name's hash: one of another name begins the same.
    if (name.size() > 200)
      lookalikes.push_back(changedAt(20, own[own.size() - 20] == '0' ? '1' : '0'));
    if (own.size() < 255) lookalikes.push_back(own + "0");
    for (const std::string& lookalike : lookalikes) WriteFile(dir / lookalike, "x");
    std::filesystem::create_directory(
        dir / changedAt(hexEnd, own[own.size() - hexEnd] == '0' ? '1' : '0'));
    const std::set<std::string> before = Names(dir.Path());
    ASSERT_TRUE(before.contains(own));

    ProfileFile(name, dir.Path()).WriteValue("Rhein", "Normal", "last");

    std::set<std::string> expected = before;
    expected.erase(own);
    EXPECT_EQ(Names(dir.Path()), expected) << name;
    EXPECT_TRUE(Names(dir / "sub").contains(otherFolders)) << name;
    EXPECT_EQ(ProfileFile(name, dir.Path()).ReadValue("Rhein", "Normal", ""), "last");
  }
}

}  // namespace
}  // namespace vantrosel
