#pragma once
// The profile file as a document that can be changed and written out again. Only sections
// that are changed are taken apart into lines; everything else is written back byte for byte.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

  std::string Serialize() const;

 private:
  struct Line {
    std::size_t offset = 0;  // in the file's text, or in arena_ when owned
    std::size_t length = 0;
    bool owned = false;
    std::string_view ending;  // a static literal or a view into the file's text
  };
  struct Body {
    std::vector<Line> lines;                            // the section line first
    std::unordered_map<std::string, std::size_t> keys;  // folded name -> first line
    std::size_t lastKey = 0;
  };
  struct Section {
    std::size_t begin = 0;  // the file's bytes it spans; empty for a new section
    std::size_t end = 0;
    std::string_view name;  // raw, for a section of the file
    std::string newFolded;  // for a new section
    bool isNew = false;
    bool removed = false;
    std::unique_ptr<Body> body;  // once the section is changed
  };

  Section& FindOrAddSection(const RequestedName& name);
  Body& Materialize(Section& section);
  std::string_view LineText(const Line& line) const;
  // A new line in the arena: the pieces one after the other.
  Line OwnLine(std::initializer_list<std::string_view> pieces);
  void AppendLine(std::string& out, const Line& line) const;

  IniText text_;
  std::string_view newline_;
  std::size_t preambleEnd_ = 0;
  std::vector<Section> sections_;
  std::string arena_;
  std::string cachedFolded_;  // the last section looked up, for runs of writes to one section
  std::size_t cachedIndex_ = 0;
  bool cacheValid_ = false;
};

}  // namespace vantrosel
