#pragma once
// Date and time texts with German names, independent of the system's language.

#include <chrono>
#include <string>

namespace vantrosel {

std::string FormatLongDate(std::chrono::year_month_day date);  // "Montag, 8. Januar 1996"
std::string FormatClockTime(int hour, int minute);             // "9:05"

}  // namespace vantrosel
