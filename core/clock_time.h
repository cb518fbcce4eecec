#pragma once
// Clock times of one day as minutes since midnight, and elapsed time as text.

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrosel {

// "h:mm" text into minutes since midnight (0..1439), or -1 for malformed text.
std::int32_t ParseClockTime(std::string_view text);
// A signed count of minutes as "h:mm"; each non-zero part of a negative count is signed.
std::string FormatElapsed(std::int64_t minutes);
// Hours and minutes as "h:mm": the hours as they are, minutes 0-9 with a leading zero.
std::string FormatHoursMinutes(std::int64_t hours, std::int64_t minutes);

}  // namespace vantrosel
