#pragma once
// The profile file's two encodings: Windows-1252 (what the Windows program writes) and UTF-8
// (files that start with a byte-order mark). Text in memory is always UTF-8.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/text.h"

namespace vantrosel {

enum class FileEncoding { kWindows1252, kUtf8 };

// The UTF-8 character of a code point; DecodeUtf8At (core/text.h) reads one back.
void AppendUtf8(std::string& out, char32_t code);

// Every byte maps to a character; the five bytes Windows-1252 leaves undefined map to the
// control characters of the same number, so that reading never fails.
char32_t Windows1252ToUnicode(unsigned char byte);
// The byte for a character, or -1 when Windows-1252 cannot hold it.
int UnicodeToWindows1252(char32_t code);

// File bytes to UTF-8. In a UTF-8 file a byte that is not valid UTF-8 is read as its
// Windows-1252 character, so that memory always holds valid UTF-8.
std::string DecodeFileText(std::string_view bytes, FileEncoding encoding);
// UTF-8 to file bytes; a character the encoding cannot hold (and any byte of invalid UTF-8)
// becomes "?".
std::string EncodeFileText(std::string_view utf8, FileEncoding encoding);

// How a file's first bytes say its text is stored, before any reading of lines.
enum class FileForm {
  kBytes,    // Windows-1252, or UTF-8 after one UTF-8 byte-order mark
  kUtf16Le,  // UTF-16 LE after the mark FF FE, as Windows Notepad saves "Unicode"
  kUnknown,  // a form that cannot be read: UTF-16 BE, UTF-32, a second byte-order mark
};
FileForm FileFormOf(std::string_view bytes);

// UTF-16 LE text after its mark to UTF-8, with the UTF-8 byte-order mark in front so that it
// reads as a UTF-8 file. False, with `utf8` unspecified, for an odd number of bytes, an
// unpaired surrogate or a second mark: such a file is not read rather than read wrongly.
bool Utf16LeToUtf8(std::string_view bytes, std::string& utf8);
// Appends the UTF-8 text as UTF-16 LE; the UTF-8 mark becomes FF FE. `pending` carries the
// start of a character split between two calls; a byte of invalid UTF-8 becomes "?".
void AppendUtf8AsUtf16Le(std::string& out, std::string_view utf8, std::string& pending);

// Lower case of A-Z and of the letters Windows-1252 holds in both cases; others unchanged.
char32_t FoldLetterCase(char32_t code);

namespace detail {
constexpr std::array<unsigned char, 256> MakeWindows1252FoldTable() {
  std::array<unsigned char, 256> table{};
  for (int i = 0; i < 256; ++i) table[i] = static_cast<unsigned char>(i);
  for (int i = 'A'; i <= 'Z'; ++i) table[i] = static_cast<unsigned char>(i + 0x20);
  for (int i = 0xC0; i <= 0xDE; ++i) {
    if (i != 0xD7) table[i] = static_cast<unsigned char>(i + 0x20);  // not the times sign
  }
  table[0x8A] = 0x9A;  // Š
  table[0x8C] = 0x9C;  // Œ
  table[0x8E] = 0x9E;  // Ž
  table[0x9F] = 0xFF;  // Ÿ
  return table;
}
inline constexpr std::array<unsigned char, 256> kWindows1252FoldTable = MakeWindows1252FoldTable();
}  // namespace detail

// Inline: name comparisons call it for every byte of every section line.
inline unsigned char FoldWindows1252Byte(unsigned char byte) {
  return detail::kWindows1252FoldTable[byte];
}

}  // namespace vantrosel
