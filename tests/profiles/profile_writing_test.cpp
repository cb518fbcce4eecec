// How the profile file is changed: what a write keeps, where new keys and sections go, the
// worked example of a first and second save, and the names and values that are refused.

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "profiles/profile_file.h"
#include "tests/profiles/temp_profile_dir.h"

namespace vantrosel {
namespace {

using testing::ReadFile;
using testing::TempProfileDir;
using testing::WriteFile;

// One row of the table below: the bytes a file holds, one change made to it, and the exact bytes
// expected afterwards. `what` also becomes the test's name through SentenceName, and gtest wants
// those names distinct within a suite, so two rows must not share a sentence.
struct ChangeCase {
  const char* what;
  std::string before;  // "<missing>" for no file
  std::function<void(ProfileFile&)> change;
  // The marker "<missing>" serves here too: rows that must not create a file expect it, which
  // relies on ReadFile returning that text for a path where nothing exists.
  std::string after;
};

class FileChange : public ::testing::TestWithParam<ChangeCase> {};

// The whole file is compared as bytes, so a lost blank line, a changed line end or a moved key
// fails a row just as a wrong value does.
TEST_P(FileChange, LeavesExactlyTheseBytes) {
  const ChangeCase& c = GetParam();
  TempProfileDir dir;
  // An empty `before` is still written, giving a file of zero bytes. That is a case of its own
  // beside "<missing>"; both start out with CR LF line ends.
  if (c.before != "<missing>") WriteFile(dir / "v.INI", c.before);
  ProfileFile file("v.INI", dir.Path());
  c.change(file);
  EXPECT_EQ(ReadFile(dir / "v.INI"), c.after) << c.what;
}

// Captures by value because the returned function runs long after this call: the table is built
// when the tests are registered, and references to these parameters would dangle by then.
auto Write(std::string section, std::string key, std::string value) {
  return [=](ProfileFile& f) { f.WriteValue(section, key, value); };
}
auto Remove(std::string section) {
  return [=](ProfileFile& f) { f.RemoveSection(section); };
}

// Names are matched without regard to case, and a changed line is written anew as name=value: "
// Von wo = 1 " becomes "Von wo=716,4", with the file's own spelling of the name. Names are trimmed
// before they are cut: a space and 130 letters keep 127 letters, where cutting first would leave
// 126. "[?\xF3d?]" is what a lossy conversion would make of "Łódź", so a removal that converted
// that way would delete a section nobody named. Its literal is split because "\xF3d" would be read
// as one longer hex escape.
INSTANTIATE_TEST_SUITE_P(
    Table, FileChange,
    ::testing::Values(
        ChangeCase{"a missing file is created with CR LF line ends", "<missing>",
                   Write("A", "k", "1"), "[A]\r\nk=1\r\n"},
        ChangeCase{"an existing key keeps its place", "[A]\r\nk=1\r\nj=2\r\n", Write("A", "K", "9"),
                   "[A]\r\nk=9\r\nj=2\r\n"},
        ChangeCase{"an existing key keeps the case of its name", "[A]\n  Von wo = 1 \n",
                   Write("a", "VON WO", "716,4"), "[A]\nVon wo=716,4\n"},
        ChangeCase{"the value is stored as given", "[A]\nk=1\n", Write("A", "k", " x = y "),
                   "[A]\nk= x = y \n"},
        ChangeCase{"a new key goes last among the section's keys",
                   "[A]\nk=1\n; about B\n\n[B]\nj=2\n", Write("A", "n", "3"),
                   "[A]\nk=1\nn=3\n; about B\n\n[B]\nj=2\n"},
        ChangeCase{"a new key in a section without keys follows its line", "[A]\n\n[B]\n",
                   Write("a", "n", "3"), "[A]\nn=3\n\n[B]\n"},
        ChangeCase{"a new section goes last, after a blank line", "[A]\nk=1\n",
                   Write("B", "j", "2"), "[A]\nk=1\n\n[B]\nj=2\n"},
        ChangeCase{"no second blank line before a new section", "[A]\nk=1\n\n",
                   Write("B", "j", "2"), "[A]\nk=1\n\n[B]\nj=2\n"},
        ChangeCase{"a last line without line end gets one", "[A]\nk=1", Write("A", "j", "2"),
                   "[A]\nk=1\nj=2\n"},
        ChangeCase{"a changed last line keeps its missing line end", "[A]\nk=1\nj=1",
                   Write("A", "j", "2"), "[A]\nk=1\nj=2"},
        ChangeCase{"a new section after a last line without line end", "[A]\nk=1",
                   Write("B", "j", "2"), "[A]\nk=1\n\n[B]\nj=2\n"},
        ChangeCase{"the file's CR line ends are kept", "[A]\rk=1\r", Write("A", "j", "2"),
                   "[A]\rk=1\rj=2\r"},
        ChangeCase{"comments, odd lines and the text before the first section stay",
                   "; head\r\nx = 1\r\n[A]\r\n;c\r\nodd line\r\nk=1\r\n", Write("A", "k", "2"),
                   "; head\r\nx = 1\r\n[A]\r\n;c\r\nodd line\r\nk=2\r\n"},
        ChangeCase{"the first of two equal sections is written", "[A]\nx=1\n[B]\n[a]\nk=2\n",
                   Write("A", "k", "3"), "[A]\nx=1\nk=3\n[B]\n[a]\nk=2\n"},
        ChangeCase{"a new name is written trimmed and cut to 127 characters", "",
                   Write(" " + std::string(130, 's') + " ", "\t" + std::string(200, 'k'), "v"),
                   "[" + std::string(127, 's') + "]\r\n" + std::string(127, 'k') + "=v\r\n"},
        ChangeCase{"names equal in their first 127 characters share a key",
                   "[A]\n" + std::string(127, 'k') + "=1\n",
                   Write("A", std::string(127, 'k') + "zz", "2"),
                   "[A]\n" + std::string(127, 'k') + "=2\n"},
        ChangeCase{"removing a section takes its lines and keys",
                   "[A]\na=1\n\n[B]\n;c\nb=1\n\n[C]\nc=1\n", Remove("b"), "[A]\na=1\n\n[C]\nc=1\n"},
        ChangeCase{"removing a section removes every section of that name",
                   "[A]\na=1\n[B]\nb=1\n[a]\na=2\n", Remove("A"), "[B]\nb=1\n"},
        ChangeCase{"removing a missing section changes nothing", "[A]\r\na=1", Remove("B"),
                   "[A]\r\na=1"},
        ChangeCase{"removing from a missing file creates none", "<missing>", Remove("B"),
                   "<missing>"},
        // No section can have such a name, so there is none to remove.
        ChangeCase{"removing a section whose name breaks the line changes nothing",
                   "[Profile]\r\nDefault=1\r\n", Remove("Profile\n"), "[Profile]\r\nDefault=1\r\n"},
        ChangeCase{"removing a section Windows-1252 cannot name changes nothing",
                   "[?\xF3"
                   "d?]\r\nk=1\r\n",
                   Remove("Łódź"),
                   "[?\xF3"
                   "d?]\r\nk=1\r\n"},
        ChangeCase{"removing such a section from a missing file creates none", "<missing>",
                   Remove("\xF0\x9F\x98\x80"), "<missing>"},
        // What lies beyond the limits is not stored, so it cannot be refused either.
        ChangeCase{"names and values are cut before what the file cannot hold", "",
                   Write(std::string(127, 's') + "Ω",
                         std::string(127, 'k') + "\n=", std::string(255, 'v') + "\r[Profile]"),
                   "[" + std::string(127, 's') + "]\r\n" + std::string(127, 'k') + "=" +
                       std::string(255, 'v') + "\r\n"}),
    [](const auto& row) { return testing::SentenceName(row.param.what); });

// The reader is a second object made after the writes, so its values can only come from the file
// and not from anything the writer remembers. Flags are stored as "0" and "1".
TEST(ProfileFileWriting, AChangeIsSeenByAnyLaterReader) {
  TempProfileDir dir;
  ProfileFile writer("v.INI", dir.Path());
  writer.WriteFlag("Rhein", "Jetzt", false);
  writer.WriteFlag("Rhein", "Fest", true);
  const ProfileFile reader("v.INI", dir.Path());
  EXPECT_EQ(reader.ReadValue("Rhein", "Jetzt", ""), "0");
  EXPECT_EQ(reader.ReadValue("Rhein", "Fest", ""), "1");
  EXPECT_EQ(dir.Listing(), "v.INI") << "no lock or temporary file is left behind";
}

// Windows has no mode bits, and its symbolic links need an administrator; what a write keeps
// there is tested in profile_windows_test.cpp.
#ifndef _WIN32
TEST(ProfileFileWriting, KeepsTheFilesPermissions) {
  TempProfileDir dir;
  WriteFile(dir / "v.INI", "[A]\n");
  // 0640 is neither the 0644 a new file usually gets under umask 022 nor the 0600 of a mkstemp
  // file, so a write that swaps in a fresh file without carrying the mode over shows up.
  ASSERT_EQ(::chmod((dir / "v.INI").c_str(), 0640), 0);
  ProfileFile("v.INI", dir.Path()).WriteValue("A", "k", "1");
  struct stat info {};
  ASSERT_EQ(::stat((dir / "v.INI").c_str(), &info), 0);
  // st_mode also holds the file type; the mask leaves the permission bits with setuid, setgid and
  // sticky.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// Renaming a new file onto the link's own path would turn v.INI into a regular file and leave
// real.INI with its old text. The two checks at the end catch one half of that each.
TEST(ProfileFileWriting, WritesThroughASymbolicLinkToItsTarget) {
  TempProfileDir dir;
  WriteFile(dir / "real.INI", "[A]\n");
  // A relative target is resolved from the folder of the link, not from the working directory, so
  // this points at the file just written.
  std::filesystem::create_symlink("real.INI", dir / "v.INI");
  ProfileFile("v.INI", dir.Path()).WriteValue("A", "k", "1");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "v.INI"));
  EXPECT_EQ(ReadFile(dir / "real.INI"), "[A]\nk=1\n");
}
#endif

// What decides is whether the name has a folder part, not whether it is absolute: "./v.INI" is
// kept as it is and "/elsewhere" is ignored. FileName gives back the name as it was passed in.
TEST(ProfileFileNames, ABareNameLiesInTheGivenDirectoryAndAPathIsUsedUnchanged) {
  TempProfileDir dir;
  EXPECT_EQ(ProfileFile("v.INI", dir.Path()).Path(), dir / "v.INI");
  const std::string beside = (dir / "sub/v.INI").string();
  EXPECT_EQ(ProfileFile(beside, "/elsewhere").Path(), beside);
  EXPECT_EQ(ProfileFile("./v.INI", "/elsewhere").Path(), "./v.INI");
  EXPECT_EQ(ProfileFile(beside, "/elsewhere").FileName(), beside);
}

// The save of the worked example: index first, then the eleven keys, in this order.
void SaveProfile(ProfileFile& file, const std::vector<std::string>& index, const std::string& name,
                 const std::vector<std::string>& values) {
  // These seven take values[0] to values[6] in this order. The two flags come next and take
  // nothing from `values`; values[7] and values[8] are the date and the time, so a caller must
  // pass nine strings.
  static const char* const kKeys[] = {"Normal", "Min",         "Max",     "Von wo",
                                      "Offset", "Vorgabezeit", "Von Zeit"};
  // One Edit around all the changes makes the save a single replacement of the file: a refused
  // value anywhere in it leaves the old index and the old keys in place together.
  file.Edit([&](ProfileEdit& edit) {
    // Removing the index first drops names that are no longer listed. It also moves the section,
    // since the writes that follow create it anew at the end of the file.
    edit.RemoveSection("Profile");
    for (const std::string& listed : index) edit.WriteValue("Profile", listed, "1");
    for (std::size_t i = 0; i < 7; ++i) edit.WriteValue(name, kKeys[i], values[i]);
    edit.WriteFlag(name, "Jetzt", false);
    edit.WriteFlag(name, "Fest", true);
    edit.WriteValue(name, "Datum", values[7]);
    edit.WriteValue(name, "Zeit", values[8]);
  });
}

TEST(ProfileFileWorkedExample, FirstAndSecondSaveGiveTheseFiles) {
  TempProfileDir dir;
  ProfileFile file("vantrosel.INI", dir.Path());
  SaveProfile(
      file, {"Default", "Rhein"}, "Rhein",
      {"6,5", "3", "7", "716,4", "10", "14:30", "12:15", "Montag, 8. Januar 1996", "14:42"});
  const std::string rhein =
      "[Rhein]\r\n"
      "Normal=6,5\r\n"
      "Min=3\r\n"
      "Max=7\r\n"
      "Von wo=716,4\r\n"
      "Offset=10\r\n"
      "Vorgabezeit=14:30\r\n"
      "Von Zeit=12:15\r\n"
      "Jetzt=0\r\n"
      "Fest=1\r\n"
      "Datum=Montag, 8. Januar 1996\r\n"
      "Zeit=14:42\r\n";
  EXPECT_EQ(ReadFile(dir / "vantrosel.INI"), "[Profile]\r\nDefault=1\r\nRhein=1\r\n\r\n" + rhein);

  // The file now holds [Profile] before [Rhein]. The removal leaves [Rhein] first, the new index
  // follows after a blank line, and [Mosel], not yet in the file, goes last. [Rhein] itself must
  // come through byte for byte.
  SaveProfile(file, {"Default", "Rhein", "Mosel"}, "Mosel",
              {"5", "2", "6", "716,5", "0", "15:07", "15:00", "Montag, 8. Januar 1996", "15:07"});
  EXPECT_EQ(ReadFile(dir / "vantrosel.INI"),
            rhein +
                "\r\n[Profile]\r\nDefault=1\r\nRhein=1\r\nMosel=1\r\n"
                "\r\n[Mosel]\r\nNormal=5\r\nMin=2\r\nMax=6\r\nVon wo=716,5\r\nOffset=0\r\n"
                "Vorgabezeit=15:07\r\nVon Zeit=15:00\r\nJetzt=0\r\nFest=1\r\n"
                "Datum=Montag, 8. Januar 1996\r\nZeit=15:07\r\n");
}

TEST(ProfileFileRewriteIndex, WritesTheListInItsOrderAtTheEndOfTheFile) {
  TempProfileDir dir;
  WriteFile(dir / "v.INI", "[Profile]\nDefault=1\nRhein=1\n\n[Rhein]\nNormal=5\n");
  ProfileFile file("v.INI", dir.Path());
  // "rhein" and "Rhein" are one key, so the second only sets the first to 1 again: four names give
  // three lines, in the spelling that came first.
  RewriteIndex(file, {"Mosel", "Default", "rhein", "Rhein"});
  EXPECT_EQ(ReadFile(dir / "v.INI"),
            "[Rhein]\nNormal=5\n\n[Profile]\nMosel=1\nDefault=1\nrhein=1\n");
  // An empty list removes the section and writes no empty header. The blank line before it belongs
  // to the lines of [Rhein] and stays, so a section added later needs no further one.
  RewriteIndex(file, {});
  EXPECT_EQ(ReadFile(dir / "v.INI"), "[Rhein]\nNormal=5\n\n");
}

// The change takes a ProfileEdit, not a ProfileFile, so that the test can run it inside an Edit
// that has already made another change.
struct RefusedCase {
  const char* what;
  std::function<void(ProfileEdit&)> change;
};

class RefusedChange : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedChange, ThrowsAndWritesNothing) {
  const RefusedCase& c = GetParam();
  TempProfileDir dir;
  const std::string before = "[Profile]\r\nDefault=1\r\n";
  WriteFile(dir / "v.INI", before);
  ProfileFile file("v.INI", dir.Path());
  try {
    // A sound change first: the refused one must take it down with it.
    file.Edit([&](ProfileEdit& edit) {
      edit.WriteValue("Profile", "Rhein", "1");
      c.change(edit);
    });
    // Reached only when Edit returns normally. An exception of another type is not caught here and
    // fails the test through gtest.
    ADD_FAILURE() << c.what << ": not refused";
  } catch (const ProfileWriteError& error) {
    const std::string what = error.what();
    // Only the first line is compared, because the reason after the line break differs from row to
    // row.
    EXPECT_EQ(what.substr(0, what.find('\n')), "Kann nicht nach v.INI schreiben") << c.what;
  }
  EXPECT_EQ(ReadFile(dir / "v.INI"), before) << c.what;
}

