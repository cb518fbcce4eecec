/*
 * Decodes UTF-8 one character at a time and supplies the scanning steps for number parsing.
 * CutToCharacters takes its step widths from DecodeUtf8At; TrimBlanks, TakeDigits and
 * DigitsToInt32OrZero can then be applied in turn to the shortened text.
 */
#include "core/text.h"

namespace vantrosel {

// The index must lie inside the text. The length returned is at least 1, so a loop adding it
// always advances.
Utf8Character DecodeUtf8At(std::string_view text, std::size_t index) {
  const auto lead = static_cast<unsigned char>(text[index]);
  Utf8Character invalid{lead, 1, false};
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t code = 0;
  // 0xC0 and 0xC1 could only begin overlong forms, so two-byte codes need no later range check.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return invalid;
  }
  if (index + length > text.size()) return invalid;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[index + k]);
    if ((next & 0xC0) != 0x80) return invalid;
    // Each continuation byte adds six bits: C3 A4 gives 3, then 3 * 64 + 0x24 = 0xE4.
    code = (code << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values beyond U+10FFFF are not valid.
  if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
      (length == 4 && (code < 0x10000 || code > 0x10FFFF))) {
    return invalid;
  }
  return {code, length, true};
}

std::string CutToCharacters(std::string_view text, std::size_t maxCharacters) {
  std::size_t i = 0;
  for (std::size_t count = 0; i < text.size() && count < maxCharacters; ++count) {
    i += DecodeUtf8At(text, i).length;
  }
  return std::string(text.substr(0, i));
}

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// Advances the caller's view; the result points into the same characters and owns nothing.
std::string_view TakeDigits(std::string_view& text) {
  std::size_t n = 0;
  while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
  const std::string_view digits = text.substr(0, n);
  text.remove_prefix(n);
  return digits;
}

std::int32_t DigitsToInt32OrZero(std::string_view digits) {
  constexpr std::int64_t kMax = 2147483647;
  std::int64_t value = 0;
  for (const char c : digits) {
    value = value * 10 + (c - '0');
    // Checking after every digit keeps the next product below 22 billion, so a long run cannot
    // overflow 64 bits.
    if (value > kMax) return 0;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace vantrosel
