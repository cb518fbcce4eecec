#include "profiles/profile_names.h"
// placeholder until the name rules land
namespace vantrosel {
std::string StoredProfileName(std::string_view typed) { return std::string(typed); }
std::string ProfileNameProblem(std::string_view) { return {}; }
}  // namespace vantrosel
