#pragma once
// A fresh directory per test, and the raw bytes of the files in it.

#include <filesystem>
#include <string>
#include <string_view>

namespace vantrosel::test {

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

void WriteBytes(const std::filesystem::path& path, std::string_view bytes);
// The file's bytes; "<missing>" when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);

}  // namespace vantrosel::test
