// Any bytes as the profile file: every operation on them must agree with a plain line-by-line
// reading of the same bytes, a write must change only what it writes, and a removal only its
// section.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"
#include "profiles/profile_file.h"
#include "profiles/text_encoding.h"

namespace {

using namespace vantrosel;

void Check(bool condition) {
  if (!condition) std::abort();
}

constexpr std::string_view kSentinel = "\x01<none>";

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A name as the program asks for it (UTF-8) and the form names are compared in.
struct Name {
  std::string asked;
  std::string folded;
};

Name MakeName(std::string_view raw, FileEncoding encoding) {
  const std::string decoded = DecodeFileText(Trim(raw), encoding);
  Name name;
  name.asked = std::string(Trim(CutToCharacters(decoded, 127)));
  for (std::size_t i = 0; i < name.asked.size();) {
    const Utf8Character c = DecodeUtf8At(name.asked, i);
    Check(c.valid);
    AppendUtf8(name.folded, FoldLetterCase(c.code));
    i += c.length;
  }
  return name;
}

struct Key {
  Name name;
  std::string value;
};
struct Section {
  Name name;
  std::vector<Key> keys;  // the first of equal keys only
};

// The file read the slow way: line by line.
std::vector<Section> ReadPlainly(std::string bytes) {
  std::erase(bytes, '\0');
  FileEncoding encoding = FileEncoding::kWindows1252;
  std::string_view text = bytes;
  if (text.starts_with("\xEF\xBB\xBF")) {
    text.remove_prefix(3);
    encoding = FileEncoding::kUtf8;
  }
  std::vector<Section> sections;
  Section* current = nullptr;
  bool currentCounts = false;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = Trim(text.substr(0, end));
    std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end != std::string_view::npos && text[end] == '\r' && end + 1 < text.size() &&
        text[end + 1] == '\n') {
      ++next;
    }
    text.remove_prefix(next);
    if (line.starts_with('[')) {
      const Name name = MakeName(line.substr(1, line.find(']') - 1), encoding);
      currentCounts = !name.folded.empty();
      for (const Section& s : sections)
        currentCounts = currentCounts && s.name.folded != name.folded;
      if (currentCounts) sections.push_back({name, {}});
      current = currentCounts ? &sections.back() : nullptr;
      continue;
    }
    if (current == nullptr || line.empty() || line.front() == ';') continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const Name key = MakeName(line.substr(0, equals), encoding);
    if (key.folded.empty()) continue;
    bool first = true;
    for (const Key& k : current->keys) first = first && k.name.folded != key.folded;
    if (first) {
      current->keys.push_back(
          {key, CutToCharacters(DecodeFileText(Trim(line.substr(equals + 1)), encoding), 255)});
    }
  }
  return sections;
}

// Every section and key the plain reading finds reads the same through the profile file,
// except those in `skipSection` (folded name; removed or written).
void CheckAgrees(const ProfileFile& file, const std::vector<Section>& sections,
                 std::string_view skipSection) {
  std::size_t checked = 0;
  for (const Section& section : sections) {
    if (section.name.folded == skipSection) continue;
    std::vector<std::string> names{"x"};
    file.ListKeys(section.name.asked, names);
    Check(names.size() == section.keys.size() + 1);
    for (std::size_t i = 0; i < section.keys.size(); ++i) {
      Check(names[i + 1] == section.keys[i].name.asked);
      if (++checked > 64) continue;  // keeps big inputs quick
      const Key& key = section.keys[i];
      Check(file.ReadValue(section.name.asked, key.name.asked, kSentinel) == key.value);
      file.ReadFlag(section.name.asked, key.name.asked, false);
    }
  }
}

const std::filesystem::path& WorkDirectory() {
  static const std::filesystem::path dir = [] {
    // tmpfs where there is one: every run replaces the file a few times.
    std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    std::string pattern = (base / "vantrosel-fuzz-XXXXXX").string();
    Check(::mkdtemp(pattern.data()) != nullptr);
    return std::filesystem::path(pattern);
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto path = WorkDirectory() / "fuzz.INI";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  ProfileFile file(path.string(), "");
  // A UTF-16 LE file reads as the UTF-8 file it equals; a form that cannot be read gives
  // only defaults and is never written.
  std::string text = bytes;
  bool readable = FileFormOf(bytes) != FileForm::kUnknown;
  if (readable && FileFormOf(bytes) == FileForm::kUtf16Le) {
    readable = Utf16LeToUtf8(std::string_view(bytes).substr(2), text);
  } else if (readable) {
    std::string kept = bytes;
    std::erase(kept, '\0');
    readable = FileFormOf(kept) == FileForm::kBytes;
  }
  std::vector<std::string> listed;
  Check(file.TryListKeys("Profile", listed) == readable);
  if (!readable) {
    Check(file.ReadValue("Profile", "Default", kSentinel) == kSentinel);
    bool refused = false;
    try {
      file.WriteValue("Fuzz", "k", "1");
    } catch (const ProfileWriteError&) {
      refused = true;
    }
    Check(refused);
    std::filesystem::remove(path);
    return 0;
  }
  const std::vector<Section> sections = ReadPlainly(text);
  CheckAgrees(file, sections, {});
  Check(file.ReadValue("", "k", kSentinel) == kSentinel);

  // A write into the first section (or a new one) changes that key alone.
  const std::string section = sections.empty() ? "Fuzz" : sections.front().name.asked;
  const std::string folded = sections.empty() ? "fuzz" : sections.front().name.folded;
  file.WriteValue(section, "Neu hinzu", "Wert \xC3\xA4");
  Check(file.ReadValue(section, "NEU HINZU", kSentinel) == "Wert \xC3\xA4");
  CheckAgrees(file, sections, folded);
  std::vector<std::string> written;
  file.ListKeys(section, written);
  Check(!written.empty());
  if (!sections.empty()) {
    for (std::size_t i = 0; i < sections.front().keys.size(); ++i) {
      Check(written[i] == sections.front().keys[i].name.asked);
      if (sections.front().keys[i].name.folded == "neu hinzu") continue;
      Check(file.ReadValue(section, written[i], kSentinel) == sections.front().keys[i].value);
    }
  }

  // Removing a section takes every section of that name and nothing else.
  const std::string last = sections.empty() ? section : sections.back().name.asked;
  const std::string lastFolded = sections.empty() ? folded : sections.back().name.folded;
  file.RemoveSection(last);
  std::vector<std::string> none;
  file.ListKeys(last, none);
  Check(none.empty());
  std::vector<Section> others;
  for (const Section& s : sections) {
    if (s.name.folded != lastFolded && s.name.folded != folded) others.push_back(s);
  }
  CheckAgrees(file, others, {});
  std::filesystem::remove(path);
  return 0;
}
