#pragma once
// The profile file as a document that can be changed and written out again. Only sections
// that are changed are taken apart into lines; everything else is written back byte for byte.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "profiles/byte_sink.h"
#include "profiles/folded_name_index.h"
#include "profiles/ini_names.h"
#include "profiles/ini_scan.h"

namespace vantrosel {

class IniDocument {
 public:
  // `text` must outlive the document.
  explicit IniDocument(IniText text);

  FileEncoding Encoding() const { return text_.encoding; }

  // Sets the value of the first key of that name in the first section of that name; a new
  // key goes last among the section's keys, a new section last in the file. The names must
  // not be empty; `value` is in the file's encoding.
  void SetValue(const RequestedName& section, const RequestedName& key, std::string_view value);
  // Removes every section of that name, so that no later one comes to light; false when
  // there was none.
  bool RemoveSection(const RequestedName& section);

  // Appends the key names of the first section of that name as the document stands now,
  // in order, decoded, each once (the rules of reading the file).
  void AppendKeyNames(const RequestedName& section, std::vector<std::string>& names) const;

  // The whole file: untouched stretches as they were, changed sections line by line.
  void WriteTo(ByteSink& sink) const;

 private:
  // 16 bytes a line: an index of ten thousand names is ten thousand lines.
  struct Line {
    std::size_t offset = 0;  // in the file's text, or in arena_ when owned; the line end follows
    std::uint32_t length = 0;
    std::uint8_t ending = 0;  // index into kLineEnds
    bool owned = false;
  };
  struct Body {
    std::vector<Line> lines;  // the section line first
    FoldedNameIndex keys;     // folded name -> its first line
    std::size_t lastKey = 0;
    std::string newFolded;  // the name of a section that is not in the file yet
  };
  struct Section {
    std::size_t begin = 0;  // the file's bytes it spans; empty for a new section
    std::size_t end = 0;
    std::uint32_t nameOffset = 0;  // the raw name, from begin on
    std::uint32_t nameLength = 0;
    bool isNew = false;
    bool removed = false;
    std::unique_ptr<Body> body;  // once the section is changed
  };

  bool Matches(const Section& section, const RequestedName& name) const;
  bool KeyMatches(const Line& line, std::string_view folded) const;
  Section& FindOrAddSection(const RequestedName& name);
  Body& Materialize(Section& section);
  std::string_view LineText(const Line& line) const;
  // A new line in the arena: the pieces one after the other, then the line end, so that
  // lines made one after the other go out in one piece.
  Line OwnLine(std::initializer_list<std::string_view> pieces, std::uint8_t ending);

  IniText text_;
  std::uint8_t newline_ = 0;  // the line end new lines get, index into kLineEnds
  std::size_t preambleEnd_ = 0;
  std::vector<Section> sections_;
  std::string arena_;         // the text of new and changed lines
  std::string cachedFolded_;  // the last section looked up, for runs of writes to one section
  std::size_t cachedIndex_ = 0;
  bool cacheValid_ = false;
};

}  // namespace vantrosel
