#include "profiles/ini_document.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace vantrosel {
namespace {

constexpr std::array<std::string_view, 4> kLineEnds = {"", "\n", "\r", "\r\n"};

std::uint8_t LineEndIndex(std::string_view ending) {
  if (ending == "\r\n") return 3;
  if (ending == "\r") return 2;
  return ending == "\n" ? 1 : 0;
}

// The line end new lines get: the one the file already uses, CR LF for a new file as the
// Windows program writes it.
std::uint8_t DetectNewline(std::string_view bytes) {
  const std::size_t at = bytes.find_first_of("\r\n");
  if (at == std::string_view::npos) return 3;
  if (bytes[at] == '\n') return 1;
  return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 3 : 2;
}

// With memchr, which is many times faster than a byte-by-byte count.
std::size_t CountOf(std::string_view text, char c) {
  std::size_t count = 0;
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at < end) {
    const void* found = std::memchr(at, c, static_cast<std::size_t>(end - at));
    if (found == nullptr) break;
    ++count;
    at = static_cast<const char*>(found) + 1;
  }
  return count;
}

bool EndsWithLineBreak(std::string_view text) {
  return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

// Passes bytes on and remembers the last line written, for the two questions the layout
// asks: does the output end with a line end, and was its last line blank. Every piece
// begins at a line start, except a line end that completes the file's unfinished last line.
class TrackingSink {
 public:
  TrackingSink(ByteSink& sink, std::string_view newline) : sink_(sink), newline_(newline) {}

  // Whole lines of the file, the last one possibly without its line end.
  void AppendStretch(std::string_view stretch) {
    if (stretch.empty()) return;
    sink_.Append(stretch);
    written_ = true;
    std::string_view body = stretch;
    std::size_t endingLength = 0;
    if (body.ends_with("\r\n")) {
      endingLength = 2;
    } else if (EndsWithLineBreak(body)) {
      endingLength = 1;
    }
    body.remove_suffix(endingLength);
    lastEnding_ = stretch.substr(body.size());
    const std::size_t lastBreak = body.find_last_of("\r\n");
    lastText_ = lastBreak == std::string_view::npos ? body : body.substr(lastBreak + 1);
  }

  // Ends the current line, or adds a blank one when at a line start.
  void AppendNewline() {
    sink_.Append(newline_);
    if (AtLineStart()) lastText_ = {};
    lastEnding_ = newline_;
    written_ = true;
  }

  bool Written() const { return written_; }
  bool AtLineStart() const { return !written_ || !lastEnding_.empty(); }
  bool LastLineIsBlank() const { return TrimBlanksAndTabs(lastText_).empty(); }

 private:
  ByteSink& sink_;
  std::string_view newline_;
  bool written_ = false;
  // Views into the file's text, the arena or static line ends, all alive while writing.
  std::string_view lastText_;
  std::string_view lastEnding_;
};

}  // namespace

void IniDocument::Offsets::Reserve(std::size_t count, std::size_t largest) {
  wide_ = largest > UINT32_MAX;
  if (wide_) {
    wide64_.reserve(count);
  } else {
    narrow_.reserve(count);
  }
}

IniDocument::IniDocument(IniText text) : text_(text), newline_(DetectNewline(text.bytes)) {
  preambleEnd_ = text_.bytes.size();
  // Every section line holds a "[": room for them all at once, so that the list never grows
  // by copying.
  begins_.Reserve(CountOf(text_.bytes, '['), text_.bytes.size());
  std::size_t from = 0;
  while (const std::optional<SectionLine> line = NextSectionLine(text_.bytes, from)) {
    if (begins_.Size() == 0) preambleEnd_ = line->begin;
    begins_.Push(line->begin);
    from = line->next;
  }
  removed_.assign(begins_.Size(), false);
  changed_.assign(begins_.Size(), false);
}

bool IniDocument::IsRemoved(std::size_t index) const {
  return IsNew(index) ? newSections_[index - begins_.Size()].removed : removed_[index];
}

std::size_t IniDocument::SectionEnd(std::size_t index) const {
  return index + 1 < begins_.Size() ? begins_[index + 1] : text_.bytes.size();
}

