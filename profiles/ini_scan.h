#pragma once
// Reading the profile file's text where it lies, without building a model: finding section
// lines, splitting lines and telling key lines from the rest.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profiles/ini_names.h"
#include "profiles/text_encoding.h"

namespace vantrosel {

// The text of a profile file, after the byte-order mark.
struct IniText {
  std::string_view bytes;
  FileEncoding encoding = FileEncoding::kWindows1252;
  bool hasByteOrderMark = false;
};

// Takes the file's bytes apart; drops NUL bytes in place (they carry no text and must not
// hide the rest of a line), so `size` may shrink.
IniText PrepareIniText(char* data, std::size_t& size);

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One line: its text and the line end after it (CR LF, LF, CR or none at the end).
struct LineSpan {
  std::string_view text;
  std::string_view ending;
  std::size_t next = 0;  // where the following line begins
};
LineSpan LineAt(std::string_view bytes, std::size_t begin);

// A section line: "[", the name, and "]" (or the end of the line).
struct SectionLine {
  std::size_t begin = 0;  // where the line begins
  std::size_t next = 0;   // where the line after it begins
  std::string_view name;  // raw, untrimmed
};
// The first section line that begins at or after `from` (a line start or not).
std::optional<SectionLine> NextSectionLine(std::string_view bytes, std::size_t from);

// A key line: not a comment, holds "=", and a non-empty name before it.
struct KeyLine {
  std::string_view name;   // trimmed
  std::string_view value;  // trimmed
};
std::optional<KeyLine> KeyOfLine(std::string_view lineText);

// The body of the first section of that name: from the line after its section line to the
// next section line.
struct SectionBody {
  std::size_t begin = 0;
  std::size_t end = 0;
};
std::optional<SectionBody> FindSection(const IniText& text, const RequestedName& section);

// The raw value of the first key of that name in the body.
std::optional<std::string_view> FindValue(const IniText& text, SectionBody body,
                                          const RequestedName& key);
// Appends the names of the body's keys in file order, decoded, each once.
void AppendKeyNames(const IniText& text, SectionBody body, std::vector<std::string>& names);

}  // namespace vantrosel