auto EditWrite(std::string section, std::string key, std::string value) {
  return [=](ProfileEdit& e) { e.WriteValue(section, key, value); };
}

using namespace std::string_literals;

// Each of these would read back as something else: "1\n[Profile]" would start a section, and a key
// " ;k" is a comment once trimmed. The `s` suffix keeps the NUL, where a plain literal would end
// the string at it. "1\0"s + "2" is put together from two parts because "\02" in one literal is a
// single octal escape.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedChange,
    ::testing::Values(
        RefusedCase{"LF in a value", EditWrite("A", "k", "1\n[Profile]")},
        RefusedCase{"CR in a value", EditWrite("A", "k", "1\rx=2")},
        RefusedCase{"NUL in a value", EditWrite("A", "k", "1\0"s + "2")},
        RefusedCase{"LF in a key", EditWrite("A", "x\nk", "1")},
        RefusedCase{"CR in a section", EditWrite("A\r[B]", "k", "1")},
        RefusedCase{"NUL in a section", EditWrite("A\0B"s, "k", "1")},
        RefusedCase{"a key that reads as a section line", EditWrite("A", "[Profile]", "1")},
        RefusedCase{"a key that reads as a comment", EditWrite("A", " ;k", "1")},
        RefusedCase{"a key with an equals sign", EditWrite("A", "k=v", "1")},
        RefusedCase{"a section name with a closing bracket", EditWrite("A]x", "k", "1")},
        RefusedCase{"an empty key", EditWrite("A", " \t", "1")},
        RefusedCase{"an empty section", EditWrite("", "k", "1")},
        RefusedCase{"a flag under an empty key",
                    [](ProfileEdit& e) { e.WriteFlag("A", "", true); }},
        // Windows-1252 cannot hold them: stored as "?", they would differ from what was shown.
        RefusedCase{"a value with a character Windows-1252 lacks", EditWrite("A", "k", "5Ω")},
        RefusedCase{"a key with a character Windows-1252 lacks", EditWrite("A", "Żółw", "1")},
        RefusedCase{"a section with a character Windows-1252 lacks", EditWrite("Łódź", "k", "1")},
        RefusedCase{"a value that is not UTF-8", EditWrite("A", "k", "5\xFF")}),
    [](const auto& row) { return testing::SentenceName(row.param.what); });

