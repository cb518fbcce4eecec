#pragma once
// UTF-8 text helpers: the program's length limits count characters, not bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrosel {

// Every text the program keeps is at most this many characters long.
inline constexpr std::size_t kMaxTextCharacters = 255;

// One character of a UTF-8 text: a byte that does not start a valid sequence is a character
// of its own with valid == false (and code == that byte). Overlong forms, surrogates and
// values beyond U+10FFFF are not valid.
struct Utf8Character {
  char32_t code = 0;
  std::size_t length = 1;
  bool valid = false;
};
Utf8Character DecodeUtf8At(std::string_view text, std::size_t index);

// The first maxCharacters characters of a UTF-8 text, counted as DecodeUtf8At counts them, so
// a cut never splits a valid character.
std::string CutToCharacters(std::string_view text, std::size_t maxCharacters);

// The text without leading and trailing spaces (only the space character is a blank).
std::string_view TrimBlanks(std::string_view text);

// Removes the leading run of digits 0-9 from text and returns it (possibly empty).
std::string_view TakeDigits(std::string_view& text);

// The value of a run of decimal digits; 0 when it is empty or exceeds 2147483647.
std::int32_t DigitsToInt32OrZero(std::string_view digits);

}  // namespace vantrosel
