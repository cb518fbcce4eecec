#pragma once
// Flags in the profile file are whole numbers, read as the Windows program reads them.

#include <optional>
#include <string_view>

namespace vantrosel {

// A whole number: blanks before it, a sign, decimal digits or hexadecimal after "$" or "0x"
// (either case), nothing after it. Decimal numbers must fit 32 bits with their sign,
// hexadecimal ones 32 bits unsigned. Empty when the text is anything else.
std::optional<long long> ParseProfileInteger(std::string_view text);

}  // namespace vantrosel
