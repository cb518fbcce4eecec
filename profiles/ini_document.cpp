#include "profiles/ini_document.h"

#include <cstring>

namespace vantrosel {
namespace {

// The line end new lines get: the one the file already uses, CR LF for a new file as the
// Windows program writes it.
std::string_view DetectNewline(std::string_view bytes) {
  const std::size_t at = bytes.find_first_of("\r\n");
  if (at == std::string_view::npos) return "\r\n";
  if (bytes[at] == '\n') return "\n";
  return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? "\r\n" : "\r";
}

bool EndsWithLineBreak(std::string_view out) {
  return !out.empty() && (out.back() == '\n' || out.back() == '\r');
}

// Whether the last line of `out` (which ends with a line end) holds nothing but blanks.
bool LastLineIsBlank(std::string_view out) {
  std::size_t end = out.size();
  if (end >= 2 && out[end - 2] == '\r' && out[end - 1] == '\n') {
    end -= 2;
  } else {
    end -= 1;
  }
  while (end > 0 && IsBlank(out[end - 1])) --end;
  return end == 0 || out[end - 1] == '\n' || out[end - 1] == '\r';
}

}  // namespace

IniDocument::IniDocument(IniText text) : text_(text), newline_(DetectNewline(text.bytes)) {
  preambleEnd_ = text_.bytes.size();
  std::size_t from = 0;
  while (const std::optional<SectionLine> line = NextSectionLine(text_.bytes, from)) {
    if (sections_.empty()) {
      preambleEnd_ = line->begin;
    } else {
      sections_.back().end = line->begin;
    }
    Section section;
    section.begin = line->begin;
    section.end = text_.bytes.size();
    section.name = line->name;
    sections_.push_back(std::move(section));
    from = line->next;
  }
}

std::string_view IniDocument::LineText(const Line& line) const {
  const std::string_view source = line.owned ? std::string_view(arena_) : text_.bytes;
  return source.substr(line.offset, line.length);
}

IniDocument::Line IniDocument::OwnLine(std::initializer_list<std::string_view> pieces) {
  Line line;
  line.offset = arena_.size();
  for (const std::string_view piece : pieces) arena_.append(piece);
  line.length = arena_.size() - line.offset;
  line.owned = true;
  line.ending = newline_;
  return line;
}

IniDocument::Section& IniDocument::FindOrAddSection(const RequestedName& name) {
  if (cacheValid_ && cachedFolded_ == name.folded) return sections_[cachedIndex_];
  std::size_t index = 0;
  for (; index < sections_.size(); ++index) {
    const Section& s = sections_[index];
    if (s.removed) continue;
    if (s.isNew ? s.newFolded == name.folded : NameMatches(s.name, name, text_.encoding)) break;
  }
  if (index == sections_.size()) {
    Section section;
    section.isNew = true;
    section.newFolded = name.folded;
    section.body = std::make_unique<Body>();
    section.body->lines.push_back(OwnLine({"[", name.stored, "]"}));
    sections_.push_back(std::move(section));
  }
  cachedFolded_ = name.folded;
  cachedIndex_ = index;
  cacheValid_ = true;
  return sections_[index];
}

IniDocument::Body& IniDocument::Materialize(Section& section) {
  if (section.body) return *section.body;
  section.body = std::make_unique<Body>();
  Body& body = *section.body;
  const std::string_view bytes = text_.bytes.substr(0, section.end);
  for (std::size_t at = section.begin; at < section.end;) {
    const LineSpan span = LineAt(bytes, at);
    Line line;
    line.offset = at;
    line.length = span.text.size();
    line.ending = span.ending;
    if (!body.lines.empty()) {
      if (const std::optional<KeyLine> key = KeyOfLine(span.text)) {
        body.keys.emplace(FoldedName(key->name, text_.encoding), body.lines.size());
        body.lastKey = body.lines.size();
      }
    }
    body.lines.push_back(line);
    at = span.next;
  }
  return body;
}

void IniDocument::SetValue(const RequestedName& section, const RequestedName& key,
                           std::string_view value) {
  Body& body = Materialize(FindOrAddSection(section));
  const std::size_t at = body.lastKey + 1;
  if (const auto [found, added] = body.keys.try_emplace(key.folded, at); !added) {
    Line& line = body.lines[found->second];
    // The key keeps its place and the case of its name; only the value changes.
    const std::string_view old = LineText(line);
    const std::string name(TrimBlanksAndTabs(old.substr(0, old.find('='))));
    const std::string_view ending = line.ending;
    line = OwnLine({name, "=", value});
    line.ending = ending;
    return;
  }
  // Every key lies before the insertion point, so the indices in `keys` stay right.
  body.lines.insert(body.lines.begin() + static_cast<std::ptrdiff_t>(at),
                    OwnLine({key.stored, "=", value}));
  body.lastKey = at;
}

bool IniDocument::RemoveSection(const RequestedName& section) {
  bool removed = false;
  for (Section& s : sections_) {
    if (s.removed) continue;
    if (s.isNew ? s.newFolded == section.folded : NameMatches(s.name, section, text_.encoding)) {
      s.removed = true;
      removed = true;
    }
  }
  if (removed) cacheValid_ = false;
  return removed;
}

void IniDocument::AppendLine(std::string& out, const Line& line) const {
  // A line after the file's last line, which may lack its line end.
  if (out.size() > (text_.hasByteOrderMark ? kByteOrderMark.size() : 0) &&
      !EndsWithLineBreak(out)) {
    out.append(newline_);
  }
  out.append(LineText(line));
  out.append(line.ending);
}

std::string IniDocument::Serialize() const {
  std::string out;
  out.reserve(text_.bytes.size() + arena_.size() + 64);
  const std::size_t start = text_.hasByteOrderMark ? kByteOrderMark.size() : 0;
  if (text_.hasByteOrderMark) out.append(kByteOrderMark);
  // Untouched stretches of the file go out in one piece.
  std::size_t copyFrom = 0;
  std::size_t copyTo = preambleEnd_;
  const auto flush = [&] {
    out.append(text_.bytes.substr(copyFrom, copyTo - copyFrom));
    copyFrom = copyTo;
  };
  for (const Section& section : sections_) {
    if (!section.isNew && !section.removed && !section.body) {
      copyTo = section.end;
      continue;
    }
    flush();
    if (!section.isNew) copyFrom = copyTo = section.end;
    if (section.removed) continue;
    if (section.isNew && out.size() > start) {
      if (!EndsWithLineBreak(out)) out.append(newline_);
      if (!LastLineIsBlank(out)) out.append(newline_);  // a blank line between sections
    }
    for (const Line& line : section.body->lines) AppendLine(out, line);
  }
  flush();
  return out;
}

}  // namespace vantrosel
