#pragma once
// File names travel through the program as UTF-8 text; these turn them into paths and back
// without the narrow system encoding, which on Windows is the ANSI code page and cannot hold
// every name. On POSIX systems both are plain copies.

#include <filesystem>
#include <string>
#include <string_view>

namespace vantrosel {

inline std::filesystem::path PathFromUtf8(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace vantrosel
