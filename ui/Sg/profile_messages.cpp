/*
 * Puts a name, path, character or error text into fixed German sentences and returns the result.
 * The functions share no state and show nothing themselves. Two return QString, the others UTF-8
 * std::string, the form SaveRefused takes for its what().
 */
#include "ui/Sg/profile_messages.h"

namespace vantrosel {

QString SaveErrorText(std::string_view what) {
  const std::size_t lineEnd = what.find('\n');
  // The length is passed along because a string_view need not end in a NUL. An empty text comes
  // out as a lone full stop.
  if (lineEnd == std::string_view::npos) return QString::fromUtf8(what.data(), what.size()) + '.';
  const std::string_view first = what.substr(0, lineEnd);
  // The rest keeps its leading line break, so "A\nB" becomes "A.\nB".
  const std::string_view rest = what.substr(lineEnd);
  return QString::fromUtf8(first.data(), first.size()) + '.' +
         QString::fromUtf8(rest.data(), rest.size());
}

QString UnreadableFileText(const std::string& path) {
  return "Die Profildatei „" + QString::fromStdString(path) +
         "“ lässt sich nicht lesen. Ihre Profile werden nicht angezeigt, und Speichern in "
         "sie ist nicht möglich.";
}

std::string UnstorableFieldText(std::string_view field, std::string_view character) {
  // The views are copied into strings because operator+ does not join a string with a string_view.
  return "Das Feld „" + std::string(field) + "“ enthält das Zeichen „" + std::string(character) +
         "“, das die Profildatei nicht speichern kann. Das Profil wurde nicht gespeichert.";
}

std::string TakenMeanwhileText(std::string_view name) {
  return "Ein Profil „" + std::string(name) +
         "“ ist inzwischen von einer anderen Kopie des Programms gespeichert worden. Es wurde "
         "nicht überschrieben.";
}

std::string UnstorableNameText(std::string_view character) {
  return "Der Profilname enthält das Zeichen „" + std::string(character) +
         "“, das die Profildatei nicht speichern kann. Das Profil wurde nicht gespeichert.";
}

std::string LineBreakInFieldText(std::string_view field) {
  // Only the field is named: a quoted line break would split the sentence.
  return "Das Feld „" + std::string(field) +
         "“ enthält einen Zeilenumbruch oder ein Nullzeichen, das die Profildatei nicht speichern "
         "kann. Das Profil "
         "wurde nicht gespeichert.";
}

std::string UnstorableSectionNameText(std::string_view name) {
  return "Der Profilname „" + std::string(name) +
         "“ enthält eine schließende eckige Klammer „]“, die die Profildatei in einem "
         "Profilnamen nicht speichern kann.";
}

std::string GoneMeanwhileText(std::string_view name) {
  return "Das Profil „" + std::string(name) + "“ ist nicht mehr vorhanden.";
}

}  // namespace vantrosel