std::string_view IniDocument::SectionRawName(std::size_t index) const {
  // As NextSectionLine found it: after the blanks and the "[", up to "]" or the line's end.
  const std::string_view bytes = text_.bytes;
  std::size_t at = SectionBegin(index);
  while (bytes[at] != '[') ++at;
  const std::size_t begin = ++at;
  while (at < bytes.size() && bytes[at] != ']' && bytes[at] != '\n' && bytes[at] != '\r') ++at;
  return bytes.substr(begin, at - begin);
}

IniDocument::Body* IniDocument::ChangedBody(std::size_t index) const {
  if (IsNew(index)) return newSections_[index - begins_.Size()].body.get();
  if (!changed_[index]) return nullptr;
  return bodies_.at(index).get();
}

bool IniDocument::Matches(std::size_t index, const RequestedName& name) const {
  if (IsNew(index)) return newSections_[index - begins_.Size()].body->newFolded == name.folded;
  return NameMatches(SectionRawName(index), name, text_.encoding);
}

bool IniDocument::KeyMatches(const Line& line, std::string_view folded) const {
  const std::optional<KeyLine> key = KeyOfLine(LineText(line));
  return key && NameMatches(key->name, folded, text_.encoding);
}

std::string_view IniDocument::LineText(const Line& line) const {
  const std::string_view source = line.owned ? std::string_view(arena_) : text_.bytes;
  return source.substr(line.offset, line.length);
}

IniDocument::Line IniDocument::OwnLine(std::initializer_list<std::string_view> pieces,
                                       std::uint8_t ending) {
  Line line;
  line.offset = arena_.size();
  std::size_t length = 0;
  for (const std::string_view piece : pieces) length += piece.size();
  const std::string_view end = kLineEnds[ending];
  arena_.resize(line.offset + length + end.size());
  char* out = arena_.data() + line.offset;
  for (const std::string_view piece : pieces) out = std::copy(piece.begin(), piece.end(), out);
  std::copy(end.begin(), end.end(), out);
  line.length = static_cast<std::uint32_t>(length);
  line.owned = true;
  line.ending = ending;
  return line;
}

std::size_t IniDocument::FindOrAddSection(const RequestedName& name) {
  if (cacheValid_ && cachedFolded_ == name.folded) return cachedIndex_;
  std::size_t index = 0;
  std::size_t removedBytes = 0;  // of the same section removed before, in this edit
  const std::size_t count = SectionCount();
  for (; index < count; ++index) {
    const bool removed = IsRemoved(index);
    if (!removed && Matches(index, name)) break;
    if (removed && !IsNew(index) && removedBytes == 0 && Matches(index, name)) {
      removedBytes = SectionEnd(index) - SectionBegin(index);
    }
  }
  if (index == count) {
    NewSection& section = newSections_.emplace_back();
    section.body = std::make_unique<Body>();
    Body& body = *section.body;
    body.newFolded = name.folded;
    // A section written anew (a whole index) is about as large as it was: room for it at
    // once spares the copies of growing step by step.
    if (removedBytes > 0) {
      const std::size_t lines = removedBytes / 8 + 1;
      body.lines.reserve(lines);
      body.keys.Reserve(lines);
      arena_.reserve(arena_.size() + removedBytes + removedBytes / 4);
    }
    body.lines.push_back(OwnLine({"[", name.stored, "]"}, newline_));
  }
  cachedFolded_ = name.folded;
  cachedIndex_ = index;
  cacheValid_ = true;
  return index;
}

IniDocument::Body& IniDocument::Materialize(std::size_t index) {
  if (Body* body = ChangedBody(index)) return *body;
  std::unique_ptr<Body>& owned = bodies_[index];
  owned = std::make_unique<Body>();
  changed_[index] = true;
  Body& body = *owned;
  const std::size_t end = SectionEnd(index);
  const std::string_view bytes = text_.bytes.substr(0, end);
  // Room for every line at once: a section of short lines must not need twice its lines.
  const std::string_view section = bytes.substr(SectionBegin(index));
  const std::size_t feeds = CountOf(section, '\n');
  const std::size_t returns = CountOf(section, '\r');
  body.lines.reserve(std::max(feeds, returns) + 16);  // and a few new keys
  for (std::size_t at = SectionBegin(index); at < end;) {
    const LineSpan span = LineAt(bytes, at);
    if (!body.lines.empty()) {
      if (const std::optional<KeyLine> key = KeyOfLine(span.text)) {
        const std::string folded = FoldedName(key->name, text_.encoding);
        body.keys.TryEmplace(folded, body.lines.size(), [&](std::size_t first) {
          return KeyMatches(body.lines[first], folded);
        });
        body.lastKey = body.lines.size();
      }
    }
    Line& line = body.lines.emplace_back();
    line.offset = at;
    line.length = static_cast<std::uint32_t>(span.text.size());
    line.ending = LineEndIndex(span.ending);
    at = span.next;
  }
  return body;
}

