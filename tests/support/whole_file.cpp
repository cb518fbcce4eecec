/*
 * Moves whole files between disk and memory in binary mode, so line ends stay as they are on
 * Windows too.
 */
#include "tests/support/whole_file.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vantrosel::testing {

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open ends here as well: write does nothing on a failed stream.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace vantrosel::testing
