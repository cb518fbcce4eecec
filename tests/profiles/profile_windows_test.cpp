// The profile file on Windows: what the read-only attribute, the lock, wide names and the
// case-blind file system do to reading and writing it.

#include <windows.h>
// windows.h makes ReplaceFile a macro for ReplaceFileW; here it is the file layer's own.
#undef ReplaceFile

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "profiles/file_access.h"
#include "profiles/file_name_rule.h"
#include "profiles/path_text.h"
#include "profiles/profile_file.h"
#include "tests/profiles/temp_profile_dir.h"
#include "tests/support/whole_file.h"

namespace vantrosel {
namespace {

using testing::ErrorOf;
using testing::kSaved;
using testing::ReadFile;
using testing::SaveRhein;
using testing::TempProfileDir;
using testing::WriteFile;

const std::string kFirst = "Kann nicht nach v.INI schreiben\n";

DWORD Attributes(const std::filesystem::path& path) { return ::GetFileAttributesW(path.c_str()); }

TEST(ProfileFileOnWindows, AReadOnlyFileIsRefusedNotReplaced) {
  TempProfileDir dir;
  WriteFile(dir / "v.INI", kSaved);
  ASSERT_TRUE(::SetFileAttributesW((dir / "v.INI").c_str(), FILE_ATTRIBUTE_READONLY));
  ProfileFile file("v.INI", dir.Path());
  EXPECT_EQ(ErrorOf([&] { SaveRhein(file); }),
            kFirst + "Die Datei oder ihr Ordner ist schreibgeschützt.");
  EXPECT_EQ(ReadFile(dir / "v.INI"), kSaved);
  EXPECT_EQ(dir.Listing(), "v.INI") << "no lock or temporary file is left behind";
  ::SetFileAttributesW((dir / "v.INI").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(ProfileFileOnWindows, AMissingFolderOrAFolderInTheFilesPlaceFails) {
  TempProfileDir dir;
  ProfileFile gone("gone\\v.INI", dir.Path());
  const std::string message = ErrorOf([&] { SaveRhein(gone); });
  EXPECT_EQ(message.rfind("Kann nicht nach gone\\v.INI schreiben\n", 0), 0u) << message;
  EXPECT_EQ(message.back(), '.') << "the system's own words end the message";
  std::filesystem::create_directory(dir / "v.INI");
  ProfileFile folder("v.INI", dir.Path());
  EXPECT_NE(ErrorOf([&] { SaveRhein(folder); }), "<no error>");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "v.INI"));
  EXPECT_EQ(dir.Listing(), "v.INI");
}

// LockFileEx locks against every other handle, so a second lock in the same process stands
// for another copy of the program.
TEST(ProfileFileOnWindows, AWriteWaitsForTheLockAndGivesUpWhenAnotherCopyKeepsIt) {
  TempProfileDir dir;
  WriteFile(dir / "v.INI", kSaved);
  ProfileFile file("v.INI", dir.Path());
  {
    ExclusiveFileLock other;
    ASSERT_TRUE(other.Acquire(LockPathFor(file.Path()), std::chrono::milliseconds(0)));
    ExclusiveFileLock second;
    EXPECT_EQ(second.Acquire(LockPathFor(file.Path()), std::chrono::milliseconds(50)).failure,
              WriteFailure::kLocked);
    EXPECT_EQ(ErrorOf([&] { SaveRhein(file); }),
              kFirst + "Eine andere Kopie des Programms hält die Datei gerade offen.");
    EXPECT_EQ(ReadFile(dir / "v.INI"), kSaved);
  }
  EXPECT_EQ(ErrorOf([&] { SaveRhein(file); }), "<no error>") << "the lock is free again";
  EXPECT_EQ(file.ReadValue("Rhein", "Normal", ""), "6,5");
  EXPECT_EQ(dir.Listing(), "v.INI");
}

TEST(ProfileFileOnWindows, AFolderInTheLockFilesPlaceFailsAtOnce) {
  TempProfileDir dir;
  WriteFile(dir / "v.INI", kSaved);
  std::filesystem::create_directory(dir / "v.INI.lock");
  ProfileFile file("v.INI", dir.Path());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NE(ErrorOf([&] { SaveRhein(file); }), "<no error>");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2))
      << "not after waiting for a lock nobody holds";
  EXPECT_EQ(ReadFile(dir / "v.INI"), kSaved);
}

