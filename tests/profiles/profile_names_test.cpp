// Profile names: the form the file keeps, which names cannot be kept, and that every name
// allowed reads back under the same name as section and as index key.

#include <string>

#include <gtest/gtest.h>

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
  test::TempProfileDir dir;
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
}

}  // namespace
}  // namespace vantrosel
