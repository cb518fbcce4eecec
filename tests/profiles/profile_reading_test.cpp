// How the profile file is read: the rules of the Windows profile functions that real files
// depend on, flags, key lists and the two encodings.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/text.h"
#include "profiles/file_access.h"
#include "profiles/profile_file.h"
#include "tests/profiles/temp_profile_dir.h"

namespace vantrosel {
namespace {

using testing::TempProfileDir;
using testing::WriteFile;

using namespace std::string_literals;

// No row's file holds this text, so getting it back proves that nothing was found, while an empty
// result proves a key whose value is empty.
constexpr const char* kDefault = "<default>";

// One row is one file and one read from it. `file` goes to disk byte for byte, so umlauts appear
// there as Windows-1252 escapes, while `section`, `key` and `expected` are UTF-8 as callers pass
// them. `rule` also becomes the test's name, so no two rows may yield the same one.
struct ReadCase {
  const char* rule;
  std::string file;
  std::string section;
  std::string key;
  std::string expected;  // kDefault when the default must come back
};

class ReadingRule : public ::testing::TestWithParam<ReadCase> {};

// Every row gets a folder of its own, so no row can see another's file. The file object is const:
// reading must not need to change it.
TEST_P(ReadingRule, GivesTheValueTheWindowsProgramWouldRead) {
  const ReadCase& c = GetParam();
  TempProfileDir dir;
  WriteFile(dir / "v.INI", c.file);
  const ProfileFile file("v.INI", dir.Path());
  EXPECT_EQ(file.ReadValue(c.section, c.key, kDefault), c.expected) << c.rule;
}

// The two lengths lie on either side of the 127-character limit. `k127 + "yyy"` differs from
// `k200` from character 128 on, so the two match only if the file's name and the asked-for name
// are both cut to 127.
const std::string k200 = std::string(200, 'x');
const std::string k127 = std::string(127, 'x');

// Some literals are split on purpose: in "\xDFe" the "e" would count as a further hex digit, and
// in "\0" followed by "2" the digit would join the octal escape. The `s` suffix keeps the NUL
// bytes, at which a plain C string would end. Rows with equal names pin down that the first match
// decides: with [A] x=1 and then [A] k=2, asking for k gives the default, as the search does not
// go on to the second section.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadingRule,
    ::testing::Values(
        ReadCase{"plain key", "[Rhein]\r\nNormal=6,5\r\n", "Rhein", "Normal", "6,5"},
        ReadCase{"empty value is not the default", "[A]\r\nMin=\r\n", "A", "Min", ""},
        ReadCase{"section name in other case", "[rhein]\nk=1\n", "RHEIN", "k", "1"},
        ReadCase{"key name in other case", "[A]\nNORMAL=1\n", "A", "normal", "1"},
        ReadCase{"umlauts of Windows-1252 match in either case", "[\xD6hringen]\nk=1\n", "öHRINGEN",
                 "k", "1"},
        ReadCase{"letters beyond Latin-1 match in either case", "[\x8A\x9F]\nk=1\n", "šÿ", "k",
                 "1"},
        ReadCase{"sharp s has no capital to match",
                 "[Stra\xDF"
                 "e]\nk=1\n",
                 "STRASSE", "k", kDefault},
        ReadCase{"blanks inside the brackets", "[ \tRhein  ]\nk=1\n", "Rhein", "k", "1"},
        ReadCase{"blanks before the bracket", "  [Rhein]\nk=1\n", "Rhein", "k", "1"},
        ReadCase{"text after the bracket", "[Rhein] old\nk=1\n", "Rhein", "k", "1"},
        ReadCase{"blanks around key and value", "[A]\n \tVon wo \t=  716,5 \t\n", "A", "Von wo",
                 "716,5"},
        ReadCase{"blanks around the asked-for names", "[A]\nk=1\n", " A\t", " k ", "1"},
        ReadCase{"value keeps inner equals signs", "[A]\nk=a=b\n", "A", "k", "a=b"},
        ReadCase{"first of two equal keys", "[A]\nk=1\nK=2\n", "A", "k", "1"},
        ReadCase{"first of two equal sections", "[A]\nk=1\n[a]\nk=2\n", "A", "k", "1"},
        ReadCase{"a key only in the second equal section", "[A]\nx=1\n[A]\nk=2\n", "A", "k",
                 kDefault},
        ReadCase{"line without equals sign is no key", "[A]\nk\nk=3\n", "A", "k", "3"},
        ReadCase{"comment line", "[A]\n;k=1\n", "A", "k", kDefault},
        ReadCase{"comment line after blanks", "[A]\n  ;k=1\n", "A", "k", kDefault},
        ReadCase{"key before the first section belongs to none", "k=1\n[A]\nx=2\n", "A", "k",
                 kDefault},
        ReadCase{"key of the next section", "[A]\nx=1\n[B]\nk=2\n", "A", "k", kDefault},
        ReadCase{"bracket inside a value starts no section", "[A]\nx=[B]\nk=2\n", "A", "k", "2"},
        ReadCase{"LF line ends", "[A]\nx=1\nk=2\n", "A", "k", "2"},
        ReadCase{"CR line ends", "[A]\rx=1\rk=2\r", "A", "k", "2"},
        ReadCase{"mixed line ends", "[B]\r\ny=0\r[A]\nx=1\r\nk=2", "A", "k", "2"},
        ReadCase{"no line end at the end", "[A]\nk=2", "A", "k", "2"},
        ReadCase{"NUL bytes are ignored",
                 "[R\0hein]\n\0\0\nk=1\0"
                 "2\n"s,
                 "Rhein", "k", "12"},
        ReadCase{"0xFF is a letter", "[A]\n\xFFk=\xFF\n", "A", "\xC3\xBFk", "\xC3\xBF"},
        ReadCase{"undefined bytes read as control characters", "[A]\nk=\x81\x9D\n", "A", "k",
                 "\xC2\x81\xC2\x9D"},
        ReadCase{"Windows-1252 high range", "[A]\nk=\x80\x84\x93\x94\n", "A", "k", "€„“”"},
        ReadCase{"value cut to 255 characters", "[A]\nk=" + std::string(300, '\xE4') + "\n", "A",
                 "k",
                 [] {
                   std::string s;
                   // "ä" is one byte in the file but two in UTF-8, so it cannot be repeated as a
                   // single char. The 255 characters expected here are 510 bytes, which shows that
                   // the limit counts characters.
                   for (int i = 0; i < 255; ++i) s += "ä";
                   return s;
                 }()},
        ReadCase{"section name counts to 127 characters", "[" + k200 + "]\nk=1\n", k127 + "yyy",
                 "k", "1"},
        ReadCase{"key name counts to 127 characters", "[A]\n" + k200 + "=1\n", "A", k127 + "yyy",
                 "1"},
        ReadCase{"no section of that name", "[A]\nk=1\n", "B", "k", kDefault},
        ReadCase{"an empty section name finds nothing", "[]\nk=1\n", "", "k", kDefault},
        ReadCase{"an empty file", "", "A", "k", kDefault}),
    [](const auto& row) { return testing::SentenceName(row.param.rule); });

TEST(ProfileFileReading, AMissingFileOrDirectoryGivesTheDefault) {
  TempProfileDir dir;
  EXPECT_EQ(ProfileFile("v.INI", dir.Path()).ReadValue("A", "k", "5"), "5");
  // Here the whole path is in the name and the directory argument is empty; the folder "no" does
  // not exist, so even the parent is missing.
  EXPECT_EQ(ProfileFile((dir / "no/v.INI").string(), "").ReadValue("A", "k", "5"), "5");
  EXPECT_EQ(dir.Listing(), "") << "reading creates nothing";
}

TEST(ProfileFileReading, ADefaultComesBackCutTo255CharactersToo) {
  TempProfileDir dir;
  std::string umlauts;
  for (int i = 0; i < 300; ++i) umlauts += "ü";
  // Each "ü" takes two bytes, so 510 bytes are exactly 255 characters. A cut at 255 bytes would
  // split the 128th "ü" in half.
  const std::string cut = umlauts.substr(0, 2 * 255);
  EXPECT_EQ(ProfileFile("v.INI", dir.Path()).ReadValue("A", "k", umlauts), cut) << "no file";
  WriteFile(dir / "v.INI", "[A]\nk=1\n");
  const ProfileFile file("v.INI", dir.Path());
  EXPECT_EQ(file.ReadValue("B", "k", umlauts), cut) << "no section";
  EXPECT_EQ(file.ReadValue("A", "j", umlauts), cut) << "no key";
}

// The path exists but cannot be read as a file. The reader gets the default just as for a missing
// file, with no exception.
TEST(ProfileFileReading, ADirectoryInTheFilesPlaceGivesTheDefault) {
  TempProfileDir dir;
  std::filesystem::create_directory(dir / "v.INI");
  EXPECT_EQ(ProfileFile("v.INI", dir.Path()).ReadValue("A", "k", "5"), "5");
}

// The pair of results tells three outcomes apart: true/true is a number other than zero,
// false/false is zero, and false/true means the text was no valid number and the default came
// through. With a single default, a refused text could not be told from a real 0 or 1.
struct FlagCase {
  std::string value;  // the value line's text; "<none>" for no key at all
  bool whenDefaultFalse;
  bool whenDefaultTrue;
};

class ReadFlagValue : public ::testing::TestWithParam<FlagCase> {};

TEST_P(ReadFlagValue, ReadsAWholeNumberOrGivesTheDefault) {
  const FlagCase& c = GetParam();
  TempProfileDir dir;
  WriteFile(dir / "v.INI", c.value == "<none>" ? "[A]\n" : "[A]\nJetzt=" + c.value + "\n");
  const ProfileFile file("v.INI", dir.Path());
  EXPECT_EQ(file.ReadFlag("A", "Jetzt", false), c.whenDefaultFalse) << "'" << c.value << "'";
  EXPECT_EQ(file.ReadFlag("A", "Jetzt", true), c.whenDefaultTrue) << "'" << c.value << "'";
}

// The limits are those of 32 bits, with a difference between the notations: decimal ends at
// 2147483647, so 2147483648 gives the default, while hexadecimal may use all 32 bits, so $FFFFFFFF
// counts and $100000000, which needs 33, does not. The whole text must be the number: "1x", "1 2"
// and "1,0" are refused rather than read as 1, and so is a bare prefix or sign.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadFlagValue,
    ::testing::Values(
        FlagCase{"1", true, true}, FlagCase{"-1", true, true}, FlagCase{"+7", true, true},
        FlagCase{"0x1", true, true}, FlagCase{"0X1f", true, true}, FlagCase{"$1", true, true},
        FlagCase{"-$1", true, true}, FlagCase{"  1", true, true}, FlagCase{"0", false, false},
        FlagCase{"-0", false, false}, FlagCase{"0x0", false, false}, FlagCase{"$0", false, false},
        FlagCase{"000", false, false}, FlagCase{"2147483647", true, true},
        FlagCase{"-2147483648", true, true}, FlagCase{"$FFFFFFFF", true, true},
        FlagCase{"2147483648", false, true}, FlagCase{"$100000000", false, true},
        FlagCase{"yes", false, true}, FlagCase{"", false, true}, FlagCase{"1x", false, true},
        FlagCase{"1 2", false, true}, FlagCase{"0x", false, true}, FlagCase{"$", false, true},
        FlagCase{"-", false, true}, FlagCase{"1,0", false, true}, FlagCase{"<none>", false, true}));

