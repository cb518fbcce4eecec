#pragma once
// Deleting one profile from the open profile dialog.

#include <string>

namespace vantrosel {

class TForm2;

// Removes the profile's section and its index key from the profile file in one replacement,
// keeping every other name the file lists then; ProfileNames becomes that index and the
// dialog's list is refilled from it with nothing selected.
// When the file cannot be written, nothing changes and nothing is said: the dialog stays
// open as it was.
void DeleteProfile(const std::string& name, TForm2& dialog);

}  // namespace vantrosel
