/*
 * Brings names to one comparable form: trimmed, cut to length, letters folded. MakeRequestedName
 * prepares a name once, and NameMatches then tests it against name after name from the file. Both
 * rest on CountingPartOfName, so requested and stored names are cut by the same rule. The encoding
 * decides how characters are counted and folded, so both sides of a comparison must use the same
 * one.
 */
#include "profiles/ini_names.h"

#include <algorithm>

#include "core/text.h"

namespace vantrosel {

std::string_view CountingPartOfName(std::string_view fileBytes, FileEncoding encoding) {
  std::string_view name = TrimBlanksAndTabs(fileBytes);
  if (name.size() <= kMaxNameCharacters) return name;  // no more characters than bytes
  if (encoding == FileEncoding::kWindows1252) {
    name = name.substr(0, kMaxNameCharacters);
  } else {
    // A cut by bytes could split a character here: 127 bytes of "ä" end in the middle of the 64th.
    name = name.substr(0, CutToCharacters(name, kMaxNameCharacters).size());
  }
  // The cut can leave a blank at the end: 126 letters, a space and more text come out as the 126
  // letters.
  return TrimBlanksAndTabs(name);
}

std::string FoldedName(std::string_view fileBytes, FileEncoding encoding) {
  const std::string_view name = CountingPartOfName(fileBytes, encoding);
  if (encoding == FileEncoding::kWindows1252) {
    std::string folded(name);
    for (char& c : folded)
      c = static_cast<char>(FoldWindows1252Byte(static_cast<unsigned char>(c)));
    return folded;
  }
  std::string folded;
  folded.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) {
    const Utf8Character c = DecodeUtf8At(name, i);
    // A byte that is not valid UTF-8 counts as its Windows-1252 character, so a stray 0xE4 folds
    // like a proper "ä".
    const char32_t code =
        c.valid ? c.code : Windows1252ToUnicode(static_cast<unsigned char>(name[i]));
    AppendUtf8(folded, FoldLetterCase(code));
    i += c.length;
  }
  return folded;
}

bool SameNameInFile(std::string_view a, std::string_view b) {
  // Text in memory is UTF-8, and folding it as a UTF-8 file does gives what the Windows-1252
  // fold gives for every character that code page holds.
  return FoldedName(a, FileEncoding::kUtf8) == FoldedName(b, FileEncoding::kUtf8);
}

std::string_view FirstCharacterNotHeld(std::string_view utf8, FileEncoding encoding) {
  for (std::size_t i = 0; i < utf8.size();) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      ++i;
      continue;
    }
    const Utf8Character c = DecodeUtf8At(utf8, i);
    if (!c.valid || (encoding == FileEncoding::kWindows1252 && UnicodeToWindows1252(c.code) < 0)) {
      return utf8.substr(i, c.length);
    }
    i += c.length;
  }
  return {};
}

bool EncodingHolds(std::string_view utf8, FileEncoding encoding) {
  return FirstCharacterNotHeld(utf8, encoding).empty();
}

RequestedName MakeRequestedName(std::string_view utf8, FileEncoding encoding) {
  RequestedName name;
  name.stored = EncodeFileText(utf8, encoding);
  const std::string_view part = CountingPartOfName(name.stored, encoding);
  // part points into name.stored, so it is copied to a string of its own before the assignment
  // replaces those bytes.
  if (part.size() != name.stored.size()) name.stored = std::string(part);
  if (encoding == FileEncoding::kUtf8) {
    name.folded = FoldedName(name.stored, encoding);
    return name;
  }
  // stored is already trimmed and cut, so its bytes are folded directly, one for one.
  name.folded.resize(name.stored.size());
  std::transform(name.stored.begin(), name.stored.end(), name.folded.begin(), [](char c) {
    return static_cast<char>(FoldWindows1252Byte(static_cast<unsigned char>(c)));
  });
  return name;
}

bool NameMatches(std::string_view fileBytes, std::string_view folded, FileEncoding encoding) {
  if (encoding == FileEncoding::kUtf8) return FoldedName(fileBytes, encoding) == folded;
  // The common case, without building a string: one byte is one character.
  const std::string_view part = CountingPartOfName(fileBytes, encoding);
  // Folding keeps the length in this encoding, so different lengths cannot match.
  if (part.size() != folded.size()) return false;
  for (std::size_t i = 0; i < part.size(); ++i) {
    if (FoldWindows1252Byte(static_cast<unsigned char>(part[i])) !=
        static_cast<unsigned char>(folded[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace vantrosel