// The list is added to what the vector already holds, so a caller who wants only this section's
// keys must pass an empty one.
TEST(ProfileFileListKeys, AppendsEveryKeyInFileOrderWithItsCase) {
  TempProfileDir dir;
  // The sections before and after hold keys of their own, which must not leak into the list. The
  // comment line, the line without an equals sign and the blank line are passed over without
  // ending the section.
  WriteFile(dir / "v.INI",
            "[A]\nx=1\n[profile]\nDefault=1\n;Old=1\n  rhein = 1\nnoequals\n\nM\xFChle=1\n"
            "RHEIN=2\n[B]\ny=1\n");
  std::vector<std::string> names{"already"};
  ProfileFile("v.INI", dir.Path()).ListKeys("Profile", names);
  // The second "rhein" can never be read, so it is listed once.
  EXPECT_EQ(names, (std::vector<std::string>{"already", "Default", "rhein", "Mühle"}));
}

TEST(ProfileFileListKeys, AppendsNothingForAMissingFileOrSection) {
  TempProfileDir dir;
  std::vector<std::string> names{"kept"};
  // The first call meets no file at all, the second a file that lacks the section. Neither may
  // clear the vector.
  ProfileFile("v.INI", dir.Path()).ListKeys("Profile", names);
  WriteFile(dir / "v.INI", "[A]\nx=1\n");
  ProfileFile("v.INI", dir.Path()).ListKeys("Profile", names);
  EXPECT_EQ(names, std::vector<std::string>{"kept"});
}

