// Profile names: the form the file keeps, which names cannot be kept, and that every name
// allowed reads back under the same name as section and as index key.

#include <string>

#include <gtest/gtest.h>

#include "profiles/ini_names.h"
#include "profiles/profile_file.h"
#include "profiles/profile_names.h"
#include "tests/profiles/temp_profile_dir.h"

namespace vantrosel {
namespace {

TEST(StoredProfileName, DropsBlanksAtEitherEndAndCutsTo127Characters) {
  EXPECT_EQ(StoredProfileName(" \tRhein bei Köln \t "), "Rhein bei Köln");
  std::string umlauts;
  for (int i = 0; i < 200; ++i) umlauts += "ü";
  EXPECT_EQ(StoredProfileName(umlauts), umlauts.substr(0, 127 * 2));
  // A blank that the cut leaves at the end goes too, as the file would drop it.
  EXPECT_EQ(StoredProfileName(std::string(126, 'a') + " b"), std::string(126, 'a'));
}

struct NameCase {
  std::string typed;
  bool storable;
};

class ProfileNameCheck : public ::testing::TestWithParam<NameCase> {};

TEST_P(ProfileNameCheck, RefusesExactlyTheNamesThatWouldNotReadBack) {
  const NameCase& c = GetParam();
  const std::string problem = ProfileNameProblem(c.typed);
  EXPECT_EQ(problem.empty(), c.storable) << "'" << c.typed << "': " << problem;
  if (!c.storable) {
    EXPECT_TRUE(problem.starts_with("Der Profilname ")) << problem;
    EXPECT_TRUE(problem.ends_with(".")) << problem;
    return;
  }
  testing::TempProfileDir dir;
  ProfileFile file("v.INI", dir.Path());
  const std::string name = StoredProfileName(c.typed);
  RewriteIndex(file, {name});
  file.WriteValue(name, "Normal", "6,5");
  std::vector<std::string> index;
  file.ListKeys("Profile", index);
  EXPECT_EQ(index, std::vector<std::string>{name});
  EXPECT_EQ(file.ReadValue(name, "Normal", ""), "6,5");
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Table, ProfileNameCheck,
    ::testing::Values(NameCase{"Rhein", true}, NameCase{"Wörth am Rhein – Süd", true},
                      NameCase{"  padded  ", true}, NameCase{"a;b [c \"d\"", true},
                      NameCase{"€ œ Š Ÿ", true}, NameCase{std::string(200, 'n'), true},
                      NameCase{"", false}, NameCase{" \t ", false}, NameCase{"a=b", false},
                      NameCase{"a]b", false}, NameCase{";Rhein", false}, NameCase{" [Rhein", false},
                      NameCase{"Rhein\n[Profile]", false}, NameCase{"Rhein\r", false},
                      NameCase{"a\tb", false}, NameCase{"a\0b"s, false}, NameCase{"a\x7F", false},
                      NameCase{"a\xC2\x81", false}, NameCase{"Łódź", false},
                      NameCase{"a\xFF", false}));

TEST(ProfileNameProblem, RefusesTheIndexSectionsNameInAnyCase) {
  for (const char* typed : {"Profile", "profile", " PROFILE "}) {
    EXPECT_EQ(ProfileNameProblem(typed),
              "Der Name „Profile“ ist für die Liste der Profile vergeben.")
        << typed;
  }
  EXPECT_EQ(ProfileNameProblem("Profiles"), "");
}

TEST(ProfileNameProblem, NamesTheCharacterTheFileCannotHold) {
  EXPECT_EQ(ProfileNameProblem("Łódź"),
            "Der Profilname enthält das Zeichen „Ł“, das die Profildatei nicht speichern kann.");
  // A UTF-8 file holds every character; what breaks a line or the format stays refused.
  EXPECT_EQ(ProfileNameProblem("Łódź ✓", FileEncoding::kUtf8), "");
  EXPECT_NE(ProfileNameProblem("Łódź\n", FileEncoding::kUtf8), "");
  EXPECT_NE(ProfileNameProblem("a]b", FileEncoding::kUtf8), "");
  EXPECT_NE(ProfileNameProblem("profile", FileEncoding::kUtf8), "");
}

TEST(ProfileFileEncoding, IsUtf8OnlyForAFileWithAByteOrderMark) {
  testing::TempProfileDir dir;
  testing::WriteFile(dir / "u.INI", "\xEF\xBB\xBF[A]\n");
  testing::WriteFile(dir / "w.INI", "[A]\n");
  EXPECT_EQ(ProfileFile("u.INI", dir.Path()).Encoding(), FileEncoding::kUtf8);
  EXPECT_EQ(ProfileFile("w.INI", dir.Path()).Encoding(), FileEncoding::kWindows1252);
  EXPECT_EQ(ProfileFile("gone.INI", dir.Path()).Encoding(), FileEncoding::kWindows1252);
}

// The comparison the dialog asks before it creates a profile is the file's own: two names are
// one exactly when a section written under one is found under the other, in a Windows-1252
// file and in a UTF-8 file alike.
TEST(SameNameInFile, AgreesWithTheFilesOwnMatching) {
  struct Pair {
    std::string a, b;
    bool same;
  } pairs[] = {{"Äpfel", "äpfel", true},
               {"Šolta", "šolta", true},
               {"Œuvre", "œuvre", true},
               {"Ÿsselmeer", "ÿsselmeer", true},
               {"Žabljak", "žabljak", true},
               {"default", "Default", true},
               {" Rhein\t", "rhein", true},
               {std::string(127, 'x') + "A", std::string(127, 'X') + "b", true},
               {"Strasse", "Straße", false},
               {"Äpfel", "Apfel", false},
               {"×", "÷", false},  // not a letter pair, though one row apart
               {"Rhein", "Rhein2", false}};
  const std::string bom = "\xEF\xBB\xBF";
  for (const Pair& p : pairs) {
    EXPECT_EQ(SameNameInFile(p.a, p.b), p.same) << p.a << " / " << p.b;
    EXPECT_EQ(IndexOfNameInFile({"x", "y", p.a}, p.b), p.same ? 2 : -1) << p.a;
    for (const std::string& start : {std::string(), bom}) {
      testing::TempProfileDir dir;
      testing::WriteFile(dir / "v.INI", start);
      ProfileFile file("v.INI", dir.Path());
      file.WriteValue(p.a, "Normal", "6,5");
      EXPECT_EQ(file.ReadValue(p.b, "Normal", "") == "6,5", p.same)
          << p.a << " / " << p.b << (start.empty() ? " (Windows-1252)" : " (UTF-8)");
    }
  }
}

TEST(IsIndexSectionName, IsTheIndexInTheFilesFolding) {
  for (const char* name : {"Profile", "profile", "PROFILE", " Profile\t"}) {
    EXPECT_TRUE(IsIndexSectionName(name)) << name;
  }
  for (const char* name : {"Profil", "Profiles", "Pröfile", ""}) {
    EXPECT_FALSE(IsIndexSectionName(name)) << name;
  }
}

}  // namespace
}  // namespace vantrosel
