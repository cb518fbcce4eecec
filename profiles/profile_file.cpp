#include "profiles/profile_file.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "core/text.h"
#include "profiles/file_access.h"
#include "profiles/ini_document.h"
#include "profiles/ini_names.h"
#include "profiles/ini_scan.h"
#include "profiles/path_text.h"
#include "profiles/profile_flag.h"
#include "profiles/profile_words.h"

namespace vantrosel {
namespace {

// Longer than any real read-modify-write takes, short enough not to freeze the window for
// good when another copy of the program hangs while holding the lock.
constexpr std::chrono::milliseconds kLockPatience{5000};

// The first line every write failure has, and a second one with the cause where it is known.
ProfileWriteError WriteError(const std::string& fileName, const std::string& cause = {}) {
  std::string message = "Kann nicht nach " + fileName + " schreiben";
  if (!cause.empty()) message += "\n" + cause;
  return ProfileWriteError(message);
}

// The cause in words the user can act on.
ProfileWriteError WriteError(const std::string& fileName, const WriteOutcome& outcome) {
  std::string cause;
  switch (outcome.failure) {
    case WriteFailure::kNone:
      break;
    case WriteFailure::kDiskFull:
      cause = "Der Datenträger ist voll.";
      break;
    case WriteFailure::kWriteProtected:
      cause = "Die Datei oder ihr Ordner ist schreibgeschützt.";
      break;
    case WriteFailure::kLocked:
      cause = "Eine andere Kopie des Programms hält die Datei gerade offen.";
      break;
    case WriteFailure::kUnreadable:
      cause = "Die Datei lässt sich nicht lesen.";
      break;
    case WriteFailure::kHardLinked:
      cause =
          "Die Datei hat weitere Namen (harte Verknüpfungen); ersetzt würde nur dieser eine, "
          "die anderen behielten den alten Inhalt.";
      break;
    case WriteFailure::kOtherOwner:
      cause =
          "Die Datei gehört einem anderen Benutzer; ersetzt gehörte sie Ihnen, und er könnte "
          "sie nicht mehr lesen.";
      break;
    case WriteFailure::kOtherGroup:
      cause =
          "Die Datei gehört einer Gruppe, der Sie nicht angehören; ersetzt gehörte sie Ihrer "
          "eigenen, und die Mitglieder jener Gruppe verlören den Zugriff.";
      break;
    case WriteFailure::kForeignLink:
      cause =
          "An ihrer Stelle steht eine symbolische Verknüpfung eines anderen Benutzers; ihr folgt "
          "das Speichern nicht.";
      break;
    case WriteFailure::kAttributesLost:
      cause =
          "Die Zugriffsrechte (ACL) oder erweiterten Attribute der Datei lassen sich nicht "
          "übernehmen.";
      break;
    case WriteFailure::kSystem:
      cause = outcome.systemText;
      if (!cause.empty() && cause.back() != '.') cause += '.';
      break;
  }
  return WriteError(fileName, cause);
}

// A line break or NUL would end the line early and let the rest of the text stand in the
// file as lines and sections of its own.
bool BreaksLines(std::string_view text) {
  for (const char c : text) {
    if (c == '\r' || c == '\n' || c == '\0') return true;
  }
  return false;
}

// The file's text as it stands now; empty when it cannot be read. A UTF-16 LE file is read
// as the UTF-8 file it equals and written back as UTF-16 LE; a form that cannot be read counts
// as a file that cannot be read, so that it is reported and never written.
struct LoadedText {
  FileBytes bytes;
  ReadStatus status = ReadStatus::kMissing;
  IniText text;
  bool utf16 = false;

  explicit LoadedText(const std::filesystem::path& path) : status(ReadWholeFile(path, bytes)) {
    if (status != ReadStatus::kRead) return;
    switch (FileFormOf(std::string_view(bytes.data.get(), bytes.size))) {
      case FileForm::kBytes:
        break;
      case FileForm::kUtf16Le:
        if (!TakeUtf16()) return;
        break;
      case FileForm::kUnknown:
        Fail();
        return;
    }
    text = PrepareIniText(bytes.data.get(), bytes.size);
    // Written back without its NUL bytes, such a file would begin with a mark of another form.
    if (!utf16 && FileFormOf(std::string_view(bytes.data.get(), bytes.size)) != FileForm::kBytes) {
      text = IniText{};
      Fail();
    }
  }

 private:
  bool TakeUtf16() {
    std::string utf8;
    if (!Utf16LeToUtf8(std::string_view(bytes.data.get(), bytes.size).substr(2), utf8)) {
      Fail();
      return false;
    }
    bytes.data = std::make_unique_for_overwrite<char[]>(utf8.size());
    utf8.copy(bytes.data.get(), utf8.size());
    bytes.size = utf8.size();
    utf16 = true;
    return true;
  }
  void Fail() {
    status = ReadStatus::kFailed;
    bytes = FileBytes{};
  }
};

// Passes what the document writes on as UTF-16 LE.
class Utf16LeSink final : public ByteSink {
 public:
  explicit Utf16LeSink(ByteSink& file) : file_(file) {}
  void Append(std::string_view bytes) override {
    converted_.clear();
    AppendUtf8AsUtf16Le(converted_, bytes, pending_);
    file_.Append(converted_);
  }
  // A character cut off at the very end (never made here) goes out as "?".
  void Finish() {
    if (!pending_.empty()) file_.Append(std::string_view("?\0", 2));
    pending_.clear();
  }

