#include "profiles/text_encoding.h"

#include <array>

namespace vantrosel {
namespace {

// Bytes 0x80-0x9F; the undefined ones stand for themselves.
constexpr std::array<char32_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

}  // namespace

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

char32_t Windows1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControlRange[byte - 0x80];
  return byte;
}

int UnicodeToWindows1252(char32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
  for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
    if (kHighControlRange[i] == code) return static_cast<int>(0x80 + i);
  }
  return -1;
}

std::string DecodeFileText(std::string_view bytes, FileEncoding encoding) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (std::size_t i = 0; i < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) {
      out += static_cast<char>(byte);
      ++i;
      continue;
    }
    if (encoding == FileEncoding::kUtf8) {
      const Utf8Character c = DecodeUtf8At(bytes, i);
      if (c.valid) {
        out.append(bytes.substr(i, c.length));
        i += c.length;
        continue;
      }
    }
    AppendUtf8(out, Windows1252ToUnicode(byte));
    ++i;
  }
  return out;
}

std::string EncodeFileText(std::string_view utf8, FileEncoding encoding) {
  // No character takes more bytes in the file than in memory.
  std::string out(utf8.size(), '\0');
  std::size_t length = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      out[length++] = utf8[i++];
      continue;
    }
    const Utf8Character c = DecodeUtf8At(utf8, i);
    if (!c.valid) {
      out[length++] = '?';
    } else if (encoding == FileEncoding::kUtf8) {
      utf8.copy(out.data() + length, c.length, i);
      length += c.length;
    } else {
      const int byte = UnicodeToWindows1252(c.code);
      out[length++] = byte < 0 ? '?' : static_cast<char>(byte);
    }
    i += c.length;
  }
  out.resize(length);
  return out;
}

char32_t FoldLetterCase(char32_t code) {
  // The byte table speaks Windows-1252; U+0080-U+009F are control characters, not letters.
  if (code >= 0x80 && code < 0xA0) return code;
  if (code < 0x100) return FoldWindows1252Byte(static_cast<unsigned char>(code));
  switch (code) {
    case 0x0160:
      return 0x0161;
    case 0x0152:
      return 0x0153;
    case 0x017D:
      return 0x017E;
    case 0x0178:
      return 0x00FF;
    default:
      return code;
  }
}

}  // namespace vantrosel
