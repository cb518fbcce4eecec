#pragma once
// Section and key names as the profile file matches them: blanks (space, tab) around them are
// ignored, only their first 127 characters count, and letter case does not matter.

#include <cstddef>
#include <string>
#include <string_view>

#include "profiles/text_encoding.h"

namespace vantrosel {

inline constexpr std::size_t kMaxNameCharacters = 127;

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline std::string_view TrimBlanksAndTabs(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// A name in the file's bytes as it counts: trimmed, cut to 127 characters, trimmed again.
std::string_view CountingPartOfName(std::string_view fileBytes, FileEncoding encoding);
// The form two names are compared in: the counting part with its letters folded.
std::string FoldedName(std::string_view fileBytes, FileEncoding encoding);

// A name asked for by the program, turned into what the file would hold for it.
struct RequestedName {
  std::string stored;  // the bytes a new line gets
  std::string folded;  // for comparisons
};
RequestedName MakeRequestedName(std::string_view utf8, FileEncoding encoding);

// Whether the file takes two names, as the program holds them (UTF-8), for one section or one
// key: the counting parts with their letters folded, the form every look-up in the file uses.
bool SameNameInFile(std::string_view a, std::string_view b);

// Whether the file can hold the text as it is: a Windows-1252 file only the characters of its
// code page, either file only valid UTF-8 text.
bool EncodingHolds(std::string_view utf8, FileEncoding encoding);
// The first character (its UTF-8 bytes) the file cannot hold, or the first byte of invalid
// UTF-8; empty when it holds the whole text.
std::string_view FirstCharacterNotHeld(std::string_view utf8, FileEncoding encoding);

// Whether a name as it stands in the file (raw bytes) folds to `folded`.
bool NameMatches(std::string_view fileBytes, std::string_view folded, FileEncoding encoding);
inline bool NameMatches(std::string_view fileBytes, const RequestedName& name,
                        FileEncoding encoding) {
  return NameMatches(fileBytes, name.folded, encoding);
}

}  // namespace vantrosel
