/*
 * Turns a test row's parts or description into ASCII letters and digits, with underscores from
 * RowName only.
 */
#include "tests/support/row_names.h"

namespace vantrosel::testing {
namespace {

// Both bytes of a UTF-8 umlaut fall outside these ranges, so RowName writes "__" for it.
bool Plain(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string RowName(std::initializer_list<std::string_view> parts) {
  std::string name;
  for (const std::string_view part : parts) {
    if (!name.empty()) name += '_';
    if (part.empty()) name += "empty";
    for (const char c : part) name += Plain(c) ? c : '_';
  }
  return name;
}

std::string SentenceName(std::string_view description) {
  std::string name;
  bool wordStarts = true;
  for (const char c : description) {
    if (c == '\'') continue;  // "section's" stays one word
    if (!Plain(c)) {
      wordStarts = true;
      continue;
    }
    // Only a word's first letter is raised: "6,5 km" gives "65Km".
    name += wordStarts && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    wordStarts = false;
  }
  return name;
}

}  // namespace vantrosel::testing
