/*
 * Gives tests a directory that lives as long as its object, and a way to run code in a forked
 * child whose result comes back through a pipe. The constructor creates the directory and the
 * destructor deletes it with its contents. The remaining helpers make one fixed edit to a profile
 * file and turn a write error into text to compare.
 */
#include "tests/profiles/temp_profile_dir.h"

#ifndef _WIN32
#include <grp.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

#include "profiles/profile_file.h"

namespace vantrosel::testing {

#ifdef _WIN32
// No mkdtemp on Windows: a random name, made with the create that fails where one exists.
TempProfileDir::TempProfileDir() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = std::filesystem::temp_directory_path() / ("vantrosel-" + std::to_string(random()));
    // False means the directory exists already, so a taken name costs one attempt; other errors
    // throw from here.
    if (std::filesystem::create_directory(path_)) return;
  }
  throw std::runtime_error("no temporary directory");
}
#else
TempProfileDir::TempProfileDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vantrosel-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's, so pattern then holds the real path.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}
#endif

TempProfileDir::~TempProfileDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempProfileDir::Listing() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no defined order; sorting makes the listing comparable.
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const std::string& name : names) listing += (listing.empty() ? "" : " ") + name;
  return listing;
}

#ifndef _WIN32
std::optional<std::string> RunInChild(const std::function<std::string()>& body, bool asNobody) {
  const passwd* nobody = asNobody ? ::getpwnam("nobody") : nullptr;
  if (asNobody && (nobody == nullptr || ::geteuid() != 0)) return std::nullopt;
  int channel[2];
  if (::pipe(channel) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    ::close(channel[0]);
    // The groups go first: once setuid has given up root, they could no longer be changed.
    if (asNobody && (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
                     ::setuid(nobody->pw_uid) != 0)) {
      ::_exit(2);
    }
    std::string result;
    try {
      result = body();
    } catch (const std::exception& error) {
      // A throwing body still counts as a finished run, with the message as its result.
      result = std::string("<exception> ") + error.what();
    }
    // One write may take only part of the bytes.
    for (std::string_view rest = result; !rest.empty();) {
      const ssize_t written = ::write(channel[1], rest.data(), rest.size());
      if (written <= 0) ::_exit(3);
      rest.remove_prefix(static_cast<std::size_t>(written));
    }
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string result;
  char buffer[4096];
  // Drained before waitpid: a child with more output than the pipe holds would otherwise block and
  // never exit.
  for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0) break;
    result.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(channel[0]);
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return result;
}
#endif

void SaveRhein(ProfileFile& file) {
  file.Edit([](ProfileEdit& edit) {
    edit.RemoveSection("Profile");
    edit.WriteValue("Profile", "Default", "1");
    edit.WriteValue("Profile", "Rhein", "1");
    edit.WriteValue("Rhein", "Normal", "6,5");
    edit.WriteFlag("Rhein", "Fest", true);
  });
}

std::string ErrorOf(const std::function<void()>& write) {
  try {
    write();
  } catch (const ProfileWriteError& error) {
    return error.what();
  }
  return "<no error>";
}

}  // namespace vantrosel::testing
