#pragma once
// The profile file as a document that can be changed and written out again. Only sections
// that are changed are taken apart into lines; everything else is written back byte for byte.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
  // A section of the file is no more than where it begins, 4 bytes (8 beyond 4 GiB): a file
  // of nothing but "[" lines must not need many times its own size.
  class Offsets {
   public:
    void Reserve(std::size_t count, std::size_t largest);
    void Push(std::size_t offset) {
      if (wide_) {
        wide64_.push_back(offset);
      } else {
        narrow_.push_back(static_cast<std::uint32_t>(offset));
      }
    }
    std::size_t operator[](std::size_t i) const { return wide_ ? wide64_[i] : narrow_[i]; }
    std::size_t Size() const { return wide_ ? wide64_.size() : narrow_.size(); }

   private:
    bool wide_ = false;
    std::vector<std::uint32_t> narrow_;
    std::vector<std::uint64_t> wide64_;
  };
  // A section not in the file yet; they go out after the file's own, in the order made.
  struct NewSection {
    bool removed = false;
    std::unique_ptr<Body> body;
  };

  // Sections are numbered: first the file's own, then the new ones.
  std::size_t SectionCount() const { return begins_.Size() + newSections_.size(); }
  bool IsNew(std::size_t index) const { return index >= begins_.Size(); }
  bool IsRemoved(std::size_t index) const;
  std::size_t SectionBegin(std::size_t index) const { return begins_[index]; }
  std::size_t SectionEnd(std::size_t index) const;
  // The raw name of one of the file's sections.
  std::string_view SectionRawName(std::size_t index) const;
  Body* ChangedBody(std::size_t index) const;

  bool Matches(std::size_t index, const RequestedName& name) const;
  bool KeyMatches(const Line& line, std::string_view folded) const;
  std::size_t FindOrAddSection(const RequestedName& name);
  Body& Materialize(std::size_t index);
  std::string_view LineText(const Line& line) const;
  // A new line in the arena: the pieces one after the other, then the line end, so that
  // lines made one after the other go out in one piece.
  Line OwnLine(std::initializer_list<std::string_view> pieces, std::uint8_t ending);

  IniText text_;
  std::uint8_t newline_ = 0;  // the line end new lines get, index into kLineEnds
  std::size_t preambleEnd_ = 0;
  Offsets begins_;             // of the file's sections
  std::vector<bool> removed_;  // of the file's sections
  std::vector<bool> changed_;  // of the file's sections: they have a body
  std::unordered_map<std::size_t, std::unique_ptr<Body>> bodies_;  // of changed ones
  std::vector<NewSection> newSections_;
  std::string arena_;         // the text of new and changed lines
  std::string cachedFolded_;  // the last section looked up, for runs of writes to one section
  std::size_t cachedIndex_ = 0;
  bool cacheValid_ = false;
};

}  // namespace vantrosel
