// Which profile file the program uses: the bare name or the name beside the executable.

#include <string>
#include <utility>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

#include "profiles/file_name_rule.h"
#include "tests/profiles/temp_profile_dir.h"

namespace vantrosel {
namespace {

using testing::ReadFile;
using testing::TempProfileDir;
using testing::WriteFile;

TEST(BareProfileFileName, ReplacesTheExtensionFromTheLastDot) {
  EXPECT_EQ(BareProfileFileName("C:/WIN/VELMORA.EXE"), "VELMORA.INI");
  EXPECT_EQ(BareProfileFileName("/usr/bin/vantrosel"), "vantrosel.INI");
  EXPECT_EQ(BareProfileFileName("/opt/a.b/drift.tar.exe"), "drift.tar.INI");
  EXPECT_EQ(BareProfileFileName("/opt/a.b/Drift"), "Drift.INI");
}

TEST(ProfileFileNameBesideExecutable, JoinsTheDirectoryAndTheBareName) {
#ifdef _WIN32
  // Qt reports paths with "/"; the name comes out in the backslashes of the system.
  EXPECT_EQ(ProfileFileNameBesideExecutable({"C:/V/vantrosel.exe", "C:\\WINDOWS", "C:/V"}),
            "C:\\V\\vantrosel.INI");
  EXPECT_EQ(ProfileFileNameBesideExecutable({"C:\\V\\VANTROSEL.EXE", "C:\\WINDOWS", "C:\\V\\"}),
            "C:\\V\\VANTROSEL.INI");
#else
  EXPECT_EQ(ProfileFileNameBesideExecutable({"/opt/v/vantrosel", "/home/u/.config", "/opt/v"}),
            "/opt/v/vantrosel.INI");
  EXPECT_EQ(ProfileFileNameBesideExecutable({"/opt/v/vantrosel", "/c", "/opt/v/"}),
            "/opt/v/vantrosel.INI");
#endif
}

class SettleProfileFileNameTest : public ::testing::Test {
 protected:
  TempProfileDir config;
  TempProfileDir programs;
  ProfilePlaces places{programs / "vantrosel", config.Path(), programs.Path()};
  std::string beside = (programs / "vantrosel.INI").string();
};

TEST_F(SettleProfileFileNameTest, TakesTheBareNameWhenItsFileHoldsANormalValue) {
  WriteFile(config / "vantrosel.INI", "[default]\nNormal=4,5\n[Leer]\nNormal=\n");
  EXPECT_EQ(SettleProfileFileName(places, "Default"), "vantrosel.INI");
  EXPECT_EQ(SettleProfileFileName(places, "Leer"), beside);
  EXPECT_EQ(SettleProfileFileName(places, "Rhein"), beside);
  EXPECT_EQ(SettleProfileFileName(places, ""), beside);
}

TEST_F(SettleProfileFileNameTest, TakesTheNameBesideTheExecutableWithoutAFile) {
  WriteFile(programs / "vantrosel.INI", "[Default]\nNormal=4,5\n");
  EXPECT_EQ(SettleProfileFileName(places, "Default"), beside);
}

// What is saved beside the executable is what the next load reads, not the old file's values.
TEST_F(SettleProfileFileNameTest, AFileBesideTheExecutableWinsOverTheBareName) {
  WriteFile(config / "vantrosel.INI", "[Default]\nNormal=4,5\n[Rhein]\nNormal=6\n");
  WriteFile(programs / "vantrosel.INI", "[Profile]\nMosel=1\n");
  for (const char* profile : {"Default", "Rhein", "Mosel", ""}) {
    EXPECT_EQ(SettleProfileFileName(places, profile), beside) << profile;
  }
}

// The old program's file, as it left it: Windows-1252 with CRLF, or UTF-8 with a byte-order
// mark; an index of several profiles and a "Default" without "Normal".
const char* const kOldFiles[] = {
    "[Profile]\r\nDefault=1\r\nGro\xdf"
    "er Flu\xdf=1\r\nMosel=1\r\n\r\n[Default]\r\nVon wo=716,5\r\n\r\n[Gro\xdf"
    "er Flu\xdf]\r\nNormal=7\r\nVon wo=Kl\xe4ranlage\r\n\r\n[Mosel]\r\nNormal=3\r\n",
    "\xef\xbb\xbf[Profile]\nDefault=1\nRh\xc3\xb4ne=1\n\n[Default]\nNormal=4,5\n"
    "[Rh\xc3\xb4ne]\nNormal=6\n",
};

class CopyOldProfileFileTest : public SettleProfileFileNameTest {
 protected:
  std::filesystem::path old = config / "vantrosel.INI";
};

TEST_F(CopyOldProfileFileTest, CopiesTheOldFileByteForByteAndLeavesItAsItWas) {
  for (const char* bytes : kOldFiles) {
    std::filesystem::remove(beside);
    WriteFile(old, bytes);
    EXPECT_TRUE(CopyOldProfileFile(places));
    EXPECT_EQ(ReadFile(beside), bytes);
    EXPECT_EQ(ReadFile(old), bytes);
    EXPECT_EQ(programs.Listing(), "vantrosel.INI") << "no temporary is left";
    EXPECT_EQ(SettleProfileFileName(places, "Default"), beside);
    EXPECT_FALSE(CopyOldProfileFile(places)) << "a second start copies nothing";
  }
}

// An installed copy keeps its file in a folder of the user's that may not exist yet.
TEST_F(CopyOldProfileFileTest, MakesTheFolderOfTheFileBesideTheExecutable) {
  WriteFile(old, kOldFiles[0]);
  const std::filesystem::path folder = programs / "data" / "Vantrosel";
  const ProfilePlaces installed{programs / "vantrosel", config.Path(), folder};
  EXPECT_TRUE(CopyOldProfileFile(installed));
  EXPECT_EQ(ReadFile(folder / "vantrosel.INI"), kOldFiles[0]);
}

TEST_F(CopyOldProfileFileTest, NeverOverwritesAFileBesideTheExecutable) {
  WriteFile(old, kOldFiles[0]);
  WriteFile(beside, "[Profile]\nRhein=1\n");
  EXPECT_FALSE(CopyOldProfileFile(places));
  EXPECT_EQ(ReadFile(beside), "[Profile]\nRhein=1\n");
  EXPECT_EQ(ReadFile(old), kOldFiles[0]);
}

#ifndef _WIN32
// As cp makes a copy: a private old file gives a private copy, never one others can read,
// and the copy stays the user's to save into.
TEST_F(CopyOldProfileFileTest, TheCopyIsReadableByNoOneTheOldFileShutsOut) {
  const mode_t umaskBefore = ::umask(022);
  for (const auto& [oldMode, copyMode] : {std::pair<mode_t, mode_t>{0600, 0600},
                                          {0640, 0640},
                                          {0604, 0604},
                                          {0444, 0644},
                                          {0666, 0644}}) {
    SCOPED_TRACE(oldMode);
    std::filesystem::remove(beside);
    WriteFile(old, kOldFiles[0]);
    ASSERT_EQ(::chmod(old.c_str(), oldMode), 0);
    EXPECT_TRUE(CopyOldProfileFile(places));
    struct stat copy {};
    ASSERT_EQ(::stat(beside.c_str(), &copy), 0);
    EXPECT_EQ(copy.st_mode & 07777, copyMode);
  }
  ::umask(umaskBefore);
}
#endif

// Nothing to copy: no old file, or a folder in its place. Nothing is made, and the rule
// goes on as without a copy.
TEST_F(CopyOldProfileFileTest, CopiesNothingWithoutAnOldFile) {
  EXPECT_FALSE(CopyOldProfileFile(places));
  std::filesystem::create_directory(old);
  EXPECT_FALSE(CopyOldProfileFile(places));
  EXPECT_EQ(programs.Listing(), "");
  EXPECT_EQ(SettleProfileFileName(places, "Default"), beside);
}

}  // namespace
}  // namespace vantrosel