// The 2000 names come to 34890 characters even without separators, over four times 8192, so a list
// cut at such a size would miss the later ones.
TEST(ProfileFileListKeys, ListsFarMoreNamesThanAn8192ByteBufferHolds) {
  TempProfileDir dir;
  std::string file = "[Profile]\r\n";
  std::vector<std::string> expected;
  for (int i = 0; i < 2000; ++i) {
    expected.push_back("Profil Nummer " + std::to_string(i));
    file += expected.back() + "=1\r\n";
  }
  WriteFile(dir / "v.INI", file);
  std::vector<std::string> names;
  ProfileFile("v.INI", dir.Path()).ListKeys("Profile", names);
  EXPECT_EQ(names, expected);
}

TEST(ProfileFileListKeys, CutsNamesTo127Characters) {
  TempProfileDir dir;
  // The names are 200 bytes in the file, and the 127 characters kept are 254 bytes of UTF-8. A
  // limit counted in UTF-8 bytes would stop in the middle of the 64th "é".
  WriteFile(dir / "v.INI", "[A]\n" + std::string(200, '\xE9') + "=1\n");
  std::vector<std::string> names;
  ProfileFile("v.INI", dir.Path()).ListKeys("A", names);
  std::string expected;
  for (int i = 0; i < 127; ++i) expected += "é";
  EXPECT_EQ(names, std::vector<std::string>{expected});
}

