#pragma once
// The German texts of the profile actions' refusals and failures, and the refusal the save
// raises before anything is written.

#include <QString>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantrosel {

// A save refused before anything was written; what() is the sentence that tells the user why.
class SaveRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The save's error box: the error's first line followed by a full stop, as it always was,
// then the lines that name the cause.
QString SaveErrorText(std::string_view what);

// An existing profile file that cannot be read, named by its path.
QString UnreadableFileText(const std::string& path);

// A field whose text holds a character (UTF-8) that the profile file cannot store.
std::string UnstorableFieldText(std::string_view field, std::string_view character);
// A name the dialog took as new that another copy of the program has saved since.
std::string TakenMeanwhileText(std::string_view name);

// The same for the profile's name.
std::string UnstorableNameText(std::string_view character);

// A field whose text holds a line break (or NUL), which would end its line in the file.
std::string LineBreakInFieldText(std::string_view field);
// A listed name the file cannot hold as a section name (an old hand-edited index).
std::string UnstorableSectionNameText(std::string_view name);
// A name chosen in the dialog that another copy of the program has deleted since.
std::string GoneMeanwhileText(std::string_view name);

}  // namespace vantrosel
