/*
 * Builds the German long date from fixed name tables and <chrono> calendar arithmetic, and hands
 * clock times on to FormatHoursMinutes.
 */
#include "core/calendar_text.h"

#include <array>

#include "core/clock_time.h"

namespace vantrosel {
namespace {

// Sunday comes first because c_encoding() counts the weekdays from Sunday as 0.
constexpr std::array<const char*, 7> kWeekdays = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                                  "Donnerstag", "Freitag", "Samstag"};
constexpr std::array<const char*, 12> kMonths = {"Januar",    "Februar", "M\xC3\xA4rz", "April",
                                                 "Mai",       "Juni",    "Juli",        "August",
                                                 "September", "Oktober", "November",    "Dezember"};

}  // namespace

std::string FormatLongDate(std::chrono::year_month_day date) {
  // The weekday comes from the date's day count: 8 January 1996 encodes as 1, "Montag".
  const std::chrono::weekday weekday{std::chrono::sys_days{date}};
  const unsigned month = static_cast<unsigned>(date.month());
  std::string text = kWeekdays[weekday.c_encoding() % 7];
  text += ", ";
  text += std::to_string(static_cast<unsigned>(date.day()));
  text += ". ";
  // A month outside 1 to 12 gives an empty name instead of reading past the table.
  text += (month >= 1 && month <= 12) ? kMonths[month - 1] : "";
  text += ' ';
  // "yyyy": the year in at least four digits.
  std::string year = std::to_string(static_cast<int>(date.year()));
  // Pads on the left: 987 becomes "0987".
  if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
  text += year;
  return text;
}

std::string FormatClockTime(int hour, int minute) { return FormatHoursMinutes(hour, minute); }

}  // namespace vantrosel