// Two copies of the program write the same file at once, each its own keys: the lock keeps
// either from replacing the file with a copy that lacks the other's last write. The copies are
// this test program again, started as writers through the environment.
TEST(ProfileFileOnWindows, TwoProcessesWritingAtOnceLoseNoWrite) {
  constexpr int kWrites = 40;
  if (const char* writer = std::getenv("VANTROSEL_TEST_WRITER")) {
    const std::string job = writer;  // "<prefix>|<folder>"
    const std::size_t bar = job.find('|');
    ProfileFile file("v.INI", PathFromUtf8(job.substr(bar + 1)));
    for (int i = 0; i < kWrites; ++i) {
      file.WriteValue("Rhein", job.substr(0, bar) + std::to_string(i), "1");
    }
    return;
  }
  TempProfileDir dir;
  wchar_t self[MAX_PATH] = {};
  ASSERT_GT(::GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
  std::wstring command =
      std::wstring(L"\"") + self +
      L"\" --gtest_filter=ProfileFileOnWindows.TwoProcessesWritingAtOnceLoseNoWrite";
  std::vector<PROCESS_INFORMATION> children;
  for (const wchar_t* prefix : {L"a", L"b"}) {
    const std::wstring job = std::wstring(prefix) + L"|" + dir.Path().native();
    ::SetEnvironmentVariableW(L"VANTROSEL_TEST_WRITER", job.c_str());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    ASSERT_TRUE(::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 nullptr, &startup, &child));
    children.push_back(child);
  }
  ::SetEnvironmentVariableW(L"VANTROSEL_TEST_WRITER", nullptr);
  for (const PROCESS_INFORMATION& child : children) {
    EXPECT_EQ(::WaitForSingleObject(child.hProcess, 60000), WAIT_OBJECT_0);
    DWORD code = 1;
    ::GetExitCodeProcess(child.hProcess, &code);
    EXPECT_EQ(code, 0u);
    ::CloseHandle(child.hThread);
    ::CloseHandle(child.hProcess);
  }
  std::vector<std::string> keys;
  ProfileFile("v.INI", dir.Path()).ListKeys("Rhein", keys);
  EXPECT_EQ(keys.size(), 2u * kWrites);
  EXPECT_EQ(dir.Listing(), "v.INI") << "no lock or temporary file is left behind";
}

// A writer ended by TerminateProcess at any moment leaves the old or the new profile in full,
// and the next write clears the temporary it may have left.
TEST(ProfileFileOnWindows, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewProfileInFull) {
  const std::string a(3000, 'a');
  const std::string b(3000, 'b');
  if (const char* folder = std::getenv("VANTROSEL_TEST_KILLED")) {
    ProfileFile file("v.INI", PathFromUtf8(folder));
    for (int i = 0;; ++i) {
      file.Edit([&](ProfileEdit& edit) {
        edit.WriteValue("Rhein", "Normal", i % 2 == 0 ? a : b);
        edit.WriteValue("Rhein", "Min", i % 2 == 0 ? a : b);
      });
    }
  }
  TempProfileDir dir;
  wchar_t self[MAX_PATH] = {};
  ASSERT_GT(::GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
  std::wstring command = std::wstring(L"\"") + self +
                         L"\" "
                         L"--gtest_filter=ProfileFileOnWindows."
                         L"AWriterKilledAtAnyMomentLeavesTheOldOrTheNewProfileInFull";
  ::SetEnvironmentVariableW(L"VANTROSEL_TEST_KILLED", dir.Path().c_str());
  for (int round = 0; round < 8; ++round) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    ASSERT_TRUE(::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 nullptr, &startup, &child));
    ::Sleep(300 + 37 * round);  // past the start, at a different point of a write each round
    ::TerminateProcess(child.hProcess, 9);
    ::WaitForSingleObject(child.hProcess, 10000);
    ::CloseHandle(child.hThread);
    ::CloseHandle(child.hProcess);
    const ProfileFile file("v.INI", dir.Path());
    const std::string normal = file.ReadValue("Rhein", "Normal", "");
    if (normal.empty()) continue;  // killed before its first write
    EXPECT_TRUE(normal == a.substr(0, 255) || normal == b.substr(0, 255)) << round;
    EXPECT_EQ(file.ReadValue("Rhein", "Min", ""), normal) << "both keys of one write";
  }
  ::SetEnvironmentVariableW(L"VANTROSEL_TEST_KILLED", nullptr);
  ProfileFile("v.INI", dir.Path()).WriteValue("Rhein", "Max", "7");
  EXPECT_EQ(dir.Listing(), "v.INI") << "the next write removes what killed writes left";
}

// Names outside the ANSI code page: the file is found under the name it was given.
TEST(ProfileFileOnWindows, NamesOutsideTheAnsiCodePageAreKept) {
  TempProfileDir dir;
  const std::string folder = "Fluß Ÿ Река 🚣";
  const std::string name = "Вантросель.INI";
  ASSERT_TRUE(std::filesystem::create_directory(dir.Path() / PathFromUtf8(folder)));
  const std::string full = Utf8FromPath(dir.Path() / PathFromUtf8(folder) / PathFromUtf8(name));
  ProfileFile file(full, "C:\\nowhere");
  file.WriteValue("Mosel", "Von wo", "201,0");
  EXPECT_EQ(ProfileFile(full, "C:\\nowhere").ReadValue("Mosel", "Von wo", ""), "201,0");
  EXPECT_TRUE(std::filesystem::is_regular_file(PathFromUtf8(full)));
  ProfileFile bare(name, dir.Path() / PathFromUtf8(folder));
  EXPECT_EQ(bare.ReadValue("Mosel", "Von wo", ""), "201,0") << "the bare name in that folder";
}

