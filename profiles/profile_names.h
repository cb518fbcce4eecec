#pragma once
// Profile names as the file keeps them, and whether a typed name can be stored at all.

#include <string>
#include <string_view>

namespace vantrosel {

// The name as the file stores and finds it: blanks (space, tab) at either end dropped,
// cut to its first 127 characters.
std::string StoredProfileName(std::string_view typed);

// Empty when the name can be stored so that it reads back under the same name; otherwise
// a German sentence that tells the user why it cannot.
std::string ProfileNameProblem(std::string_view typed);

}  // namespace vantrosel
