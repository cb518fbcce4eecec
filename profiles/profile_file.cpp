#include "profiles/profile_file.h"
// placeholder until the reader and writer land
namespace vantrosel {
ProfileFile::ProfileFile(std::string fileName, std::filesystem::path bareNameDirectory)
    : fileName_(std::move(fileName)), path_(bareNameDirectory / fileName_) {}
const std::string& ProfileFile::FileName() const { return fileName_; }
const std::filesystem::path& ProfileFile::Path() const { return path_; }
std::string ProfileFile::ReadValue(std::string_view, std::string_view, std::string_view d) const { return std::string(d); }
void ProfileFile::WriteValue(std::string_view, std::string_view, std::string_view) {}
bool ProfileFile::ReadFlag(std::string_view, std::string_view, bool d) const { return d; }
void ProfileFile::WriteFlag(std::string_view, std::string_view, bool) {}
void ProfileFile::ListKeys(std::string_view, std::vector<std::string>&) const {}
void ProfileFile::RemoveSection(std::string_view) {}
void ProfileFile::Edit(const std::function<void(ProfileEdit&)>&) {}
void RewriteIndex(ProfileFile&, const std::vector<std::string>&) {}
}  // namespace vantrosel