 private:
  ByteSink& file_;
  std::string converted_;
  std::string pending_;
};

// The document in the form the file had: UTF-16 LE stays UTF-16 LE.
void WriteDocument(const IniDocument& document, bool utf16, ByteSink& sink) {
  if (!utf16) {
    document.WriteTo(sink);
    return;
  }
  Utf16LeSink converting(sink);
  document.WriteTo(converting);
  converting.Finish();
}

// Text the file cannot hold is refused, never stored changed; the cause goes on the error's
// second line, under the first line every write failure has.
void RefuseUnheld(std::string_view text, FileEncoding encoding, const std::string& fileName) {
  const std::string_view character = FirstCharacterNotHeld(text, encoding);
  if (character.empty()) return;
  const bool valid = DecodeUtf8At(character, 0).valid;
  throw WriteError(fileName, valid ? "Die Profildatei kann das Zeichen „" + std::string(character) +
                                         "“ nicht speichern."
                                   : std::string("Der Text enthält ungültige Zeichen."));
}

class DocumentEdit final : public ProfileEdit {
 public:
  DocumentEdit(IniDocument& document, const std::string& fileName)
      : document_(document), fileName_(fileName) {}

  void WriteValue(std::string_view section, std::string_view fullKey,
                  std::string_view fullValue) override {
    const RequestedName& sectionName = SectionName(section);
    // Checked as stored: what lies beyond the limits is never written, so never refused.
    const std::string_view key = KeptName(fullKey);
    const std::string_view value =
        fullValue.substr(0, CutToCharacters(fullValue, kMaxTextCharacters).size());
    if (BreaksLines(key) || BreaksLines(value)) throw WriteError(fileName_);
    const FileEncoding encoding = document_.Encoding();
    // What is stored must be what was shown: no character silently turned into "?".
    RefuseUnheld(key, encoding, fileName_);
    const RequestedName keyName = MakeRequestedName(key, encoding);
    // Names that would not read back as what was written: a "]" ends the section name early,
    // "=" splits the key, and a key beginning with ";" or "[" reads as a comment or section.
    if (sectionName.stored.empty() || sectionName.stored.find(']') != std::string::npos ||
        keyName.stored.empty() || keyName.stored.find('=') != std::string::npos ||
        keyName.stored.front() == ';' || keyName.stored.front() == '[') {
      throw WriteError(fileName_);
    }
    if (value != lastValue_) {
      RefuseUnheld(value, encoding, fileName_);
      lastValue_ = std::string(value);
      lastEncodedValue_ = EncodeFileText(value, encoding);
    }
    document_.SetValue(sectionName, keyName, lastEncodedValue_);
    changed_ = true;
  }

  void WriteFlag(std::string_view section, std::string_view key, bool value) override {
    WriteValue(section, key, value ? "1" : "0");
  }

  void RemoveSection(std::string_view fullSection) override {
    // A name the file cannot hold names no section of it: there is nothing to remove.
    const std::string_view section = KeptName(fullSection);
    if (BreaksLines(section) || !EncodingHolds(section, document_.Encoding())) return;
    const RequestedName name = MakeRequestedName(section, document_.Encoding());
    if (!name.stored.empty() && document_.RemoveSection(name)) changed_ = true;
  }

  void ListKeys(std::string_view fullSection, std::vector<std::string>& names) const override {
    const std::string_view section = KeptName(fullSection);
    if (BreaksLines(section)) return;
    const RequestedName name = MakeRequestedName(section, document_.Encoding());
    if (!name.stored.empty()) document_.AppendKeyNames(name, names);
  }

  std::string FirstCharacterNotHeld(std::string_view text) const override {
    return std::string(vantrosel::FirstCharacterNotHeld(text, document_.Encoding()));
  }

  bool Changed() const { return changed_; }

 private:
  // A name as the file keeps it: without blanks at its ends, cut to its first 127 characters.
  static std::string_view KeptName(std::string_view name) {
    return CountingPartOfName(name, FileEncoding::kUtf8);
  }

  // Runs of writes go to one section (a whole index, a whole profile): its name is made once.
  const RequestedName& SectionName(std::string_view fullSection) {
    if (!lastSection_ || *lastSection_ != fullSection) {
      const std::string_view section = KeptName(fullSection);
      if (BreaksLines(section)) throw WriteError(fileName_);
      RefuseUnheld(section, document_.Encoding(), fileName_);
      lastSectionName_ = MakeRequestedName(section, document_.Encoding());
      lastSection_ = std::string(fullSection);
    }
    return lastSectionName_;
  }