void IniDocument::SetValue(const RequestedName& section, const RequestedName& key,
                           std::string_view value) {
  Body& body = Materialize(FindOrAddSection(section));
  const std::size_t at = body.lastKey + 1;
  const FoldedNameIndex::Result found = body.keys.TryEmplace(
      key.folded, at, [&](std::size_t line) { return KeyMatches(body.lines[line], key.folded); });
  if (!found.added) {
    Line& line = body.lines[found.value];
    // The key keeps its place and the case of its name; only the value changes.
    const std::string_view old = LineText(line);
    const std::string name(TrimBlanksAndTabs(old.substr(0, old.find('='))));
    line = OwnLine({name, "=", value}, line.ending);
    return;
  }
  // Every key lies before the insertion point, so the line numbers in `keys` stay right.
  const Line line = OwnLine({key.stored, "=", value}, newline_);
  if (at == body.lines.size()) {
    body.lines.push_back(line);
  } else {
    body.lines.insert(body.lines.begin() + static_cast<std::ptrdiff_t>(at), line);
  }
  body.lastKey = at;
}

bool IniDocument::RemoveSection(const RequestedName& section) {
  bool removed = false;
  const std::size_t count = SectionCount();
  for (std::size_t index = 0; index < count; ++index) {
    if (!IsRemoved(index) && Matches(index, section)) {
      if (IsNew(index)) {
        newSections_[index - begins_.Size()].removed = true;
      } else {
        removed_[index] = true;
      }
      removed = true;
    }
  }
  if (removed) cacheValid_ = false;
  return removed;
}

void IniDocument::WriteTo(ByteSink& sink) const {
  if (text_.hasByteOrderMark) sink.Append(kByteOrderMark);
  TrackingSink out(sink, kLineEnds[newline_]);
  // Untouched stretches of the file go out in one piece.
  std::size_t copyFrom = 0;
  std::size_t copyTo = preambleEnd_;
  const auto flush = [&] {
    out.AppendStretch(text_.bytes.substr(copyFrom, copyTo - copyFrom));
    copyFrom = copyTo;
  };
  const std::size_t count = SectionCount();
  for (std::size_t index = 0; index < count; ++index) {
    const bool isNew = IsNew(index);
    const bool removed = IsRemoved(index);
    const Body* body = ChangedBody(index);
    if (!isNew && !removed && body == nullptr) {
      copyTo = SectionEnd(index);
      continue;
    }
    flush();
    if (!isNew) copyFrom = copyTo = SectionEnd(index);
    if (removed) continue;
    if (isNew && out.Written()) {
      if (!out.AtLineStart()) out.AppendNewline();
      if (!out.LastLineIsBlank()) out.AppendNewline();  // a blank line between sections
    }
    // Lines that lie one after the other, in the file or in the arena, go out together.
    const std::vector<Line>& lines = body->lines;
    for (std::size_t i = 0; i < lines.size();) {
      const bool owned = lines[i].owned;
      const std::size_t begin = lines[i].offset;
      std::size_t end = begin;
      do {
        const Line& line = lines[i++];
        end = line.offset + line.length + kLineEnds[line.ending].size();
        if (line.ending == 0) break;  // the file's last line: nothing follows it unseparated
      } while (i < lines.size() && lines[i].owned == owned && lines[i].offset == end);
      if (!out.AtLineStart()) out.AppendNewline();
      const std::string_view source = owned ? std::string_view(arena_) : text_.bytes;
      out.AppendStretch(source.substr(begin, end - begin));
    }
  }
  flush();
}

}  // namespace vantrosel
