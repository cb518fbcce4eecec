/*
 * Decides which typed names can serve as profile names. StoredProfileName brings the text into its
 * stored form, and ProfileNameProblem tests that form, not the typed one, returning the first
 * problem it meets. Comparisons with listed names and with the index section both go through
 * SameNameInFile, so they follow one rule.
 */
#include "profiles/profile_names.h"

#include "core/text.h"
#include "profiles/ini_names.h"
#include "profiles/profile_words.h"
#include "profiles/text_encoding.h"

namespace vantrosel {

std::string StoredProfileName(std::string_view typed) {
  const std::string cut = CutToCharacters(TrimBlanksAndTabs(typed), kMaxNameCharacters);
  // The cut can leave a blank at the end: with 126 letters, a space and more text, character 127
  // is the space, and this second trim drops it.
  return std::string(TrimBlanksAndTabs(cut));
}

std::string ProfileNameProblem(std::string_view typed, FileEncoding encoding) {
  const std::string name = StoredProfileName(typed);
  if (name.empty()) return "Der Profilname darf nicht leer sein.";
  for (std::size_t i = 0; i < name.size();) {
    const Utf8Character c = DecodeUtf8At(name, i);
    if (!c.valid) return "Der Profilname enthält ungültige Zeichen.";
    // Must not be left to the encoding test below: UnicodeToWindows1252 accepts U+0081, for
    // example, because the byte 0x81 stands for itself.
    if (c.code < 0x20 || (c.code >= 0x7F && c.code < 0xA0)) {
      return "Der Profilname darf keine Zeilenumbrüche, Tabulatoren oder anderen Steuerzeichen "
             "enthalten.";
    }
    if (encoding == FileEncoding::kWindows1252 && UnicodeToWindows1252(c.code) < 0) {
      return "Der Profilname enthält das Zeichen „" + name.substr(i, c.length) +
             "“, das die Profildatei nicht speichern kann.";
    }
    i += c.length;
  }
  if (name.find('=') != std::string::npos) {
    return "Der Profilname darf kein Gleichheitszeichen „=“ enthalten.";
  }
  if (name.find(']') != std::string::npos) {
    return "Der Profilname darf keine schließende eckige Klammer „]“ enthalten.";
  }
  // front() needs a name that is not empty, which the first test ensures.
  if (name.front() == ';' || name.front() == '[') {
    return "Der Profilname darf nicht mit „;“ oder „[“ beginnen.";
  }
  // That section is the index: a profile saved there would turn its keys into profiles.
  if (IsIndexSectionName(name)) return "Der Name „Profile“ ist für die Liste der Profile vergeben.";
  return {};
}

int IndexOfNameInFile(const std::vector<std::string>& names, std::string_view name) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (SameNameInFile(names[i], name)) return static_cast<int>(i);
  }
  return -1;
}

bool IsIndexSectionName(std::string_view name) { return SameNameInFile(name, kIndexSection); }

}  // namespace vantrosel
