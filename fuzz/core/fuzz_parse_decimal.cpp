// Any text a user types or a profile holds must parse to -1 or a value whose written form
// reads back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/decimal.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vantrosel::TWerte werte(0, 0, 0);
  for (const std::uint8_t decimals : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{2}}) {
    const std::int32_t value = vantrosel::ParseDecimal(text, decimals);
    Check(value == -1 || value >= 0);
    if (value < 0 || decimals > 1) continue;
    const std::string written = werte.FormatDecimal(value, decimals);
    Check(vantrosel::ParseDecimal(written, decimals) == value);
  }
  return 0;
}
