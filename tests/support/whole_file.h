#pragma once
// Whole-file helpers for fixtures: bytes in, bytes out, nothing translated.

#include <filesystem>
#include <string>
#include <string_view>

namespace vantrosel::testing {

// Replaces the file with these bytes; throws when it cannot be written.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
// The file's bytes; "<missing>" when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace vantrosel::testing
