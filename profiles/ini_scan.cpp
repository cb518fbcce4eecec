/*
 * Looks up sections, keys and values by scanning the text itself and mostly hands out views into
 * it, so the buffer must outlive them. PrepareIniText comes first; FindSection then yields a range
 * of offsets that FindValue or AppendKeyNames walks line by line with LineAt and KeyOfLine.
 * Nothing is remembered between calls: each search for a section starts at the top.
 */
#include "profiles/ini_scan.h"

#include "profiles/folded_name_index.h"

#include <algorithm>
#include <cstring>

namespace vantrosel {
namespace {

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

}  // namespace

IniText PrepareIniText(char* data, std::size_t& size) {
  if (size != 0 && std::memchr(data, '\0', size) != nullptr) {
    size = static_cast<std::size_t>(std::remove(data, data + size, '\0') - data);
  }
  IniText text;
  text.bytes = std::string_view(data, size);
  // Tested after the NUL bytes are gone, so one among the mark's bytes does not hide it. Only the
  // view skips the mark; size still counts it.
  if (text.bytes.starts_with(kByteOrderMark)) {
    text.bytes.remove_prefix(kByteOrderMark.size());
    text.encoding = FileEncoding::kUtf8;
    text.hasByteOrderMark = true;
  }
  return text;
}

LineSpan LineAt(std::string_view bytes, std::size_t begin) {
  std::size_t end = begin;
  while (end < bytes.size() && !IsLineBreak(bytes[end])) ++end;
  // CR LF counts as one line end: "a\r\nb" from 0 gives the text "a" and next 3. At the end of the
  // bytes next equals their size, which ends the callers' loops.
  std::size_t next = end;
  if (next < bytes.size()) {
    next += (bytes[next] == '\r' && next + 1 < bytes.size() && bytes[next + 1] == '\n') ? 2 : 1;
  }
  return {bytes.substr(begin, end - begin), bytes.substr(end, next - end), next};
}

std::optional<SectionLine> NextSectionLine(std::string_view bytes, std::size_t from) {
  // Jumping from "[" to "[" is far faster than walking every line, and a "[" is rare
  // anywhere but at the start of a section line.
  const char* const data = bytes.data();
  while (from < bytes.size()) {
    const void* found = std::memchr(data + from, '[', bytes.size() - from);
    if (found == nullptr) return std::nullopt;
    const std::size_t bracket = static_cast<std::size_t>(static_cast<const char*>(found) - data);
    // Blanks before the bracket belong to the section line: "  [a]" begins at 0, while in "x [a]"
    // the walk stops at the "x" and the bracket is passed over.
    std::size_t lineBegin = bracket;
    while (lineBegin > 0 && IsBlank(data[lineBegin - 1])) --lineBegin;
    if (lineBegin == 0 || IsLineBreak(data[lineBegin - 1])) {
      // The name stops at the first "]", and the rest of the line is skipped with it: "[a] [b]" is
      // the one section "a".
      std::size_t end = bracket + 1;
      while (end < bytes.size() && data[end] != ']' && !IsLineBreak(data[end])) ++end;
      const std::string_view name = bytes.substr(bracket + 1, end - bracket - 1);
      return SectionLine{lineBegin, LineAt(bytes, end).next, name};
    }
    // A "[" inside a line; a later one on the same line fails the same test.
    from = bracket + 1;
  }
  return std::nullopt;
}

std::optional<KeyLine> KeyOfLine(std::string_view lineText) {
  const std::string_view text = TrimBlanksAndTabs(lineText);
  if (text.empty() || text.front() == ';') return std::nullopt;
  // The first "=" splits the line, so "a=b=c" is the key "a" with the value "b=c"; "a=" is a key
  // with an empty value.
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view name = TrimBlanksAndTabs(text.substr(0, equals));
  if (name.empty()) return std::nullopt;
  return KeyLine{name, TrimBlanksAndTabs(text.substr(equals + 1))};
}

std::optional<SectionBody> FindSection(const IniText& text, const RequestedName& section) {
  // An empty name would otherwise match a "[]" line.
  if (section.folded.empty()) return std::nullopt;
  std::size_t from = 0;
  while (const std::optional<SectionLine> line = NextSectionLine(text.bytes, from)) {
    if (NameMatches(line->name, section, text.encoding)) {
      const std::optional<SectionLine> after = NextSectionLine(text.bytes, line->next);
      return SectionBody{line->next, after ? after->begin : text.bytes.size()};
    }
    from = line->next;
  }
  return std::nullopt;
}

std::optional<std::string_view> FindValue(const IniText& text, SectionBody body,
                                          const RequestedName& key) {
  if (key.folded.empty()) return std::nullopt;
  // Only the end is cut off, so body.begin and the offsets from LineAt still count from the start
  // of the whole text.
  const std::string_view bytes = text.bytes.substr(0, body.end);
  for (std::size_t at = body.begin; at < body.end;) {
    const LineSpan line = LineAt(bytes, at);
    if (const std::optional<KeyLine> keyLine = KeyOfLine(line.text)) {
      if (NameMatches(keyLine->name, key, text.encoding)) return keyLine->value;
    }
    at = line.next;
  }
  return std::nullopt;
}

void AppendKeyNames(const IniText& text, SectionBody body, std::vector<std::string>& names) {
  const std::string_view bytes = text.bytes.substr(0, body.end);
  // A second key of the same name can never be read, so it is not listed.
  FoldedNameIndex seen;
  for (std::size_t at = body.begin; at < body.end;) {
    const LineSpan line = LineAt(bytes, at);
    if (const std::optional<KeyLine> keyLine = KeyOfLine(line.text)) {
      const std::string folded = FoldedName(keyLine->name, text.encoding);
      // The index is given only the offset where a name's first line begins, so comparing with an
      // earlier name means parsing that line again.
      const auto sameName = [&](std::size_t lineBegin) {
        const std::optional<KeyLine> earlier = KeyOfLine(LineAt(bytes, lineBegin).text);
        return earlier && NameMatches(earlier->name, folded, text.encoding);
      };
      // The first spelling is the one listed: "Key=1" followed by "KEY=2" adds just "Key". Names
      // already in the vector before the call are not compared.
      if (seen.TryEmplace(folded, at, sameName).added) {
        names.push_back(
            DecodeFileText(CountingPartOfName(keyLine->name, text.encoding), text.encoding));
      }
    }
    at = line.next;
  }
}

}  // namespace vantrosel