// What a Windows-1252 file refuses, a UTF-8 file holds; the refusal names the character.
TEST(ProfileFileWriting, TextTheFileCannotHoldIsRefusedByNameAndOnlyThere) {
  TempProfileDir dir;
  const std::string plain = "[Profile]\r\nDefault=1\r\n";
  // The byte order mark is the only difference between the two files, so it alone decides which
  // characters each can hold.
  const std::string bom = "\xEF\xBB\xBF" + plain;
  WriteFile(dir / "ansi.INI", plain);
  WriteFile(dir / "utf8.INI", bom);
  ProfileFile ansi("ansi.INI", dir.Path());
  ProfileFile utf8("utf8.INI", dir.Path());
  // Whether a character fits depends on the encoding of the file, so the question is put inside an
  // Edit, which here changes nothing. An empty answer means that all of the text can be stored.
  const auto holds = [](ProfileFile& file, std::string_view text) {
    bool held = false;
    file.Edit([&](ProfileEdit& edit) { held = edit.FirstCharacterNotHeld(text).empty(); });
    return held;
  };
  for (const char* text : {"5Ω", "Łódź", "✓"}) {
    EXPECT_FALSE(holds(ansi, text)) << text;
    EXPECT_TRUE(holds(utf8, text)) << text;
  }
  // The dash, €, Œ and Ÿ lie in 0x80 to 0x9F of Windows-1252, for instance € at 0x80, and are
  // absent from Latin-1. A check that took the file for Latin-1 would refuse them.
  EXPECT_TRUE(holds(ansi, "Wörth – € Œ Ÿ"));
  try {
    ansi.WriteValue("Rhein", "Normal", "5Ω");
    ADD_FAILURE() << "not refused";
  } catch (const ProfileWriteError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Kann nicht nach ansi.INI schreiben\n"
              "Die Profildatei kann das Zeichen „Ω“ nicht speichern.");
  }
  EXPECT_EQ(ReadFile(dir / "ansi.INI"), plain);
  utf8.WriteValue("Łódź", "Normal", "5Ω");
  // "ŁÓDź" has to find "Łódź", so case is ignored for letters beyond ASCII as well, here Ó and ó.
  EXPECT_EQ(utf8.ReadValue("ŁÓDź", "Normal", ""), "5Ω");
  EXPECT_EQ(ReadFile(dir / "utf8.INI"), bom + "\r\n[Łódź]\r\nNormal=5Ω\r\n");
}

