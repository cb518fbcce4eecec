#include "core/decimal.h"

#include "core/text.h"

namespace vantrosel {

TWerte::TWerte(std::int32_t value, std::int32_t lower, std::int32_t upper)
    : Value(value), Lower(lower), Upper(upper) {}

std::int32_t TWerte::Step(std::int32_t delta) {
  // The sum is taken in 64 bits, so a value near the end of the 32-bit range clamps at the
  // limit instead of wrapping.
  const std::int64_t sum = std::int64_t{Value} + delta;
  if (delta > 0) {
    Value = sum > Upper ? Upper : static_cast<std::int32_t>(sum);
  } else {
    Value = sum < Lower ? Lower : static_cast<std::int32_t>(sum);
  }
  return Value;
}

std::string TWerte::FormatDecimal(std::int32_t value, std::uint8_t decimals) const {
  if (decimals == 0) return std::to_string(value);
  const std::int32_t whole = value / 10;
  const std::int32_t fraction = value % 10;
  std::string text = std::to_string(whole);
  if (fraction != 0) {
    text += ',';
    text += std::to_string(fraction);
  }
  return text;
}

std::int32_t ParseDecimal(std::string_view text, std::uint8_t decimals) {
  const std::string cut = CutToCharacters(text, kMaxTextCharacters);
  std::string_view rest = TrimBlanks(cut);
  std::string digits(TakeDigits(rest));
  std::size_t fractionDigits = 0;
  if (!rest.empty()) {
    if (rest.front() != ',' || decimals == 0) return -1;
    rest.remove_prefix(1);
    // Surplus decimals are cut off, not rounded; whatever follows them is ignored.
    const std::string_view fraction = TakeDigits(rest).substr(0, decimals);
    digits += fraction;
    fractionDigits = fraction.size();
  }
  digits.append(decimals - fractionDigits, '0');
  return DigitsToInt32OrZero(digits);
}

std::string FormatTenths(std::int64_t tenths) {
  return std::to_string(tenths / 10) + ',' + std::to_string(tenths % 10);
}

}  // namespace vantrosel