// A file as the Windows program leaves it: CR LF line ends and Windows-1252 umlauts.
const std::string kOriginalFile =
    "[Profile]\r\n"
    "Default=1\r\n"
    "W\xF6rth=1\r\n"
    "M\xFCllheim=1\r\n"
    "\r\n"
    "[W\xF6rth]\r\n"
    "Normal=6,5\r\n"
    "Min=3\r\n"
    "Max=7\r\n"
    "Von wo=362,8\r\n"
    "Offset=10\r\n"
    "Vorgabezeit=14:30\r\n"
    "Von Zeit=12:15\r\n"
    "Jetzt=0\r\n"
    "Fest=1\r\n"
    "Datum=Donnerstag, 12. M\xE4rz 1998\r\n"
    "Zeit=14:42\r\n";

TEST(ProfileFileOriginalFile, ReadsNamesAndValuesWithTheirUmlauts) {
  TempProfileDir dir;
  WriteFile(dir / "VELMORA.INI", kOriginalFile);
  const ProfileFile file("VELMORA.INI", dir.Path());
  std::vector<std::string> names;
  file.ListKeys("Profile", names);
  EXPECT_EQ(names, (std::vector<std::string>{"Default", "Wörth", "Müllheim"}));
  EXPECT_EQ(file.ReadValue("WÖRTH", "Datum", ""), "Donnerstag, 12. März 1998");
  EXPECT_EQ(file.ReadValue("wörth", "von wo", ""), "362,8");
  // Each flag is asked for with the default opposite to its stored value, so a read that missed
  // the key would fail the test.
  EXPECT_FALSE(file.ReadFlag("Wörth", "Jetzt", true));
  EXPECT_TRUE(file.ReadFlag("Wörth", "Fest", false));
  // Müllheim stands in the index but has no section. Listing does not check for one, and reading
  // its values simply gives the defaults.
  EXPECT_EQ(file.ReadValue("Müllheim", "Normal", "5"), "5");
}

TEST(ProfileFileOriginalFile, AWriteChangesOnlyItsLineAndKeepsTheEncoding) {
  TempProfileDir dir;
  WriteFile(dir / "VELMORA.INI", kOriginalFile);
  ProfileFile file("VELMORA.INI", dir.Path());
  file.WriteValue("wörth", "datum", "Montag, 2. Mai 2005 – früh");
  // The whole file is compared, so a lost blank line, a changed line end or a re-encoded umlaut
  // elsewhere would show. The write asks for "datum" in "wörth", yet the file keeps its own
  // spelling "Datum" and the line stays in its place.
  std::string expected = kOriginalFile;
  const std::string oldLine = "Datum=Donnerstag, 12. M\xE4rz 1998\r\n";
  expected.replace(expected.find(oldLine), oldLine.size(),
                   "Datum=Montag, 2. Mai 2005 \x96 fr\xFCh\r\n");
  EXPECT_EQ(testing::ReadFile(dir / "VELMORA.INI"), expected);
}

