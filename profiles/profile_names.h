#pragma once
// Profile names as the file keeps them, and whether a typed name can be stored at all.

#include <string>
#include <string_view>
#include <vector>

#include "profiles/text_encoding.h"

namespace vantrosel {

// The name as the file stores and finds it: blanks (space, tab) at either end dropped,
// cut to its first 127 characters.
std::string StoredProfileName(std::string_view typed);

// Empty when the name can be stored so that it reads back under the same name in a file of
// that encoding; otherwise a German sentence that tells the user why it cannot.
std::string ProfileNameProblem(std::string_view typed,
                               FileEncoding encoding = FileEncoding::kWindows1252);

// The index of the first listed name that the file takes for `name` (the same section, the
// same index key: every letter Windows-1252 holds matches in either case), or -1. This is
// what decides whether a new name would overwrite a listed profile.
int IndexOfNameInFile(const std::vector<std::string>& names, std::string_view name);

// Whether the name addresses the index section "Profile" in the file.
bool IsIndexSectionName(std::string_view name);

}  // namespace vantrosel
