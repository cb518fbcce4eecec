// Which profile file the program uses: the bare name or the name beside the executable.

#include <string>

#include <gtest/gtest.h>

#include "profiles/file_name_rule.h"
#include "tests/profiles/temp_profile_dir.h"

namespace vantrosel {
namespace {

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

}  // namespace
}  // namespace vantrosel
