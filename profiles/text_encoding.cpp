/*
 * Converts profile text between its stored bytes and UTF-8, and folds letters for comparing names.
 * The first bytes decide the form: FileFormOf separates UTF-16 LE, which Utf16LeToUtf8 turns into
 * marked UTF-8, from byte text, which DecodeFileText reads in the encoding it is given.
 * EncodeFileText and AppendUtf8AsUtf16Le go the other way. Both single-byte directions use one
 * table, so every byte read as Windows-1252 is written back as the same byte. Nothing is kept
 * between calls except what the caller holds in `pending`.
 */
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

// Expects a code point up to 0x10FFFF that is no surrogate; Utf16LeToUtf8 joins pairs before it
// calls this. Example: 0x20AC gives E2 82 AC.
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
  // U+0080 to U+009F are searched too: U+0081 is in the table and gives 0x81, but U+0080 gives -1,
  // because byte 0x80 is the euro sign.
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
    // Only this one byte is taken, and decoding starts afresh at the next. In a UTF-8 file a lone
    // E4 before "b" becomes C3 A4, and the "b" is kept.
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
    // Also the step past an invalid byte, so DecodeUtf8At must report a length of at least 1 there
    // or the loop would not move on.
    i += c.length;
  }
  out.resize(length);
  return out;
}

FileForm FileFormOf(std::string_view bytes) {
  // A second mark of any kind right after the first: no one form holds the whole file.
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    const std::string_view rest = bytes.substr(3);
    if (rest.starts_with("\xEF\xBB\xBF") || rest.starts_with("\xFF\xFE") ||
        rest.starts_with("\xFE\xFF"))
      return FileForm::kUnknown;
  }
  // Must come before the test for FF FE, which these four bytes also start with. The explicit
  // length keeps the zero bytes, at which a plain literal would end.
  if (bytes.starts_with(std::string_view("\xFF\xFE\0\0", 4))) return FileForm::kUnknown;
  if (bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4))) return FileForm::kUnknown;
  if (bytes.starts_with("\xFE\xFF")) return FileForm::kUnknown;
  if (bytes.starts_with("\xFF\xFE")) return FileForm::kUtf16Le;
  return FileForm::kBytes;
}

bool Utf16LeToUtf8(std::string_view bytes, std::string& utf8) {
  if (bytes.size() % 2 != 0) return false;
  utf8.assign("\xEF\xBB\xBF");
  // A unit gives at most three bytes and a surrogate pair four for its two units; the last 3 are
  // the mark.
  utf8.reserve(bytes.size() / 2 * 3 + 3);
  const auto unit = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) |
                                 static_cast<unsigned char>(bytes[i + 1]) << 8);
  };
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    char32_t code = unit(i);
    if (code >= 0xDC00 && code <= 0xDFFF) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (i + 2 >= bytes.size()) return false;
      const char32_t low = unit(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) return false;
      // Example: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    }
    // A mark right after the file's own is a second one.
    if (code == 0xFEFF && i == 0) return false;
    AppendUtf8(utf8, code);
  }
  return true;
}

void AppendUtf8AsUtf16Le(std::string& out, std::string_view utf8, std::string& pending) {
  const auto put = [&](char32_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
  };
  std::string joined;
  if (!pending.empty()) {
    joined = pending;
    joined.append(utf8);
    pending.clear();
    // `utf8` now views `joined`, which therefore has to live until the loop ends.
    utf8 = joined;
  }
  out.reserve(out.size() + utf8.size() * 2);
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      put(byte);
      ++i;
      continue;
    }
    const Utf8Character c = DecodeUtf8At(utf8, i);
    if (!c.valid) {
      // The start of a character the next piece completes.
      const std::size_t expected = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
      // Example: a piece ending in E2 82 leaves both bytes in `pending`; the next piece's AC
      // completes U+20AC, written as AC 20. Bytes still pending after the last piece are left to
      // the caller.
      if (expected > 1 && utf8.size() - i < expected) {
        pending.assign(utf8.substr(i));
        return;
      }
      put('?');
      ++i;
      continue;
    }
    if (c.code < 0x10000) {
      put(c.code);
    } else {
      put(0xD800 + ((c.code - 0x10000) >> 10));
      put(0xDC00 + ((c.code - 0x10000) & 0x3FF));
    }
    i += c.length;
  }
}

char32_t FoldLetterCase(char32_t code) {
  // The byte table speaks Windows-1252; U+0080-U+009F are control characters, not letters.
  if (code >= 0x80 && code < 0xA0) return code;
  if (code < 0x100) return FoldWindows1252Byte(static_cast<unsigned char>(code));
  // These four capitals lie above 0xFF in Unicode and are bytes 8A, 8C, 8E and 9F in the fold
  // table; both places must agree, or a name would match differently as characters than as bytes.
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