// An old file as the original program left it in C:\WINDOWS: upper-case name, Windows-1252,
// CRLF. The bare name "vantrosel.INI" finds it, and a write keeps its content readable.
TEST(ProfileFileOnWindows, AnOldUpperCaseFileInTheWindowsFolderIsFoundAndKept) {
  TempProfileDir windows;
  TempProfileDir program;
  WriteFile(windows / "VANTROSEL.INI",
            "[Profile]\r\nDefault=1\r\nGro\xdf"
            "er Flu\xdf=1\r\n\r\n[Default]\r\nNormal=4,5\r\n"
            "Von wo=716,5\r\n\r\n[Gro\xdf"
            "er Flu\xdf]\r\nNormal=7\r\nVon wo=Kl\xe4ranlage\r\n");
  const ProfilePlaces places{program / "vantrosel.exe", windows.Path(), program.Path()};
  const std::string name = SettleProfileFileName(places, "Default");
  ASSERT_EQ(name, "vantrosel.INI");
  ProfileFile file(name, windows.Path());
  EXPECT_EQ(file.ReadValue("Default", "Normal", ""), "4,5");
  EXPECT_EQ(file.ReadValue("Großer Fluß", "Von wo", ""), "Kläranlage");
  file.WriteValue("Default", "Min", "2");
  EXPECT_EQ(ProfileFile("VANTROSEL.INI", windows.Path()).ReadValue("Default", "Min", ""), "2");
  EXPECT_EQ(ProfileFile(name, windows.Path()).ReadValue("Großer Fluß", "Von wo", ""), "Kläranlage");
  EXPECT_EQ(windows.Listing(), "VANTROSEL.INI") << "the file keeps its name as it was";
}

// The old upper-case file is found by the bare name and copied beside the program as it is;
// from then on the copy is the file in use, and the old one stays as it was.
TEST(ProfileFileOnWindows, AnOldUpperCaseFileIsCopiedBesideTheProgram) {
  TempProfileDir windows;
  TempProfileDir program;
  const std::string old = "[Profile]\r\nMosel=1\r\n\r\n[Mosel]\r\nNormal=3\r\n";
  WriteFile(windows / "VANTROSEL.INI", old);
  const ProfilePlaces places{program / "vantrosel.exe", windows.Path(), program.Path()};
  ASSERT_TRUE(CopyOldProfileFile(places));
  EXPECT_EQ(ReadFile(program / "vantrosel.INI"), old);
  const std::string name = SettleProfileFileName(places, "Mosel");
  EXPECT_EQ(PathFromUtf8(name), program / "vantrosel.INI");
  ProfileFile(name, windows.Path()).WriteValue("Mosel", "Min", "2");
  EXPECT_EQ(ReadFile(windows / "VANTROSEL.INI"), old);
  EXPECT_EQ(windows.Listing(), "VANTROSEL.INI");
}

// A write keeps what the user set on the file, here the hidden attribute.
TEST(ProfileFileOnWindows, AWriteKeepsTheFilesAttributes) {
  TempProfileDir dir;
  WriteFile(dir / "v.INI", kSaved);
  ASSERT_TRUE(::SetFileAttributesW((dir / "v.INI").c_str(), FILE_ATTRIBUTE_HIDDEN));
  ProfileFile file("v.INI", dir.Path());
  SaveRhein(file);
  EXPECT_NE(Attributes(dir / "v.INI") & FILE_ATTRIBUTE_HIDDEN, 0u);
  EXPECT_EQ(file.ReadValue("Rhein", "Normal", ""), "6,5");
}

TEST(ProfileFileOnWindows, AWriteRemovesOnlyItsOwnFilesTemporaries) {
  TempProfileDir dir;
  WriteFile(dir / "v.INI", kSaved);
  WriteFile(dir / ".v.INI.0123456789ab~tmp", "left by a killed write");
  WriteFile(dir / ".V.INI.fedcba987654~tmp", "the same file under another case");
  WriteFile(dir / ".w.INI.0123456789ab~tmp", "another file's");
  WriteFile(dir / ".v.INI.notasuffix!", "not a temporary's name");
  WriteFile(dir / ".v.INI.202601021530", "a copy named by hand");
  ProfileFile file("v.INI", dir.Path());
  SaveRhein(file);
  EXPECT_EQ(dir.Listing(), ".v.INI.202601021530 .v.INI.notasuffix! .w.INI.0123456789ab~tmp v.INI");
}

}  // namespace
}  // namespace vantrosel
