/*
 * Reads a whole number from text in one pass from left to right: blanks, sign, base prefix,
 * digits, with one index moving through all four. A character that DigitValue rejects makes the
 * whole text fail.
 */
#include "profiles/profile_flag.h"

namespace vantrosel {
namespace {

int DigitValue(char c, bool hexadecimal) {
  if (c >= '0' && c <= '9') return c - '0';
  if (!hexadecimal) return -1;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<long long> ParseProfileInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool hexadecimal = false;
  if (i < text.size() && text[i] == '$') {
    hexadecimal = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hexadecimal = true;
    i += 2;
  }
  // Nothing left for digits, as in "", "-" or "0x".
  if (i == text.size()) return std::nullopt;
  const long long limit = hexadecimal ? 0xFFFFFFFFLL : (negative ? 2147483648LL : 2147483647LL);
  long long value = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], hexadecimal);
    if (digit < 0) return std::nullopt;
    value = value * (hexadecimal ? 16 : 10) + digit;
    // Tested after each digit, so value stays far below where long long would overflow, however
    // long the text is.
    if (value > limit) return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace vantrosel