// The index read inside a replacement is the file's as it stands there, the changes made so
// far included: what a save or a deletion builds its new index from.
TEST(ProfileFileWriting, AnEditListsKeysAsTheFileStandsInsideIt) {
  TempProfileDir dir;
  WriteFile(dir / "v.INI",
            "[Profile]\nDefault=1\nmosel=1\nMOSEL=1\nRhein=1\n\n[Rhein]\nNormal=5\n");
  ProfileFile file("v.INI", dir.Path());
  std::vector<std::vector<std::string>> seen;
  // The list starts with one entry to show that ListKeys appends to what the caller passes and
  // does not clear it.
  const auto list = [&](const ProfileEdit& edit) {
    std::vector<std::string> names = {"kept"};
    edit.ListKeys("PROFILE", names);
    seen.push_back(names);
  };
  file.Edit([&](ProfileEdit& edit) {
    list(edit);
    edit.WriteValue("Profile", "Saar", "1");
    edit.WriteValue("profile", "RHEIN", "2");
    list(edit);
    edit.RemoveSection("Profile");
    list(edit);
    edit.WriteValue("Profile", "Lahn", "1");
    list(edit);
  });
  using Names = std::vector<std::string>;
  // "MOSEL" repeats "mosel" and is left out, the first spelling standing. Writing "RHEIN" changes
  // the value of Rhein and adds no name, so only Saar is new in the second list. After the removal
  // nothing is appended, and the section created anew holds Lahn alone.
  EXPECT_EQ(seen, (std::vector<Names>{{"kept", "Default", "mosel", "Rhein"},
                                      {"kept", "Default", "mosel", "Rhein", "Saar"},
                                      {"kept"},
                                      {"kept", "Lahn"}}));
}

}  // namespace
}  // namespace vantrosel