  IniDocument& document_;
  const std::string& fileName_;
  bool changed_ = false;
  std::optional<std::string> lastSection_;
  RequestedName lastSectionName_;
  std::string lastValue_;  // an index is one value ("1") for every name
  std::string lastEncodedValue_;
};

}  // namespace

ProfileFile::ProfileFile(std::string fileName, std::filesystem::path bareNameDirectory)
    : fileName_(std::move(fileName)) {
  const std::filesystem::path name = PathFromUtf8(fileName_);
  path_ = name.has_parent_path() ? name : bareNameDirectory / name;
}

const std::string& ProfileFile::FileName() const { return fileName_; }

const std::filesystem::path& ProfileFile::Path() const { return path_; }

std::string ProfileFile::ReadValue(std::string_view section, std::string_view key,
                                   std::string_view defaultValue) const {
  const LoadedText loaded(path_);
  std::optional<std::string_view> value;
  if (loaded.status == ReadStatus::kRead) {
    const IniText& text = loaded.text;
    if (const std::optional<SectionBody> body =
            FindSection(text, MakeRequestedName(section, text.encoding))) {
      value = FindValue(text, *body, MakeRequestedName(key, text.encoding));
    }
  }
  // A default is no exception to the limit either.
  if (!value) return CutToCharacters(defaultValue, kMaxTextCharacters);
  return CutToCharacters(DecodeFileText(*value, loaded.text.encoding), kMaxTextCharacters);
}

void ProfileFile::WriteValue(std::string_view section, std::string_view key,
                             std::string_view value) {
  Edit([&](ProfileEdit& edit) { edit.WriteValue(section, key, value); });
}

bool ProfileFile::ReadFlag(std::string_view section, std::string_view key,
                           bool defaultValue) const {
  const std::optional<long long> number = ParseProfileInteger(ReadValue(section, key, ""));
  return number ? *number != 0 : defaultValue;
}

void ProfileFile::WriteFlag(std::string_view section, std::string_view key, bool value) {
  Edit([&](ProfileEdit& edit) { edit.WriteFlag(section, key, value); });
}

void ProfileFile::ListKeys(std::string_view section, std::vector<std::string>& names) const {
  TryListKeys(section, names);
}

bool ProfileFile::TryListKeys(std::string_view section, std::vector<std::string>& names) const {
  const LoadedText loaded(path_);
  if (loaded.status != ReadStatus::kRead) return loaded.status != ReadStatus::kFailed;
  const IniText& text = loaded.text;
  if (const std::optional<SectionBody> body =
          FindSection(text, MakeRequestedName(section, text.encoding))) {
    AppendKeyNames(text, *body, names);
  }
  return true;
}

void ProfileFile::RemoveSection(std::string_view section) {
  Edit([&](ProfileEdit& edit) { edit.RemoveSection(section); });
}

FileEncoding ProfileFile::Encoding() const {
  const LoadedText loaded(path_);
  return loaded.text.encoding;
}

void ProfileFile::Edit(const std::function<void(ProfileEdit&)>& changes) {
  // One lock per file, whatever name reached it: the lock lies beside the file replaced.
  std::filesystem::path target;
  if (const WriteOutcome resolved = ResolveReplacedFile(path_, target); !resolved) {
    throw WriteError(fileName_, resolved);
  }
  // Without the lock the file is still read: a change that changes nothing needs no lock.
  ExclusiveFileLock lock;
  WriteOutcome locked = lock.Acquire(LockPathFor(target), kLockPatience);
  // Earlier versions locked beside the link itself; holding that lock too keeps such a copy
  // out while this one writes. Where it cannot even be made, no such copy can hold it.
  ExclusiveFileLock linkLock;
  if (locked && target != path_) {
    WriteOutcome linkLocked = linkLock.Acquire(LockPathFor(path_), kLockPatience);
    if (linkLocked.failure == WriteFailure::kLocked) locked = std::move(linkLocked);
  }
  // A file that exists but cannot be read is never replaced: its content would be lost. That
  // holds for a change that turns out to change nothing too, lest it look like success.
  const LoadedText loaded(target);
  if (loaded.status == ReadStatus::kFailed) {
    throw WriteError(fileName_, WriteOutcome{WriteFailure::kUnreadable, {}});
  }
  IniDocument document(loaded.text);
  DocumentEdit edit(document, fileName_);
  changes(edit);
  // Nothing to change (a section that is not there) succeeds without touching the file.
  if (!edit.Changed()) return;
  if (!locked) throw WriteError(fileName_, locked);
  if (const WriteOutcome allowed = MayReplace(target); !allowed) {
    throw WriteError(fileName_, allowed);
  }
  RemoveStaleTemporaries(target);
  if (const WriteOutcome replaced =
          ReplaceFile(target, [&](ByteSink& sink) { WriteDocument(document, loaded.utf16, sink); });
      !replaced) {
    throw WriteError(fileName_, replaced);
  }
}

void RewriteIndex(ProfileEdit& edit, const std::vector<std::string>& names) {
  edit.RemoveSection(kIndexSection);
  for (const std::string& name : names) edit.WriteValue(kIndexSection, name, "1");
}

void RewriteIndex(ProfileFile& file, const std::vector<std::string>& names) {
  file.Edit([&](ProfileEdit& edit) { RewriteIndex(edit, names); });
}

}  // namespace vantrosel
