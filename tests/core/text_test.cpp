/*
 * Checks how text is cut to a character limit and how UTF-8 is stepped through. Both tests count
 * characters by walking the bytes with DecodeUtf8At, so the cutting is judged by the same decoder
 * whose handling of invalid bytes the second test pins down.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace vantrosel {
namespace {

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Characters as DecodeUtf8At steps through them.
std::size_t CharactersIn(std::string_view text) {
  std::size_t count = 0;
  // Each step adds the decoded length, so the loop ends only if DecodeUtf8At reports at least 1
  // for every byte, invalid ones included.
  for (std::size_t i = 0; i < text.size(); ++count) i += DecodeUtf8At(text, i).length;
  return count;
}

const std::string kUmlaut = "\xC3\xA4";         // ä, two bytes
const std::string kEuro = "\xE2\x82\xAC";       // €, three bytes
const std::string kEmoji = "\xF0\x9F\x9A\xA3";  // rowing boat, four bytes

TEST(CutToCharacters, KeepsTheFirst255CharactersCountingUmlautsAsOne) {
  const struct {
    const char* name;
    std::string text;
    // In the mixed case one piece is 4 characters in 10 bytes: 63 pieces give 252 characters, and
    // three more reach 255, so the emoji that would be the 256th is dropped whole.
    std::string expected;
  } cases[] = {
      {"short text", "Rhein", "Rhein"},
      {"exactly 255", std::string(255, 'a'), std::string(255, 'a')},
      {"ascii", std::string(300, 'a'), std::string(255, 'a')},
      {"umlauts", Repeat(kUmlaut, 300), Repeat(kUmlaut, 255)},
      {"mixed widths", Repeat("a" + kUmlaut + kEuro + kEmoji, 100),
       Repeat("a" + kUmlaut + kEuro + kEmoji, 63) + "a" + kUmlaut + kEuro},
      {"cut right before an umlaut", std::string(255, 'a') + kUmlaut, std::string(255, 'a')},
      {"stray bytes count one each", Repeat("\xFF", 300), Repeat("\xFF", 255)},
      {"Latin-1 umlaut is one stray byte", Repeat("\xE4", 254) + "xy", Repeat("\xE4", 254) + "x"},
      {"truncated sequence at the end", std::string(253, 'a') + "\xC3" + "bc",
       std::string(253, 'a') + "\xC3" + "b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string cut = CutToCharacters(c.text, kMaxTextCharacters);
    EXPECT_EQ(cut, c.expected);
    // A text under the limit keeps its own count. The literal 255 also fails the test if
    // kMaxTextCharacters changes.
    EXPECT_EQ(CharactersIn(cut), std::min<std::size_t>(CharactersIn(c.text), 255));
  }
}

TEST(DecodeUtf8At, ReadsValidSequencesAsOneCharacterAndInvalidBytesSingly) {
  const struct {
    std::string text;
    // Characters, not bytes: an invalid sequence counts one per byte, so the three surrogate bytes
    // give 3.
    std::size_t expected;
  } cases[] = {
      {"", 0},
      {"M" + kUmlaut + "rz", 4},
      {kEuro + kEmoji, 2},
      {"\xC0\x80", 2},          // overlong NUL
      {"\xED\xA0\x80", 3},      // surrogate
      {"\xF4\x90\x80\x80", 4},  // beyond U+10FFFF
      {"\xE2\x82", 2},          // sequence cut short
      {"\x80" + kUmlaut, 2},    // lone continuation byte
  };
  for (const auto& c : cases) EXPECT_EQ(CharactersIn(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace vantrosel
