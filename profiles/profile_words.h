#pragma once
// The two names the profile file itself gives meaning to.

#include <string_view>

namespace vantrosel {

// The profile the program starts with and falls back to; it cannot be deleted.
inline constexpr std::string_view kDefaultProfile = "Default";
// The section that lists the profiles, one key per name.
inline constexpr std::string_view kIndexSection = "Profile";

}  // namespace vantrosel
