// The temporaries' names, for the narrow names of POSIX and the wide ones of Windows alike.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "profiles/temporary_names.h"

namespace vantrosel {
namespace {

template <typename Char>
std::basic_string<Char> Text(std::string_view ascii) {
  return {ascii.begin(), ascii.end()};
}

// As Windows compares names, for the letters these tests use.
struct AnyCase {
  template <typename Char>
  bool operator()(std::basic_string_view<Char> a, std::basic_string_view<Char> b) const {
    const auto lower = [](Char c) { return c >= 'A' && c <= 'Z' ? Char(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
  }
};

template <typename Char>
class TemporaryNames : public ::testing::Test {};
using CharacterTypes = ::testing::Types<char, wchar_t>;
TYPED_TEST_SUITE(TemporaryNames, CharacterTypes);

TYPED_TEST(TemporaryNames, AShortNamesTemporaryIsKnownAsItsOwnAndNoOtherFilesOrLookalikes) {
  using Char = TypeParam;
  using String = std::basic_string<Char>;
  const String name = Text<Char>("v.INI");
  const String stem = TemporaryStem<Char>(name, 255);
  EXPECT_EQ(stem, Text<Char>(".v.INI."));
  const String suffix = TemporarySuffix<Char>(4242, 0);
  ASSERT_EQ(suffix.size(), kTemporarySuffixLength + kTemporaryMark.size());
  EXPECT_TRUE(suffix.ends_with(Text<Char>(kTemporaryMark)));
  const String temporary = stem + suffix;
  EXPECT_TRUE(IsTemporaryOf<Char>(temporary, name));
  for (const char* other : {"v.IN", "v.INI.bak", "w.INI", "V.INI", ".v.INI"}) {
    EXPECT_FALSE(IsTemporaryOf<Char>(temporary, Text<Char>(other))) << other;
  }
  EXPECT_TRUE(IsTemporaryOf<Char>(temporary, Text<Char>("V.ini"), AnyCase{}));
  // Names like the temporary's that no write gives: no leading dot, a mark cut short, an
  // upper-case or a non-hex digit, another separator, no mark at all (as in a copy a person
  // named with a time stamp of twelve digits).
  const std::size_t hexEnd = kTemporaryMark.size() + 1;
  const auto changedAt = [&](std::size_t fromEnd, char c) {
    String changed = temporary;
    changed[changed.size() - fromEnd] = Char(c);
    return changed;
  };
  for (const String& lookalike :
       {temporary.substr(1), temporary.substr(0, temporary.size() - 1), changedAt(hexEnd, 'A'),
        changedAt(hexEnd + 4, 'g'), changedAt(hexEnd + kTemporarySuffixLength, '-'),
        temporary.substr(0, temporary.size() - kTemporaryMark.size()),
        Text<Char>(".v.INI.202601021530")}) {
    EXPECT_FALSE(IsTemporaryOf<Char>(lookalike, name));
  }
}

TYPED_TEST(TemporaryNames, ALongNamesTemporaryFitsTheLongestNameAndHoldsItsHash) {
  using Char = TypeParam;
  using String = std::basic_string<Char>;
  constexpr std::size_t kNameMax = 40;
  const String name = Text<Char>(std::string(40, 'p') + ".INI");
  const String sibling = Text<Char>(std::string(40, 'p') + ".IN2");
  const String temporary = TemporaryStem<Char>(name, kNameMax) + TemporarySuffix<Char>(1, 3);
  EXPECT_EQ(temporary.size(), kNameMax);
  EXPECT_EQ(temporary.substr(0, 7), Text<Char>(".ppppp~"));
  EXPECT_TRUE(IsTemporaryOf<Char>(temporary, name));
  EXPECT_FALSE(IsTemporaryOf<Char>(temporary, sibling));
  // Too little room for any of the name: the hash alone still tells the file.
  const String tight = TemporaryStem<Char>(name, 20) + TemporarySuffix<Char>(1, 0);
  EXPECT_TRUE(IsTemporaryOf<Char>(tight, name));
  EXPECT_FALSE(IsTemporaryOf<Char>(tight, sibling));
}

TYPED_TEST(TemporaryNames, TheHashAndTheSuffixAreLowerCaseHexAndTheHashIsTheSameInEveryRun) {
  using Char = TypeParam;
  // A later run of another build must know an earlier one's temporaries and lock files.
  EXPECT_EQ(NameHash<Char>(Text<Char>("v.INI")), Text<Char>("51c7d6ba474870df"));
  EXPECT_NE(TemporarySuffix<Char>(7, 0), TemporarySuffix<Char>(7, 1));
  const std::basic_string<Char> suffix = TemporarySuffix<Char>(7, 2);
  for (const Char c : suffix.substr(0, kTemporarySuffixLength)) {
    EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
  }
}

TEST(TemporaryNameStart, NeverCutsACharacterApart) {
  // "Ä" is two UTF-8 bytes; a surrogate pair two UTF-16 units (Windows' wide names).
  EXPECT_EQ(NameStart<char>("a\xC3\x84"
                            "b",
                            2),
            "a");
  EXPECT_EQ(NameStart<char>("a\xC3\x84"
                            "b",
                            3),
            "a\xC3\x84");
  const std::wstring wide = {L'a', wchar_t(0xD83C), wchar_t(0xDF0A), L'b'};
  EXPECT_EQ(NameStart<wchar_t>(wide, 2), L"a");
  EXPECT_EQ(NameStart<wchar_t>(wide, 3), wide.substr(0, 3));
  EXPECT_EQ(NameStart<wchar_t>(wide, 9), wide);
}

}  // namespace
}  // namespace vantrosel