TEST(ProfileFileUtf8File, IsReadAndWrittenAsUtf8) {
  TempProfileDir dir;
  const std::string bom = "\xEF\xBB\xBF";
  // "Ł" and "ź" do not exist in Windows-1252, so the text survives only if the mark is heeded. The
  // file has bare LF ends, and the line added below must take LF too, not CR LF.
  WriteFile(dir / "v.INI", bom + "[Wörth]\nOrt=Łódź\n");
  ProfileFile file("v.INI", dir.Path());
  EXPECT_EQ(file.ReadValue("WÖRTH", "Ort", ""), "Łódź");
  file.WriteValue("Wörth", "Fluss", "Oder – Odra");
  EXPECT_EQ(testing::ReadFile(dir / "v.INI"), bom + "[Wörth]\nOrt=Łódź\nFluss=Oder – Odra\n");
}

// UTF-8 text as Windows Notepad saves "Unicode": the mark FF FE, then UTF-16 LE.
std::string Utf16Le(std::string_view utf8, bool mark = true) {
  // Without the mark the result can be appended to text that already begins with one.
  std::string bytes = mark ? "\xFF\xFE" : "";
  // Low byte first: "Ł", U+0141, becomes 41 01. Only values up to 0xFFFF fit, so larger ones must
  // be split before they come here.
  const auto unit = [&](char32_t u) {
    bytes += static_cast<char>(u & 0xFF);
    bytes += static_cast<char>(u >> 8);
  };
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Character c = DecodeUtf8At(utf8, i);
    // Characters beyond 0xFFFF take two units. For "🛶", U+1F6F6, the rest after subtracting
    // 0x10000 is 0xF6F6; its upper bits give 0xD83D and its lower ten bits 0xDEF6.
    if (c.code >= 0x10000) {
      unit(0xD800 + ((c.code - 0x10000) >> 10));
      unit(0xDC00 + ((c.code - 0x10000) & 0x3FF));
    } else {
      unit(c.code);
    }
    i += c.length;
  }
  return bytes;
}

TEST(ProfileFileUtf16File, IsReadAndKeptAsUtf16WithItsMarkAndCrLf) {
  TempProfileDir dir;
  const std::string before = "[Profile]\r\nDefault=1\r\nWörth=1\r\n\r\n[Wörth]\r\nNormal=4,5\r\n";
  WriteFile(dir / "v.INI", Utf16Le(before));
  ProfileFile file("v.INI", dir.Path());
  std::vector<std::string> names;
  EXPECT_TRUE(file.TryListKeys("Profile", names));
  EXPECT_EQ(names, (std::vector<std::string>{"Default", "Wörth"}));
  EXPECT_EQ(file.ReadValue("WÖRTH", "Normal", ""), "4,5");
  // It holds every character, those beyond the first 65 536 too.
  EXPECT_EQ(file.Encoding(), FileEncoding::kUtf8);
  file.Edit([](ProfileEdit& edit) {
    edit.WriteValue("Wörth", "Ort", "Łódź 🛶");
    edit.WriteValue("Profile", "Ω", "1");
    edit.WriteValue("Ω", "Normal", "3");
  });
  // The new key joins the end of its section, ahead of the blank line that parts it from the next;
  // the new section goes to the end of the file after a blank line of its own.
  EXPECT_EQ(testing::ReadFile(dir / "v.INI"),
            Utf16Le("[Profile]\r\nDefault=1\r\nWörth=1\r\nΩ=1\r\n\r\n[Wörth]\r\nNormal=4,5\r\n"
                    "Ort=Łódź 🛶\r\n\r\n[Ω]\r\nNormal=3\r\n"));
  EXPECT_EQ(file.ReadValue("wörth", "ort", ""), "Łódź 🛶");
  // A new file is no UTF-16 one.
  ProfileFile fresh("new.INI", dir.Path());
  fresh.WriteValue("A", "k", "1");
  // A new file gets CR LF line ends but no mark.
  EXPECT_EQ(testing::ReadFile(dir / "new.INI"), "[A]\r\nk=1\r\n");
}

