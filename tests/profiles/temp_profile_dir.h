#pragma once
// A fresh directory per test, and runs in a child process; the whole-file helpers and
// the row names come along.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/row_names.h"
#include "tests/support/whole_file.h"

namespace vantrosel {
class ProfileFile;
}

namespace vantrosel::testing {

// A small profile file as a save leaves it, with Windows line ends.
inline const std::string kSaved = "[Profile]\r\nDefault=1\r\n\r\n[Default]\r\nNormal=5\r\n";
// A whole save, as one replacement: the index and a profile's keys.
void SaveRhein(ProfileFile& file);

class TempProfileDir {
 public:
  TempProfileDir();
  TempProfileDir(const TempProfileDir&) = delete;
  TempProfileDir& operator=(const TempProfileDir&) = delete;
  ~TempProfileDir();

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
  // The names of the directory's entries, sorted.
  std::string Listing() const;

 private:
  std::filesystem::path path_;
};

#ifndef _WIN32
// Runs `body` in a forked child, as user nobody when `asNobody` (which needs root), and hands
// back what it returned; nullopt when the child could not become nobody or did not finish.
std::optional<std::string> RunInChild(const std::function<std::string()>& body,
                                      bool asNobody = false);
#endif

// What a write by `write` reports: the message of its ProfileWriteError, or "<no error>".
std::string ErrorOf(const std::function<void()>& write);

}  // namespace vantrosel::testing
