#pragma once
// The profile file: an INI file, Windows-1252 on disk and UTF-8 in memory, read with the
// rules of the Windows profile functions and changed only by whole-file replacement.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "profiles/text_encoding.h"

namespace vantrosel {

class ProfileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The changes of one replacement of the file (see ProfileFile::Edit).
class ProfileEdit {
 public:
  virtual ~ProfileEdit() = default;
  virtual void WriteValue(std::string_view section, std::string_view key,
                          std::string_view value) = 0;
  virtual void WriteFlag(std::string_view section, std::string_view key, bool value) = 0;
  virtual void RemoveSection(std::string_view section) = 0;
  // Appends the names of the section's keys as the file stands inside this replacement,
  // the changes made so far included (ProfileFile::ListKeys' rules).
  virtual void ListKeys(std::string_view section, std::vector<std::string>& names) const = 0;
  // The first character of the text the file cannot hold; empty when it holds all of it. A
  // Windows-1252 file holds only its own characters, a UTF-8 file every character. A value or
  // name it cannot hold is refused with ProfileWriteError, never stored changed.
  virtual std::string FirstCharacterNotHeld(std::string_view text) const = 0;
};

class ProfileFile {
 public:
  // fileName: a bare name (resolved in bareNameDirectory) or a path with a directory.
  ProfileFile(std::string fileName, std::filesystem::path bareNameDirectory);
  const std::string& FileName() const;
  std::string ReadValue(std::string_view section, std::string_view key,
                        std::string_view defaultValue) const;
  void WriteValue(std::string_view section, std::string_view key, std::string_view value);
  bool ReadFlag(std::string_view section, std::string_view key, bool defaultValue) const;
  void WriteFlag(std::string_view section, std::string_view key, bool value);
  void ListKeys(std::string_view section, std::vector<std::string>& names) const;
  // ListKeys that also tells, from the same one reading of the file, whether it could be
  // read: false when something is in the file's place that cannot be read (no permission, a
  // directory); the reads then give their defaults, and every change is refused. A missing
  // file is no such case.
  bool TryListKeys(std::string_view section, std::vector<std::string>& names) const;
  void RemoveSection(std::string_view section);

  // The encoding changes store text in: UTF-8 when the file starts with a byte-order mark,
  // Windows-1252 otherwise (a missing file included).
  FileEncoding Encoding() const;

  // Applies all changes made by `changes` as one replacement of the file, under one lock:
  // readers see the file before or after, never a part. Throws ProfileWriteError (and leaves
  // the file as it was) when the file cannot be written or a name or value is refused.
  void Edit(const std::function<void(ProfileEdit&)>& changes);

  // The path the object reads and writes.
  const std::filesystem::path& Path() const;

 private:
  std::string fileName_;
  std::filesystem::path path_;
};

// Removes section "Profile" and writes one key per name, value "1", in the list's order,
// as one replacement of the file: readers see the old index or the new one, never a part.
void RewriteIndex(ProfileFile& file, const std::vector<std::string>& names);
// The same rewrite as part of a larger replacement (a save or a deletion).
void RewriteIndex(ProfileEdit& edit, const std::vector<std::string>& names);

}  // namespace vantrosel