// Forms the reading rules cannot take apart: reading them as bytes would list nothing, and
// the next save would bury the profiles under text nobody can read.
TEST(ProfileFileUnknownForm, IsReportedAsUnreadableAndNeverWritten) {
  const std::string text = "[Profile]\r\nDefault=1\r\nRhein=1\r\n";
  std::string utf16be = "\xFE\xFF";
  // The text is plain ASCII, so zero bytes are all it takes to widen each character. The braces
  // build a string from the listed chars; parentheses would mean a count and a fill character.
  for (const char c : text) utf16be += std::string{'\0', c};
  // This mark begins with FF FE, the very mark of UTF-16 LE, so those two bytes alone do not
  // settle the form. The length is given because the literal's NULs would otherwise end it.
  std::string utf32le = std::string("\xFF\xFE\0\0", 4);
  for (const char c : text) utf32le += std::string{c, '\0', '\0', '\0'};
  std::string utf32be = std::string("\0\0\xFE\xFF", 4);
  for (const char c : text) utf32be += std::string{'\0', '\0', '\0', c};
  // Several rows are damaged only in one spot: one byte too many, a high surrogate at the very
  // end, or a low one between sound lines. In "two UTF-16 marks" the UTF-8 mark is converted along
  // with the text and so becomes a second FF FE.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"UTF-16 BE", utf16be},
      {"UTF-32 LE", utf32le},
      {"UTF-32 BE", utf32be},
      {"two UTF-8 marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + text},
      // Written back without its NUL, the file would begin with a UTF-16 BE mark.
      {"a mark behind a NUL byte", std::string("\0\xFE\xFF", 3) + text},
      {"two UTF-16 marks", Utf16Le("\xEF\xBB\xBF" + text)},
      {"a UTF-8 mark before UTF-16 LE", "\xEF\xBB\xBF" + Utf16Le(text)},
      {"a UTF-8 mark before UTF-16 BE", "\xEF\xBB\xBF" + utf16be},
      {"UTF-16 LE of an odd length", Utf16Le(text) + "x"},
      {"UTF-16 LE with an unpaired surrogate", Utf16Le(text) + std::string("\x00\xD8", 2)},
      {"UTF-16 LE with a lone low surrogate",
       Utf16Le("[A]\r\n") + std::string("\x00\xDC", 2) + Utf16Le(text, false)},
  };
  for (const auto& c : cases) {
    TempProfileDir dir;
    WriteFile(dir / "v.INI", c.bytes);
    ProfileFile file("v.INI", dir.Path());
    std::vector<std::string> names;
    EXPECT_FALSE(file.TryListKeys("Profile", names)) << c.what;
    // A failed listing leaves the vector as it was, with no names from the part that could still
    // be read.
    EXPECT_TRUE(names.empty()) << c.what;
    EXPECT_EQ(testing::ErrorOf([&] { file.WriteValue("Profile", "Lahn", "1"); }),
              "Kann nicht nach v.INI schreiben\nDie Datei lässt sich nicht lesen.")
        << c.what;
    // The refusal must come before anything is written: the damaged file stays byte for byte, so
    // its contents can still be recovered by other means.
    EXPECT_EQ(testing::ReadFile(dir / "v.INI"), c.bytes) << c.what;
  }
}

// A damaged file of gigabytes (a sparse one here) would hold up the start for minutes or end
// the program for want of memory: beyond the largest profile file it counts as unreadable.
TEST(ProfileFileTooLarge, IsReportedAsUnreadableAndNeverWritten) {
  const std::string text = "[Profile]\r\nDefault=1\r\nRhein=1\r\n";
  // One size lies a single byte over the limit to fix where it is, the other is 60 GiB. The shift
  // is done in `std::uintmax_t` because the result does not fit in 32 bits.
  for (const std::uintmax_t size :
       {std::uintmax_t{kLargestProfileFile} + 1, std::uintmax_t{60} << 30}) {
    SCOPED_TRACE(size);
    TempProfileDir dir;
    WriteFile(dir / "v.INI", text);
    std::error_code failed;
    // Growing the file leaves the valid text at its start and fills the rest with zeros, so the
    // beginning alone looks like a good profile file. With the error code a file system that
    // cannot do this skips the test instead of failing it.
    std::filesystem::resize_file(dir / "v.INI", size, failed);
    if (failed) GTEST_SKIP() << "no sparse file of " << size << " bytes here: " << failed.message();
    ProfileFile file("v.INI", dir.Path());
    std::vector<std::string> names;
    EXPECT_FALSE(file.TryListKeys("Profile", names));
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(testing::ErrorOf([&] { file.WriteValue("Profile", "Lahn", "1"); }),
              "Kann nicht nach v.INI schreiben\nDie Datei lässt sich nicht lesen.");
    // Only the size is compared, since reading the contents back would load up to 60 GiB into
    // memory.
    EXPECT_EQ(std::filesystem::file_size(dir / "v.INI"), size);
  }
}

}  // namespace
}  // namespace vantrosel
